/*
 * Judges pictures and prepares sounds in background jobs ahead of the page that uses them. Each
 * file enters one map keyed by path and kind, so pages that share a file share its job; waiting
 * and discarding pick jobs by the page range noted with each.
 */
#include "export/Medienvorlauf.h"

#include <algorithm>

#include "export/Medienquelle.h"
#include "export/Webklang.h"
#include "imaging/Bildurteil.h"
#include "platform/Fadenregel.h"

namespace webexport {

Medienvorlauf::Medienvorlauf(album::Versteckregel verstecke, std::string programmpfad, const std::atomic<bool>* halt)
    : mVerstecke(std::move(verstecke)), mProgrammpfad(std::move(programmpfad)), mLaufHalt(halt)
{
}

Medienvorlauf::~Medienvorlauf() { Halte(); }

void Medienvorlauf::Halte()
{
    // Set before the entries go: discarding waits for jobs under way, and these can only end early
    // once they see the flag. It stays set, so a job that begins later does nothing.
    mHalt = true;
    Verwirf();
}

void Medienvorlauf::Starte(const std::vector<Mediengesuch>& gesuche, int16_t seite)
{
    for (const Mediengesuch& g : gesuche) {
        Lauf& lauf = mLaeufe[{g.pfad, g.art}];
        // A file used on pages 3 and 5 ends with `erste` 3 and `letzte` 5: `Warte(3)` waits for
        // it, `Verwirf(3)` keeps it, `Verwirf(5)` drops it.
        lauf.erste = std::min(lauf.erste, seite);
        lauf.letzte = std::max(lauf.letzte, seite);
        if (lauf.arbeit)
            continue;
        lauf.arbeit = std::make_unique<platform::Nebenarbeit>([g, this] {
            const auto weiter = [this] { return !mHalt && !(mLaufHalt && *mLaufHalt); };
            if (!weiter())
                return;
            const std::shared_ptr<const Medienquelle> quelle = Medienquelle::Oeffne(g.pfad);
            if (!quelle || quelle->Versteckt(mVerstecke))
                return;
            if (g.art == Medienart::Bild)
                (void)imaging::IstGanzesBild(quelle->Fd(), g.pfad);
            else
                (void)BereiteWebklang(*quelle, mProgrammpfad, weiter);
        });
    }
}

void Medienvorlauf::Warte(int16_t seite)
{
    platform::MeldeWartenImFensterfaden("webexport::Medienvorlauf::Warte");
    for (auto& [gesuch, lauf] : mLaeufe)
        if (lauf.erste <= seite) {
            try {
                lauf.arbeit->Warte();
            } catch (...) {
                // A judgement that failed is made again where the page asks for it.
            }
        }
}

void Medienvorlauf::Verwirf(int16_t bisSeite)
{
    platform::MeldeWartenImFensterfaden("webexport::Medienvorlauf::Verwirf");
    std::erase_if(mLaeufe, [&](const auto& eintrag) { return eintrag.second.letzte <= bisSeite; });
}

}  // namespace webexport
