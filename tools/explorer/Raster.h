#pragma once
// The thumbnail grid of the explorer as numbers: the cell geometry of the two sizes, the fitting
// of the grid and the scroll range to the drawing surface (`BerechneRaster`), the cells a drawing
// run visits, the hit test of a pointer position, the jump of a letter key, and the selection
// rules of the pointer buttons. List items are numbered from 1 as in the file list.

#include <cstdint>
#include <vector>

namespace explorer {

struct Zellgeometrie {
    int32_t zellenBreite = 0, zellenHoehe = 0;
    int32_t thumbBreite = 0, thumbHoehe = 0;
    int32_t randLinks = 10, randOben = 15;
};
// Small cells 140 × 130, large 280 × 236; the thumbnail box 20 narrower and 40 lower.
[[nodiscard]] Zellgeometrie Zellen(bool gross);

struct Raster {
    int32_t bilderProZeile = 0;
    int32_t zeilenSichtbar = 0;  // whole rows that fit, plus the partly visible one
    int32_t maximum = 0;         // of the scroll bar; one unit is one row
    int32_t grosseAenderung = 0;
};
// The grid for a surface of the inner size and `anzahl` items. The scroll maximum is
// anzahl / columns − rows + 2, rounded half to even, never below 0; no columns give maximum 0.
[[nodiscard]] Raster BerechneRaster(int32_t innenBreite, int32_t innenHoehe, const Zellgeometrie& z, int32_t anzahl);

struct Zelle {
    int32_t item = 0;  // 1-based list item
    int32_t x = 0, y = 0;
};
// The cells of one drawing run from `ersteZeile`: `zeilenSichtbar` rows, one more with `extraZeile`.
[[nodiscard]] std::vector<Zelle> SichtbareZellen(const Raster& r, const Zellgeometrie& z, int32_t ersteZeile,
                                                 int32_t anzahl, bool extraZeile);

// The item under a point of the surface, or 0.
[[nodiscard]] int32_t Treffer(int32_t x, int32_t y, const Raster& r, const Zellgeometrie& z, int32_t ersteZeile,
                              int32_t anzahl);

// The scroll row that shows item `item`: item / columns, rounded half to even, at most `maximum`.
[[nodiscard]] int32_t SprungZeile(int32_t item, const Raster& r);

// Pointer buttons and shift states as the window's handlers receive them.
inline constexpr int kLinks = 1, kRechts = 2;
inline constexpr int kShift = 1, kStrg = 2, kAlt = 4;

// The left button on item `n` (1-based) of `auswahl` (index 0 = item 1): Ctrl alone flips it,
// anything else selects it; without a shift key the others are deselected; Shift alone selects a
// range from the first selected item above, or down to the last selected item below.
void LinksKlick(std::vector<bool>& auswahl, int32_t n, int shift);

// The right button on item `n`: without a shift key an unselected item becomes the only selected
// one. True when the pop-up menu is to open (always without a shift key; with one only while
// something is selected).
bool RechtsKlick(std::vector<bool>& auswahl, int32_t n, int shift);

}  // namespace explorer
