#pragma once
// Pictures as the 32-bit bitmaps with top-down rows that the panorama views stretch fastest, and
// such a bitmap back as a picture object.

#include "platform/Bitmap.h"
#include "platform/Picture.h"

namespace panorama {

// nullptr for no picture or one without pixels.
[[nodiscard]] platform::HBitmap Als32Bit(const platform::PicturePtr& bild);
// A bitmap picture holding a copy of the bitmap's pixels; nullptr for none.
[[nodiscard]] platform::PicturePtr AlsBildobjekt(const platform::HBitmap& bitmap);

}  // namespace panorama
