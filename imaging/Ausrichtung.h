#pragma once
// Decoded pictures put upright by their EXIF orientation (see `ExifAusrichtung`), so every user
// of a decoder sees a photo as the camera held it.

#include <cstdint>

#include "imaging/cDIBSection.h"

namespace imaging {

// Whether the orientation (5 to 8) swaps the stored width and height.
[[nodiscard]] bool TauschtSeiten(int32_t ausrichtung);

// Turns or mirrors the section in place as the orientation asks (2 to 8; 1 and any other value
// leave it alone). False when the turned copy could not be made: the section is then empty
// (`hdc()` null), never half turned.
bool RichteAuf(cDIBSection& dib, int32_t ausrichtung);

}  // namespace imaging
