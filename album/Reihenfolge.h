#pragma once
// The check of a page's element order list. It compares the list with the page's elements and
// their recorded positions, corrects positions that lie too high, and rebuilds the list (texts,
// pictures, panoramas, search elements, each by slot) when it is missing, too short or
// inconsistent. It works on the record alone, so it serves pages without a window too.

#include <cstdint>

#include "album/Seite.h"

namespace album {

void PruefeReihenfolge(tSeite& seite);

// The check for the page record of a slot; nothing for a slot outside the tables.
void PruefeReihenfolge(int32_t slot);

}  // namespace album
