#pragma once
// Picture objects from bitmaps and from rectangles of device contexts. The picture returned
// belongs to the caller and owns its bitmap; the source context and its bitmap are not changed.
// There are no palette devices on this system, so pictures never carry a palette.

#include <cstdint>

#include "platform/Geraetekontext.h"
#include "platform/Picture.h"

namespace imaging {

// Wraps the bitmap in a new bitmap picture, which takes a share of it; nullptr for no bitmap.
[[nodiscard]] platform::PicturePtr PictureFromBitmap(platform::HBitmap bitmap);

// Copies the rectangle (left, top, width × height pixels) of the context into a new bitmap in the
// context's format (24 bits for a DIB section) and wraps it. nullptr when the bitmap cannot be
// made (a size below 1, or too large).
[[nodiscard]] platform::PicturePtr PictureFromDC(platform::HDC hdc, int32_t left, int32_t top, int32_t width,
                                                 int32_t height);

}  // namespace imaging
