#pragma once
// The two changes the overlap search makes to the left picture A of a pair before it is drawn,
// both in A's pixel memory only (24-bit BGR, bottom-up, rows padded to 4 bytes; rows in memory
// order): the levelling tilt, which spreads the previous seam's vertical offset over A, and the
// blend band, which fades A into the right picture B. Neither reads or writes outside a picture;
// both spread their work over the band threads, with the same bytes for any number of them.

#include <cstdint>

#include "imaging/cDIBSection.h"

namespace panowerk {

// Moves A's columns c = 0 … NahtX + g − 1 (as far as A reaches) by s(c) = round(d × 3c / L) rows,
// L = 3 (NahtX + g − 1), halves to even: s runs from 0 at column 0 to d at the last column. d > 0
// moves the content up (towards higher rows), d < 0 down; rows that nothing moves into keep their
// bytes. Nothing for d = 0 or L ≤ 0.
void Kippe(imaging::cDIBSection& A, int32_t NahtX, int32_t g, int32_t d);

// For k = 0 … g − 1: A's column NahtX − 1 + k becomes (A × (g − 1 − k) + B's column k × (k + 1)) / g,
// channel by channel, rounded half to even, B's row being A's row − dPrev + dCur, over A's rows
// dPrev + padPrev … H_A − 1 − dCur + padCur (pad = −offset for an offset ≤ 0, else 0). A pixel whose
// A or B place lies outside its picture keeps A's bytes.
void Mische(imaging::cDIBSection& A, const imaging::cDIBSection& B, int32_t NahtX, int32_t g, int32_t dPrev,
            int32_t dCur);

}  // namespace panowerk
