/*
 * Holds one shared sound device in a function-local static, made on first use unless one was
 * installed before, and sends each page sound through it.
 */
#include "pages/Seitenklang.h"

#include "pages/Klanggeraet.h"
#include "platform/Klangnamen.h"
#include "platform/Pfade.h"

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
    if (platform::IstMidiname(datei))
        return "sequencer";
    const std::string ende = platform::Endung(datei, 4);
    if (ende == ".wav" || ende == "wave")
        return "WaveAudio";
    return {};
}

IKlanggeraet& SetzeKlanggeraet(std::shared_ptr<IKlanggeraet> neu)
{
    // References handed out earlier do not keep the replaced device alive, so fetch the device
    // anew after a change.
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
    // Written on success too, replacing an older message; the empty-name return above leaves the
    // caller's string untouched.
    if (fehler)
        *fehler = meldung;
    return gespielt;
}

}  // namespace seiten
