#pragma once
// Red-eye correction on a section's pixels (24-bit BGR, bottom-up); points count from the top
// left. Points outside the picture are never red, so both methods correct only what lies inside.

#include <cstdint>

#include "imaging/cDIBSection.h"

namespace editor {

// The values the selection method reads at the start of a run.
struct Auswahlwerte {
    int32_t rot = 60;      // a pixel's red must lie above this
    int32_t andere = 160;  // its green and blue below this
    int32_t hell = 0;      // added to the grey
    bool vonRot = false;   // grey from red, green and blue instead of green and blue only
};

// Selection method: every red pixel with x1 <= x < x2 and y1 <= y < y2 becomes the grey of the
// mean of its green and blue (or of all three), rounded half to even, plus `hell`, kept in 0..255.
void RedEyeRemoval(imaging::cDIBSection& dib, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Auswahlwerte& werte);

// The click method's test for one pixel at the red tolerance (1..20): red when (G + B) / f < R
// and R above G and B, f = (toleranz - 9) / 20 + 1. Gives the new red, (G + B) / 2 rounded half
// to even, or -1 when the pixel is not red.
[[nodiscard]] int32_t PruefeRotPixel(uint8_t rot, uint8_t gruen, uint8_t blau, int32_t toleranz);

// Click method: walks from (x0, y0) in square rings (the centre, then for k = 1, 2, ... the ring of
// side 2k + 1 from its top-right corner leftwards, down, rightwards, up and onto that corner once
// more) and lowers the red of every red pixel. The walk ends after 10 x `suchweite` visits of
// pixels that are not red. Gives the number of visits.
int64_t KlickKorrektur(imaging::cDIBSection& dib, int32_t x0, int32_t y0, int32_t toleranz, int32_t suchweite);

}  // namespace editor
