#pragma once
// Typed numbers, read and shown in the program's language, their checks, and the fitting of
// pictures into boxes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "album/Ergebnis.h"
#include "platform/Bildgroesse.h"

namespace album {

// The decimal mark of the program's language: ',' in German, '.' in English. The system's locale
// has no say: a German program under an English system reads and shows the comma.
[[nodiscard]] char Dezimalzeichen();

// A number the user typed into a field (`platform::LiesZahl`): the point and the language's
// decimal mark are both read as the decimal mark; nothing for a text that is no number.
[[nodiscard]] std::optional<double> GetippteZahl(std::string_view text);

// A number as a field shows it: the language's decimal mark, at most `stellen` significant digits.
[[nodiscard]] std::string Zahlanzeige(double wert, int stellen = 15);

// The message that refuses a typed text that is no number.
[[nodiscard]] Nachricht KeineZahl(std::string_view text);
// The message that refuses a fraction in a box that holds whole numbers.
[[nodiscard]] Nachricht NurGanzeZahlen();

// What a field of typed numbers holds.
enum class Zahlart { Ganz, MitBruch };
// The message that refuses a typed text in a field of the kind: no number (an empty text too),
// or a fraction where whole numbers go; nothing when the field takes it.
[[nodiscard]] std::optional<Nachricht> Ablehnung(std::string_view text, Zahlart art);

// The cleaned text of a number box of whole numbers: trimmed; a decimal mark ("." or ",") and
// all after it dropped, always with the message that only whole numbers go there (so "12,5" never
// becomes 125); leading "0"s dropped, everything but digits and a leading "-" removed; a value
// above `max` becomes `max`, one below `min` becomes `min`, each with the message that says so
// when `meldeGrenzen`; an empty result becomes `min` ("0" when `min` is the smallest 4-byte
// number). Never fails.
[[nodiscard]] Ergebnis<std::string> PruefeZahlEingabe(std::string text, int32_t min, int32_t max, bool meldeGrenzen);
// The same for a box's text, cleaned in place; gives the messages for the window to show.
[[nodiscard]] Nachrichten PruefeZahlfeld(std::string& text, int32_t min, int32_t max, bool meldeGrenzen);

// A picture fitted into a box: its size there and the offset that centres it.
struct Einpassung {
    platform::Bildgroesse groesse;
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Einpassung&) const = default;
};

// Fits a picture of pw × ph into a box of bw × bh. Modes: -1 stretch to the box; 0 fit inside
// keeping the proportions; 1 the full box width; 2 the full box height; 3 cover (mode 1 or 2 by
// comparing the aspect ratios). A picture side of 0 counts as a 1 × 1 picture. With `begrenzen`
// the result is shrunk, keeping its proportions, to at most the picture's own size. Sizes round
// half to even, and are at least 1 × 1: a picture of 8 × 8192 in a box of 300 × 300 is 1 × 300.
[[nodiscard]] Einpassung BerechneBildGroesse(int32_t bw, int32_t bh, int32_t pw, int32_t ph, int modus,
                                           bool begrenzen);

}  // namespace album
