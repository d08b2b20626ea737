#include "imaging/Bildlesung.h"

#include <mutex>
#include <utility>

#include "platform/Arbeitsauftrag.h"
#include "imaging/Bildladen.h"

namespace imaging {

// What the object and its read share; the read holds it until it has ended.
struct Bildlesung::Stand {
    struct Anfrage {
        uint64_t nummer = 0;
        std::string pfad;
        platform::Ladeumgebung umgebung;
    };
    mutable std::mutex sperre;
    std::function<void()> fertigMeldung;  // emptied when the object goes
    std::optional<Anfrage> wartet;
    std::optional<Ergebnis> fertig;
    uint64_t gewollt = 0;  // the number of the last read asked for, 0 after `Vergiss`
    uint64_t letzte = 0;   // the number the last `Lies` gave
    std::stop_source halt;  // of the read asked for last
    bool liest = false;    // a worker takes what waits
};

Bildlesung::Bildlesung(std::function<void()> fertigMeldung) : mStand(std::make_shared<Stand>())
{
    mStand->fertigMeldung = std::move(fertigMeldung);
}

Bildlesung::~Bildlesung()
{
    const std::lock_guard sperre(mStand->sperre);
    mStand->fertigMeldung = nullptr;
    mStand->gewollt = 0;
    mStand->halt.request_stop();
    mStand->wartet.reset();
    mStand->fertig.reset();
}

uint64_t Bildlesung::Lies(std::string pfad, platform::Ladeumgebung umgebung)
{
    uint64_t nummer = 0;
    bool starten = false;
    {
        const std::lock_guard sperre(mStand->sperre);
        nummer = ++mStand->letzte;
        mStand->gewollt = nummer;
        mStand->halt.request_stop();
        mStand->halt = std::stop_source();
        umgebung.halt = mStand->halt.get_token();
        mStand->wartet = Stand::Anfrage{nummer, std::move(pfad), std::move(umgebung)};
        mStand->fertig.reset();
        starten = !std::exchange(mStand->liest, true);
    }
    // What a view waits to show goes before the pictures read ahead.
    if (starten)
        platform::StarteArbeit(nullptr, [stand = mStand](platform::Fortgang&) { arbeite(stand); }, {},
                               platform::kVorrangSichtbar);
    return nummer;
}

void Bildlesung::Vergiss()
{
    const std::lock_guard sperre(mStand->sperre);
    mStand->gewollt = 0;
    mStand->halt.request_stop();
    mStand->wartet.reset();
    mStand->fertig.reset();
}

std::optional<Bildlesung::Ergebnis> Bildlesung::Abholen()
{
    const std::lock_guard sperre(mStand->sperre);
    return std::exchange(mStand->fertig, std::nullopt);
}

bool Bildlesung::Untaetig() const
{
    const std::lock_guard sperre(mStand->sperre);
    return !mStand->wartet && !mStand->liest;
}

void Bildlesung::arbeite(const std::shared_ptr<Stand>& stand)
{
    for (;;) {
        Stand::Anfrage anfrage;
        {
            const std::lock_guard sperre(stand->sperre);
            if (!stand->wartet) {
                stand->liest = false;
                return;
            }
            anfrage = std::move(*stand->wartet);
            stand->wartet.reset();
        }
        Ergebnis ergebnis{anfrage.nummer, anfrage.pfad, nullptr, {}};
        try {
            ergebnis.bild = imaging::LadeBildDatei(anfrage.pfad, platform::MitAbgelegtenHinweisen(
                                                                     anfrage.umgebung, ergebnis.hinweise));
        } catch (...) {
            ergebnis.bild = nullptr;  // as a file nothing reads: the view shows no picture
        }
        // Announced under the lock, so the object's end never meets an announcement under way; the
        // read is over once it is announced: who looks finds it announced.
        const std::lock_guard sperre(stand->sperre);
        if (ergebnis.nummer != stand->gewollt)
            continue;
        stand->fertig = std::move(ergebnis);
        if (!stand->wartet)
            stand->liest = false;
        if (stand->fertigMeldung)
            stand->fertigMeldung();
        if (!stand->liest)
            return;
    }
}

}  // namespace imaging
