#include "album/Meldungsstil.h"

#include <algorithm>
#include <array>
#include <utility>

namespace album {

namespace {

constexpr int kVorgabeBits = static_cast<int>(Stil::ZweiterKnopf) | static_cast<int>(Stil::DritterKnopf);

// The style's buttons and symbol, without its default button.
int ohneVorgabe(Stil stil)
{
    const int zahl = static_cast<int>(stil);
    return (zahl & kVorgabeBits) == kVorgabeBits ? zahl : zahl & ~kVorgabeBits;
}

}  // namespace

std::vector<std::string> KnoepfeFuerStil(Stil stil)
{
    // Sets 5 and 6 keep their buttons with any symbol added (a box without a button could not be
    // answered); a number outside the sets and symbols (below 0, 80 and above) is no style the
    // box knows, and shows "ok" alone, as an unknown set does.
    const int zahl = ohneVorgabe(stil);
    if (zahl < 0 || zahl >= static_cast<int>(Stil::Information) + 16)
        return {"ok"};
    switch (zahl % 16) {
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
    const int zahl = ohneVorgabe(stil);
    if (zahl >= 16 && zahl < 32)
        return Symbol::Stopp;
    if (zahl >= 32 && zahl < 48)
        return Symbol::Frage;
    if (zahl >= 48 && zahl < 64)
        return Symbol::Ausrufezeichen;
    return Symbol::Information;
}

size_t VorgabeFuerStil(Stil stil)
{
    const int zahl = static_cast<int>(stil);
    if (zahl < 0 || ohneVorgabe(stil) == zahl)
        return 0;
    const size_t platz = (zahl & kVorgabeBits) / static_cast<int>(Stil::ZweiterKnopf);
    return std::min(platz, KnoepfeFuerStil(stil).size() - 1);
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

}  // namespace album
