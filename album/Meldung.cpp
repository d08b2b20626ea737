#include "album/Meldung.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "album/Kern.h"
#include "platform/Text.h"

namespace album {

namespace {

class StandardMeldungen : public IMeldungsdienst {
public:
    std::string Zeige(const std::string& text, int stil, const std::string& titel) override
    {
        std::fprintf(stderr, "%s: %s\n", titel.c_str(), text.c_str());
        return AbbruchAntwort(stil);
    }
};

std::shared_ptr<IMeldungsdienst>& meldungsdienst()
{
    static std::shared_ptr<IMeldungsdienst> d = std::make_shared<StandardMeldungen>();
    return d;
}

}  // namespace

std::vector<std::string> KnoepfeFuerStil(int stil)
{
    switch (((stil % 16) + 16) % 16) {
    case 1: return {"ok", "abbrechen"};
    case 2: return {"abbruch", "wiederholen", "ignorieren"};
    case 3: return {"ja", "nein", "abbrechen"};
    case 4: return {"ja", "nein"};
    case 5: return {"wiederholen", "abbrechen"};
    case 6: return {"ja", "ja alle", "nein", "nein alle"};
    default: return {"ok"};
    }
}

Symbol SymbolFuerStil(int stil)
{
    if (stil >= 16 && stil < 32)
        return Symbol::Stopp;
    if (stil >= 32 && stil < 48)
        return Symbol::Frage;
    if (stil >= 48 && stil < 64)
        return Symbol::Ausrufezeichen;
    return Symbol::Information;
}

std::string AbbruchAntwort(int stil)
{
    const auto knoepfe = KnoepfeFuerStil(stil);
    for (const char* wort : {"abbrechen", "abbruch", "nein"})
        if (std::find(knoepfe.begin(), knoepfe.end(), wort) != knoepfe.end())
            return wort;
    return "ok";
}

int AntwortNummer(std::string_view wort)
{
    static constexpr std::array<std::string_view, 9> worte{
        "ok", "abbrechen", "abbruch", "wiederholen", "ignorieren", "ja", "nein", "ja alle", "nein alle"};
    for (size_t i = 0; i < worte.size(); ++i)
        if (worte[i] == wort)
            return static_cast<int>(i) + 1;
    return 0;
}

void SetzeMeldungsdienst(std::shared_ptr<IMeldungsdienst> neu)
{
    meldungsdienst() = neu ? std::move(neu) : std::make_shared<StandardMeldungen>();
}

int ZeigeMeldung(const std::string& text, int stil, const std::string& titel)
{
    auto& antwort = kern().Antwort;
    antwort.clear();
    std::string wort = platform::KleinAscii(meldungsdienst()->Zeige(text, stil, titel));
    const auto knoepfe = KnoepfeFuerStil(stil);
    // Closing the box (or an answer it does not offer) is the style's cancel answer.
    if (std::find(knoepfe.begin(), knoepfe.end(), wort) == knoepfe.end())
        wort = AbbruchAntwort(stil);
    antwort = wort;
    return AntwortNummer(antwort);
}

int ZeigeMeldung(const Nachricht& nachricht)
{
    return ZeigeMeldung(nachricht.text, nachricht.stil, nachricht.titel);
}

void ZeigeMeldungen(const Nachrichten& nachrichten)
{
    for (const auto& n : nachrichten)
        ZeigeMeldung(n);
}

int FrageNachMeldungen(const Nachrichten& vorher, const Nachricht& frage)
{
    ZeigeMeldungen(vorher);
    return ZeigeMeldung(frage);
}

bool Melde(const Erfolg& erfolg)
{
    if (erfolg.grund())
        ZeigeMeldung(*erfolg.grund());
    return static_cast<bool>(erfolg);
}

}  // namespace album
