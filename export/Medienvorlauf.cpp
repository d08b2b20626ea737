#include "export/Medienvorlauf.h"

#include <algorithm>

#include "export/Medienquelle.h"
#include "export/Webklang.h"
#include "imaging/Bildurteil.h"

namespace webexport {

Medienvorlauf::Medienvorlauf(std::vector<std::string> eigene, std::string programmpfad)
    : mEigene(std::move(eigene)), mProgrammpfad(std::move(programmpfad))
{
}

Medienvorlauf::~Medienvorlauf() { Halte(); }

void Medienvorlauf::Halte()
{
    mHalt = true;
    Verwirf();
}

void Medienvorlauf::Starte(const std::vector<Mediengesuch>& gesuche, int16_t seite)
{
    for (const Mediengesuch& g : gesuche) {
        Lauf& lauf = mLaeufe[{g.pfad, g.art}];
        lauf.erste = std::min(lauf.erste, seite);
        lauf.letzte = std::max(lauf.letzte, seite);
        if (lauf.arbeit)
            continue;
        lauf.arbeit = std::make_unique<platform::Nebenarbeit>([g, this] {
            const std::shared_ptr<const Medienquelle> quelle = Medienquelle::Oeffne(g.pfad);
            if (!quelle || quelle->Versteckt(mEigene))
                return;
            if (g.art == Medienart::Bild)
                (void)imaging::IstGanzesBild(quelle->Fd(), g.pfad);
            else
                (void)BereiteWebklang(*quelle, mProgrammpfad, [this] { return !mHalt; });
        });
    }
}

bool Medienvorlauf::Bereit(int16_t seite) const
{
    return std::all_of(mLaeufe.begin(), mLaeufe.end(),
                       [&](const auto& eintrag) { return eintrag.second.erste > seite || eintrag.second.arbeit->Fertig(); });
}

void Medienvorlauf::Warte(int16_t seite)
{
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
    std::erase_if(mLaeufe, [&](const auto& eintrag) { return eintrag.second.letzte <= bisSeite; });
}

}  // namespace webexport
