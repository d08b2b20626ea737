#pragma once
// Drawing one prepared pair of the panorama: the left picture A (tilted and blended) and, at the
// end of a normal row, the right picture B, each from the column where its left seam band ended
// and at the height of the seam before it. The work run draws into the result box, which grows to
// the right and keeps its scroll bar in step; the save run draws into the full-size result picture
// and may fill the strips that a vertically offset picture leaves empty with its stretched edge
// rows. Every copy is clipped to source and target, so a drawing past an edge reads and writes
// nothing outside. Pictures are 24-bit BGR sections; positions count from the top-left corner.

#include <cstdint>

#include "imaging/cDIBSection.h"
#include "platform/PictureBox.h"

namespace panowerk {

// The pair's role in the row.
enum Modus : int32_t {
    kRundMitte = 0,     // 360°: a middle pair
    kRundSchluss = 1,   // 360°: the last picture with the first, handled first
    kRundLetztes = 2,   // 360°: the last pair
    kNormalErstes = 5,  // normal: the first pair (also when it is the only one)
    kNormalMitte = 6,
    kNormalLetztes = 7,
};

// The scroll bar under the result box.
struct Rollbalken {
    int32_t Min = 0;
    int32_t Max = 32767;
    int32_t Value = 0;
    int32_t LargeChange = 1;
    int32_t SmallChange = 1;
};

// What the work run draws on.
struct Arbeitsziel {
    platform::PictureBox& box;  // the result box, measured in pixels
    Rollbalken& rollbalken;
    int32_t innenBreite = 0;    // inner width of the window
    int32_t ScrollSchritt = 1;  // pixels of ten scroll units; 0 or less counts as 1
};

// What the save run draws on.
struct Speicherziel {
    imaging::cDIBSection& ergebnis;
    bool auffuellen = false;  // fill the strips beside offset pictures
};

struct Paar {
    const imaging::cDIBSection& A;
    const imaging::cDIBSection& B;
    int32_t n = 0;      // NahtX after the clamp
    int32_t g = 0;      // smoothing width
    Modus modus = kNormalErstes;
    bool einzigesPaar = false;  // a normal row of two pictures: the first pair is also the last
    int32_t dPrev = 0;  // VersatzY of the seam left of A
    int32_t dPair = 0;  // VersatzY of the pair's own seam
};

// `RundumRest` keeps the visible part of the last picture of a 360° row from the closing pair
// (handled first) to the last pair. Each picture drawn advances PosX by n − 1.
void ZeichnePaar(const Paar& paar, int32_t& PosX, imaging::cDIBSection& RundumRest, Arbeitsziel& ziel);
void ZeichnePaar(const Paar& paar, int32_t& PosX, imaging::cDIBSection& RundumRest, Speicherziel& ziel);

// The scroll range for a box of that width (after each pair, and in the window's layout): past
// the inner width Min 0, Max = round((box − inner) / schritt × 10) up to 32767, changes 10 and 1,
// Value = Max; otherwise only Max becomes 5.
void StelleRollbalken(Rollbalken& r, int32_t boxBreite, int32_t innenBreite, int32_t ScrollSchritt);

}  // namespace panowerk
