#pragma once
// Alignment and distribution of the selected elements of a page: along their left, top, right or
// bottom edges, on the vertical or horizontal centre line of the selection, or spread evenly
// across its width or height, with grid snapping.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pages/bearbeiten/Bearbeitungsflaeche.h"
#include "pages/geometrie/Fangraster.h"
#include "pages/geometrie/Typen.h"
#include "platform/Rechteck.h"

namespace bearbeiten {

// The new places of the elements for an action word, compared in lower case:
//   "setleft"/"settop": the leftmost left (topmost top) edge, snapped once, for all;
//   "setright"/"setdown": the rightmost right (lowest bottom) edge, snapped once, for all;
//   "setcenterver"/"setcenterhor": each element's middle on the box's centre line, each edge
//     snapped by itself;
//   "setaufthor"/"setauftver": spread across the box in list order: the first at the box's left
//     (top) edge, the last at its right (bottom) edge, the others centred on the division points,
//     every one kept inside the box (its left or top edge winning); fewer than two move nothing.
// `rahmen` is the box around the elements; halves round to even. Nothing for any other word.
[[nodiscard]] std::optional<std::vector<platform::Pixelrechteck>> Ausrichtung(const std::string& aktion,
                                                                         std::vector<platform::Pixelrechteck> lagen,
                                                                         const platform::Pixelrechteck& rahmen,
                                                                         const geometrie::tRaster& raster);

// The tools window's alignment command on the page's selection: every element that moves gets its
// control placed, its record's Left and Top, the page and the album marked changed and an undo
// step "Größenänderung"; then the handles are put back around the selection. The box is the one
// around the selected elements as they are; the grid is the editing grid of the options.
void Ausrichten(IBearbeitungsflaeche& flaeche, const std::string& aktion);

}  // namespace bearbeiten
