#pragma once
// Tiling a picture file over a DIB section, as backgrounds and frame textures are drawn.

#include <string>

#include "imaging/cDIBSection.h"
#include "platform/Ladeumgebung.h"

namespace imaging {

// Loads the picture file (`LadeBildDatei` in the environment) and copies it unscaled over the whole section, row by row from the
// top-left corner (at x = 0, w, 2w … and y = 0, h, 2h …). The section keeps its size. A missing,
// unreadable or empty picture, or a section without pixels, leaves the section unchanged.
void ZeigeBildDurchDib(cDIBSection& ziel, const std::string& pfad, const platform::Ladeumgebung& umgebung);

// The same tiling with a picture decoded already (for a texture drawn again and again). An empty
// tile leaves the section unchanged.
void ZeigeBildDurchDib(cDIBSection& ziel, const cDIBSection& kachel);

}  // namespace imaging
