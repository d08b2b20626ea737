#pragma once
// One move of a handle drag for a single element, computed afresh from the snapshot the press took
// (`tMarkierung::Start…`) and the drag distance dX, dY, so nothing accumulates from move to move.
// Edges go through the grid.

#include <cstdint>

#include "album/Elemente.h"
#include "pages/geometrie/Auswahl.h"
#include "pages/geometrie/Fangraster.h"
#include "pages/geometrie/Typen.h"
#include "platform/Bildgroesse.h"

namespace geometrie {

// A panorama or search element dragged by handle `griff`: handle 8 moves it, the others move their
// edges; a dragged side stops at 10 pixels, and at least the last 5 pixels stay right of and below
// the page's top-left corner. `aktuell` is the control's place now (the sides the handle does not
// move keep it). The result is whole numbers.
[[nodiscard]] Steuerlage ZieheRechteck(const tMarkierung& e, int griff, int32_t dX, int32_t dY,
                                       const Steuerlage& aktuell, const tRaster& raster);

// A picture moved by handle 8: its record's left and top edge (saturating). A picture may be moved
// anywhere.
void VerschiebeBild(album::tBildElement& bild, const tMarkierung& e, int32_t dX, int32_t dY, const tRaster& raster);

// A picture resized by an outer handle along its turned axes. `sx`, `sy` is the drag distance with
// the sign reversed (start − current point), `drehung` the image box's rotation, `start` the drawn
// size at the press, `punkte` the picture's handle points as they stand before this move. The drawn
// size follows the pointer (never below 5 × 5, fitted to the picture's proportions when it keeps
// them), the record's box moves so the opposite handle stays where it was, then the points, the
// automatic box and the size texts are brought up to date. Returns the new drawn size, which the
// image box takes.
platform::Bildgroesse ZieheBildgriff(album::tBildElement& bild, EckPunkteFeld& punkte, int griff, int32_t sx,
                                     int32_t sy, int32_t drehung, platform::Bildgroesse start);

}  // namespace geometrie
