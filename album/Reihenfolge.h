#pragma once
// The check of a page's element order list. It compares the list with the page's elements and
// their recorded positions, corrects positions that lie too high, and rebuilds the list (texts,
// pictures, panoramas, search elements, each by slot) when it is missing, too short or
// inconsistent. It works on the record alone, so it serves pages without a window too.

#include <cstdint>

#include "album/Seite.h"

namespace album {

inline constexpr const char* kArtText = "text";
inline constexpr const char* kArtBild = "bild";
inline constexpr const char* kArtPanoramaPruefung = "spherama";  // the check's word for panoramas
inline constexpr const char* kArtPanorama = "panorama";          // the order actions' word
inline constexpr const char* kArtSuchmaschine = "suchmaschine";

void PruefeReihenfolge(tSeite& seite);

// The check for the page record of a slot; nothing for a slot outside the tables.
void PruefeReihenfolge(int32_t slot);

}  // namespace album
