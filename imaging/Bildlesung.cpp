#include "imaging/Bildlesung.h"

#include <stop_token>
#include <utility>

#include "imaging/Bildladen.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Lesehalt.h"

namespace imaging {

// On the window's thread alone: the reads share nothing with it but their results.
struct Bildlesung::Stand {
    std::function<void(Ergebnis)> fertig;
    uint64_t gewollt = 0;  // the number of the read asked for last, 0 after `Vergiss`
    uint64_t letzte = 0;   // the number the last `Lies` gave
    int offen = 0;         // reads whose continuation has not come
    std::stop_source halt;  // of the read asked for last
};

Bildlesung::Bildlesung(std::function<void(Ergebnis)> fertig) : mStand(std::make_shared<Stand>())
{
    mStand->fertig = std::move(fertig);
}

Bildlesung::~Bildlesung()
{
    mStand->halt.request_stop();
}

uint64_t Bildlesung::Lies(std::string pfad, platform::Ladeumgebung umgebung)
{
    Stand& s = *mStand;
    const uint64_t nummer = ++s.letzte;
    s.gewollt = nummer;
    s.halt.request_stop();
    s.halt = std::stop_source();
    umgebung.halt = s.halt.get_token();
    ++s.offen;
    auto ergebnis = std::make_shared<Ergebnis>(Ergebnis{nummer, std::move(pfad), nullptr, {}});
    // What a view waits to show goes before the pictures read ahead.
    platform::StarteArbeit(
        nullptr,
        [ergebnis, umgebung = std::move(umgebung)](platform::Fortgang&) {
            // Replaced or forgotten before its turn: not started.
            if (platform::LesenAngehalten())
                return;
            try {
                ergebnis->bild = LadeBildDatei(ergebnis->pfad, platform::MitAbgelegtenHinweisen(umgebung, ergebnis->hinweise)).bild;
            } catch (...) {
                ergebnis->bild = nullptr;  // as a file nothing reads: the view shows no picture
            }
        },
        // Owned by the object: the stand lives while the continuation runs.
        [stand = mStand.get(), ergebnis](const platform::Ausgang&) {
            --stand->offen;
            if (ergebnis->nummer != stand->gewollt)
                return;
            stand->gewollt = 0;
            if (stand->fertig)
                stand->fertig(std::move(*ergebnis));
        },
        platform::Auftragsart(platform::kVorrangSichtbar, platform::Einsatz::Rechnen, s.halt.get_token())
            .Fuer(platform::Solange(mStand)));
    return nummer;
}

void Bildlesung::Vergiss()
{
    mStand->gewollt = 0;
    mStand->halt.request_stop();
}

bool Bildlesung::Untaetig() const
{
    return mStand->offen == 0;
}

}  // namespace imaging
