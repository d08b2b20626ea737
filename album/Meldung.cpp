#include "album/Meldung.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/Text.h"

namespace album {

namespace {

class StandardMeldungen : public IMeldungsdienst {
public:
    std::string Zeige(const std::string& text, Stil stil, const std::string& titel) override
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

std::vector<std::string> KnoepfeFuerStil(Stil stil)
{
    switch (((static_cast<int>(stil) % 16) + 16) % 16) {
    case 1: return {"ok", "abbrechen"};
    case 2: return {"abbruch", "wiederholen", "ignorieren"};
    case 3: return {"ja", "nein", "abbrechen"};
    case 4: return {"ja", "nein"};
    case 5: return {"wiederholen", "abbrechen"};
    case 6: return {"ja", "ja alle", "nein", "nein alle"};
    default: return {"ok"};
    }
}

Symbol SymbolFuerStil(Stil stil)
{
    const int zahl = static_cast<int>(stil);
    if (zahl >= 16 && zahl < 32)
        return Symbol::Stopp;
    if (zahl >= 32 && zahl < 48)
        return Symbol::Frage;
    if (zahl >= 48 && zahl < 64)
        return Symbol::Ausrufezeichen;
    return Symbol::Information;
}

std::string AbbruchAntwort(Stil stil)
{
    const auto knoepfe = KnoepfeFuerStil(stil);
    for (const char* wort : {"abbrechen", "abbruch", "nein"})
        if (std::find(knoepfe.begin(), knoepfe.end(), wort) != knoepfe.end())
            return wort;
    return "ok";
}

Antwort AntwortFuerWort(std::string_view wort)
{
    static constexpr std::array<std::pair<std::string_view, Antwort>, 9> worte{{
        {"ok", Antwort::Ok},
        {"abbrechen", Antwort::Abbrechen},
        {"abbruch", Antwort::Abbruch},
        {"wiederholen", Antwort::Wiederholen},
        {"ignorieren", Antwort::Ignorieren},
        {"ja", Antwort::Ja},
        {"nein", Antwort::Nein},
        {"ja alle", Antwort::JaAlle},
        {"nein alle", Antwort::NeinAlle},
    }};
    for (const auto& [w, antwort] : worte)
        if (w == wort)
            return antwort;
    return Antwort::Keine;
}

void SetzeMeldungsdienst(std::shared_ptr<IMeldungsdienst> neu)
{
    meldungsdienst() = neu ? std::move(neu) : std::make_shared<StandardMeldungen>();
}

Antwort ZeigeMeldung(const std::string& text, Stil stil, const std::string& titel)
{
    std::string wort = platform::KleinAscii(meldungsdienst()->Zeige(text, stil, titel));
    const auto knoepfe = KnoepfeFuerStil(stil);
    // Closing the box (or an answer it does not offer) is the style's cancel answer.
    if (std::find(knoepfe.begin(), knoepfe.end(), wort) == knoepfe.end())
        wort = AbbruchAntwort(stil);
    return AntwortFuerWort(wort);
}

Antwort ZeigeMeldung(const Nachricht& nachricht)
{
    return ZeigeMeldung(nachricht.text, nachricht.stil, nachricht.titel);
}

void ZeigeMeldungen(const Nachrichten& nachrichten)
{
    for (const auto& n : nachrichten)
        ZeigeMeldung(n);
}

Antwort FrageNachMeldungen(const Nachrichten& vorher, const Nachricht& frage)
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
