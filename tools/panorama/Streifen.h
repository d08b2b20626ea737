#pragma once
// The source strip's logic: the cell layout and the range of its scroll bar, the selection marks
// set by plain, Shift and Ctrl clicks, the insertion index of a drag with its scrolling, and the
// new joining order on release. The window draws the cells and forwards the mouse; everything it
// decides is here. Positions are pixels of the strip box.

#include <cstdint>
#include <vector>

#include "tools/panorama/Paarzeichnen.h"

namespace panowerk {

class Panoramamacher;

struct Streifen {
    int32_t ZellenBreite = 0;  // 0 until the first import: the strip then does nothing
    int32_t ArbeitsHoehe = 200;
    int32_t VorschauHoehe = 160;
    int32_t ScrollSchritt = 0;
    int32_t VorschauRandX = 10;
    int32_t VorschauRandY = 15;
    int32_t AnzahlSichtbar = 0;
    int32_t StreifenLetzteZeile = 1;
    bool StreifenMausUnten = false;
    int32_t StreifenStartIndex = 0;
    int32_t StreifenIndex = 0;
    int32_t StreifenAltIndex = 0;
    Rollbalken HScroll1;
    std::vector<bool> Auswahl;  // one selection flag per entry of the list
};

// Layout for a strip of that inner width over `anzahl` pictures: thumbnail sizes, the cells of
// a row (the partly visible one counts) and the scroll range, scrolled to the start.
void StreifenEinrichten(Streifen& s, int32_t innenBreite, int32_t anzahl);

// The list index in the cell at x (rounded down); may lie past the last entry.
[[nodiscard]] int32_t IndexBei(const Streifen& s, float X);

// Button press with the key state (1 Shift, 2 Ctrl, 4 Alt, added): selection as the keys say.
void Picture4_MouseDown(Streifen& s, int32_t Shift, float X);

// What a move during a drag asks of the window.
struct Zug {
    int32_t scroll = 0;           // +1 one cell to the right, −1 to the left, 0 none
    int32_t cursorSchritt = 0;    // pixels to move the cursor (against the scroll)
    bool balken = false;          // draw the insertion bar at `balkenX`
    int32_t balkenX = 0;
};

// A move with the button held (nothing without): the insertion index, scrolling at the edges
// (the window redraws after a scroll), and where the insertion bar goes. `aussenBreite` is the
// strip box's outer width.
Zug Picture4_MouseMove(Streifen& s, float X, int32_t aussenBreite, int32_t anzahl);

// Release: when the insertion index differs from the start, the selected entries move before
// it, in their order, and stay selected. The records move with their pictures and every seam is
// opened, so that the next run searches the new neighbours. True when the order changed.
bool Picture4_MouseUp(Streifen& s, Panoramamacher& m);

}  // namespace panowerk
