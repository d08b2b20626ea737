#pragma once
// Checks of typed numbers and the fitting of pictures into boxes.

#include <cstdint>
#include <string>

#include "album/Ergebnis.h"
#include "platform/Bildgroesse.h"

namespace album {

// The cleaned text of a number box: trimmed, leading "0"s dropped, everything but digits and a
// leading "-" removed; a value above `max` becomes `max`, one below `min` becomes `min` (each
// with the message that says so, for a box that tells the user); an empty result becomes `min`
// ("0" when `min` is the smallest 4-byte number). Never fails.
[[nodiscard]] Ergebnis<std::string> PruefeZahlEingabe(std::string text, int32_t min, int32_t max);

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
