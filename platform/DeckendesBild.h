#pragma once
// The opaque form of a picture that an image box keeps: 32 bits a pixel, rows top-down, blue,
// green, red and 255 in memory (the bytes of an opaque premultiplied ARGB32 image), in memory made
// for keeping. Made where the picture is made (a worker that decodes it), the box takes the pixels
// as they are, without a copy on the window's thread.

#include "platform/Picture.h"

namespace platform {

// A new bitmap picture in that form, marked `deckend`, from a bitmap or icon picture of any depth:
// its colours as `LeseZeile` reads them, an icon's masked pixels black, an alpha channel dropped.
// The picture itself when it is in that form already; nullptr for none without pixels or when the
// memory cannot be had.
[[nodiscard]] PicturePtr DeckendesBild(const PicturePtr& picture);

}  // namespace platform
