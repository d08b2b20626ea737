#pragma once
// The form a print template writes its numbers in. Fields read and show numbers in the program's
// language (`album::GetippteZahl`, `album::Zahlanzeige`).

#include <string>

namespace druck {

// The form a single-precision number is printed to a text file in: a leading blank for a value
// that is not negative (a minus sign otherwise), at most seven significant digits, one trailing
// blank (" 7,5 ", "-0,25 ").
[[nodiscard]] std::string Druckform(float wert, char trenner);

}  // namespace druck
