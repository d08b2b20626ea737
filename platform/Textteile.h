#pragma once
// String and path splitting shared by the whole program.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PfadTeile {
    std::string ordner;  // with its trailing '/', "" when the path has none
    std::string datei;
    bool operator==(const PfadTeile&) const = default;
};

// Splits at the last '/'. An existing folder gives the whole path (with '/') and no file.
[[nodiscard]] PfadTeile TeilePfad(std::string_view pfad);

// Splits a text at any of the separators (each one character; empty or longer ones never match).
// The search for a separator starts at the second character of the remaining text, so a leading
// separator sticks to the following part and two in a row make no empty part. Parts are trimmed
// of blanks; the rest after the last separator is the last part when it is not empty. Always a
// fresh list; an empty text gives none.
[[nodiscard]] std::vector<std::string> TeileString(std::string_view text,
                                                   std::initializer_list<std::string_view> trenner);

// The text before the last '.', or the whole name when it has none.
[[nodiscard]] std::string OhneEndung(std::string_view name);
// The number of characters after the last '.', 0 when there is none.
[[nodiscard]] int LaengeEndung(std::string_view name);

struct Rgb {
    uint8_t rot = 0, gruen = 0, blau = 0;
    bool operator==(const Rgb&) const = default;
};

// A colour number (red in the low byte) as six upper-case hex digits "RRGGBB".
[[nodiscard]] std::string FarbeHex(int32_t farbe);
// Red, green and blue of a colour number; the high byte is ignored.
[[nodiscard]] Rgb ZerlegeFarbe(int32_t farbe);

}  // namespace platform
