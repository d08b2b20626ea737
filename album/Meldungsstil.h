#pragma once
// What a message box looks like and what the user answered, as named values: every message names
// its buttons and symbol, and every caller compares the answer with a name, never with a number.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace album {

// The buttons of a message box plus its symbol, joined with `|` (`Stil::JaNein | Stil::Frage`),
// and which button is the default, when it is not the first. The values are the usual message-box
// numbers: the buttons below 16, the symbol in steps of 16, the default button in steps of 256.
enum class Stil : int {
    Ok = 0,
    OkAbbrechen = 1,
    AbbruchWiederholenIgnorieren = 2,
    JaNeinAbbrechen = 3,
    JaNein = 4,
    WiederholenAbbrechen = 5,
    JaJaAlleNeinNeinAlle = 6,
    Stopp = 16,
    Frage = 32,
    Ausrufezeichen = 48,
    Information = 64,
    // A question whose first answer drops someone's work makes another its default.
    ZweiterKnopf = 256,
    DritterKnopf = 512,
};

constexpr Stil operator|(Stil knoepfe, Stil symbol)
{
    return static_cast<Stil>(static_cast<int>(knoepfe) | static_cast<int>(symbol));
}

// The button the user pressed; `Keine` for a word no button has.
enum class Antwort { Keine, Ok, Abbrechen, Abbruch, Wiederholen, Ignorieren, Ja, Nein, JaAlle, NeinAlle };

enum class Symbol { Information, Stopp, Frage, Ausrufezeichen };

// The buttons of a style, as answer words, in the order they are shown. Every set 0 to 6 shows its
// buttons with each symbol, 5 and 6 included. A set the box does not know (7 to 15), and a number
// below 0 or from 80 on, shows "ok" alone, so the user can always answer. The symbol of a number
// outside 16 to 63 is the information sign.
[[nodiscard]] std::vector<std::string> KnoepfeFuerStil(Stil stil);
[[nodiscard]] Symbol SymbolFuerStil(Stil stil);
// The default button's place among `KnoepfeFuerStil(stil)`: 0 for the first; the last where the
// style names a place past it.
[[nodiscard]] size_t VorgabeFuerStil(Stil stil);
// The answer when the user closes the box or presses Escape: "abbrechen" where shown, else
// "abbruch", else "nein", else "ok"; never the last answer given, which could be "ja".
[[nodiscard]] std::string AbbruchAntwort(Stil stil);

// The answer a button's word stands for ("ja alle" → `Antwort::JaAlle`).
[[nodiscard]] Antwort AntwortFuerWort(std::string_view wort);

}  // namespace album
