#pragma once
// Numbers as the print window and its templates read and write them, in the user's regional
// format: the decimal separator is the default locale's (a comma under a German format); no
// thousands separators are ever written or read.

#include <optional>
#include <string>
#include <string_view>

namespace druck {

// ',' or '.', by the default locale.
[[nodiscard]] char Dezimaltrenner();

// The form a text box shows a number in: at most `stellen` significant digits, no trailing zeros,
// the separator given; "-0" is written "0".
[[nodiscard]] std::string ZahlText(double wert, char trenner, int stellen = 15);

// The form a single-precision number is printed to a text file in: a leading blank for a value
// that is not negative (a minus sign otherwise), at most seven significant digits, one trailing
// blank (" 7,5 ", "-0,25 ").
[[nodiscard]] std::string Druckform(float wert, char trenner);

// The number a text holds, blanks around it ignored: an optional sign, digits with at most one
// decimal separator out of `trenner` (each character of it is accepted), an optional exponent.
// Anything else (empty text, a lone sign, letters, infinities) gives nothing.
[[nodiscard]] std::optional<double> LiesZahl(std::string_view text, std::string_view trenner);

}  // namespace druck
