#pragma once
// What a message box looks like and what the user answered, as named values: every message names
// its buttons and symbol, and every caller compares the answer with a name, never with a number.

namespace album {

// The buttons of a message box plus its symbol, joined with `|` (`Stil::JaNein | Stil::Frage`).
// The values are the usual message-box numbers: the buttons below 16, the symbol in steps of 16.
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
};

constexpr Stil operator|(Stil knoepfe, Stil symbol)
{
    return static_cast<Stil>(static_cast<int>(knoepfe) | static_cast<int>(symbol));
}

// The button the user pressed; `Keine` for a word no button has.
enum class Antwort { Keine, Ok, Abbrechen, Abbruch, Wiederholen, Ignorieren, Ja, Nein, JaAlle, NeinAlle };

}  // namespace album
