#pragma once
// Typed numbers, read and shown in the program's language, their checks, and the fitting of
// pictures into boxes.

#include <cstdint>
#include <limits>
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

// What a field of typed numbers holds.
enum class Zahlart { Ganz, MitBruch };

// What one field of typed numbers takes: whole numbers or fractions, from `min` to `max`. Every
// field the user types a number into follows one: the window's field (`ui::BewacheZahlfeld`)
// refuses what its rule refuses, and the field's handlers read its text by the same rule.
struct Zahlregel {
    Zahlart art = Zahlart::Ganz;
    double min = std::numeric_limits<int32_t>::min();
    double max = std::numeric_limits<int32_t>::max();
};
[[nodiscard]] constexpr Zahlregel GanzeZahlen(double min, double max) { return {Zahlart::Ganz, min, max}; }
[[nodiscard]] constexpr Zahlregel Bruchzahlen(double min, double max) { return {Zahlart::MitBruch, min, max}; }

// The messages that refuse a typed text: no number, or an empty field (the example follows the
// kind of field); a fraction in a field of whole numbers; a number above the field's largest or
// below its smallest (the bounds in the language's form).
[[nodiscard]] Nachricht KeineZahl(std::string_view text, Zahlart art = Zahlart::MitBruch);
[[nodiscard]] Nachricht NurGanzeZahlen();
[[nodiscard]] Nachricht ZuGross(double max);
[[nodiscard]] Nachricht ZuKlein(double min);

// The message that refuses a typed text in a field of the rule, in that order: no number (an
// empty text too), a fraction where whole numbers go, a number beyond a bound; nothing when the
// field takes it.
[[nodiscard]] std::optional<Nachricht> Ablehnung(std::string_view text, const Zahlregel& regel);
// The number a field of the rule takes from the text; nothing where it refuses the text.
[[nodiscard]] std::optional<double> FeldZahl(std::string_view text, const Zahlregel& regel);
// The whole number a field of whole numbers takes from the text; nothing where it refuses it.
[[nodiscard]] std::optional<int32_t> FeldGanzzahl(std::string_view text, const Zahlregel& regel);

// A stored number text held in a box's whole-number bounds, as a box shows it when it is filled:
// trimmed; a decimal mark ("." or ",") and all after it dropped, with the message that only whole
// numbers go there; leading "0"s dropped, everything but digits and a leading "-" removed; a value
// above `max` becomes `max`, one below `min` becomes `min`, each with the message that says so
// when `meldeGrenzen`; an empty result becomes `min` ("0" when `min` is the smallest 4-byte
// number). Never fails. What the user types is never cleaned this way: a field refuses it.
[[nodiscard]] Ergebnis<std::string> PruefeZahlEingabe(std::string text, int32_t min, int32_t max, bool meldeGrenzen);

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
