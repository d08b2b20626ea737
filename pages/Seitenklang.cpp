#include "pages/Seitenklang.h"

#include <algorithm>
#include <cctype>

#include "pages/Klanggeraet.h"

namespace seiten {

namespace {

std::shared_ptr<IKlanggeraet>& geraet()
{
    static std::shared_ptr<IKlanggeraet> g;
    return g;
}

}  // namespace

std::string Geraetetyp(const std::string& datei)
{
    std::string ende = datei.size() > 4 ? datei.substr(datei.size() - 4) : datei;
    std::transform(ende.begin(), ende.end(), ende.begin(), [](unsigned char z) { return std::tolower(z); });
    if (ende == ".mid" || ende == "midi")
        return "sequencer";
    if (ende == ".wav" || ende == "wave")
        return "WaveAudio";
    return {};
}

IKlanggeraet& SetzeKlanggeraet(std::shared_ptr<IKlanggeraet> neu)
{
    geraet() = neu ? std::move(neu) : NeuesKlanggeraet();
    return *geraet();
}

IKlanggeraet& Klanggeraet() { return geraet() ? *geraet() : SetzeKlanggeraet(nullptr); }

bool SpieleSeitenklang(const std::string& datei, std::string* fehler)
{
    IKlanggeraet& g = Klanggeraet();
    g.Schliesse();
    if (datei.empty())
        return true;
    std::string meldung;
    const bool gespielt = g.Spiele(Geraetetyp(datei), datei, meldung);
    if (fehler)
        *fehler = meldung;
    return gespielt;
}

}  // namespace seiten
