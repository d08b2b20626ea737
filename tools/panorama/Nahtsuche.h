#pragma once
// The overlap search of one neighbouring pair: where the right picture B begins inside the left
// picture A, found by comparing single pixel columns by their sum of squared colour differences.
// Both pictures are 24-bit BGR sections, bottom-up, rows padded to 4 bytes; they are read in
// place and never changed. Rows are counted in memory order (row 0 is the bottom row).

#include <cstdint>

#include "imaging/cDIBSection.h"

namespace panowerk {

struct Nahtfund {
    int32_t NahtX = 0;     // the column of A that shows B's first column
    int32_t VersatzY = 0;  // -20 … 20: B's row r + VersatzY shows what A's row r shows
    uint64_t summe = 0;    // the winning sum
    int64_t werte = 0;     // bytes compared for every candidate (rows × 3); 0: no row could be compared
};

// Pass 1 compares B's column 0 with A's columns W_A div 3 … W_A − 1; pass 2 compares A's column
// W_A − 1 with B's columns k, 3k ≤ 2 (W_A − 1), which give NahtX = W_A − 1 − k. Each pass tries
// the 41 shifts t = 0 … 40 (offset 20 − t in pass 1, t − 20 in pass 2) over the reference rows
// 20 … H − 21, the compared picture's row being reference row − 20 + t. The strictly smallest sum
// wins; among equal sums pass 1 before pass 2, then the smaller t, then the smaller column.
// Sums are 64-bit, so any height is exact. Every candidate lies inside both pictures: H is the
// lower of the two heights and pass 2 ends at B's last column. With fewer than 41 rows nothing is
// compared, every sum is 0 and the first candidate wins (W_A div 3, +20).
// A section that holds no picture gives an empty result (NahtX 0, werte 0).
[[nodiscard]] Nahtfund SucheNaht(const imaging::cDIBSection& A, const imaging::cDIBSection& B);

// True when even the best candidate differs so much (root of the mean squared difference per
// compared byte above 35 levels, or nothing compared) that the pictures show no common part.
[[nodiscard]] bool OhneUeberlappung(const Nahtfund& fund);

}  // namespace panowerk
