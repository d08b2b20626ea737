#pragma once
// Number rules shared by the whole program: reals become whole numbers by rounding half to even,
// `Int` is the floor, and 2-byte fields saturate instead of wrapping. Stored texts are read with
// `Val`; a number the user types is read with `LiesZahl` and shown with `ZahlText`, whatever the
// process's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Rounds half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0).
[[nodiscard]] double RundeHalbGerade(double wert);

// `Int`: the largest whole number not above the value.
[[nodiscard]] double Int(double wert);

// Rounds half to even and saturates into the 2-byte range; NaN gives 0.
[[nodiscard]] int16_t Runde16(double wert);
// Rounds half to even and saturates into the 4-byte range; NaN gives 0.
[[nodiscard]] int32_t Runde32(double wert);

// Saturating 2-byte store of a whole number.
[[nodiscard]] int16_t Saettige16(int64_t wert);
[[nodiscard]] int32_t Saettige32(int64_t wert);

// `Val`: the value of the number at the start of a text. Blanks, tabs and line feeds are skipped
// anywhere before and inside the number; an optional sign, digits, one decimal point and an
// exponent (E or D) are read; "&H" and "&O" read hexadecimal and octal whole numbers (as 2-byte,
// then 4-byte signed numbers where they fit: "&HFFFF" is -1). Reading stops
// at the first character that does not fit; no number gives 0.
[[nodiscard]] double Val(std::string_view text);

// A number as the user types it, blanks around it ignored: an optional sign, digits with at most
// one decimal mark, an optional exponent. The point is always a decimal mark, and so is
// `dezimalzeichen` (the comma of a German program); there are no thousands. Anything else (empty
// text, a lone sign or mark, letters, a second mark, infinities) gives nothing.
[[nodiscard]] std::optional<double> LiesZahl(std::string_view text, char dezimalzeichen);

// The form a field shows a number in: at most `stellen` significant digits, no trailing zeros,
// `dezimalzeichen` as the decimal mark; "-0" is written "0".
[[nodiscard]] std::string ZahlText(double wert, char dezimalzeichen, int stellen = 15);
// The number `ZahlText` shows with `stellen` significant digits (12.3f shows 12.3, and is 12.3).
[[nodiscard]] double AufStellen(double wert, int stellen);

}  // namespace platform
