#pragma once
// A section's picture as an upright Qt image, for windows that draw sections: the section's
// bottom-up 24-bit rows are copied top-down. An empty section gives a null image.

#include <QImage>
#include <QRect>

#include "imaging/cDIBSection.h"

namespace imaging {

[[nodiscard]] QImage AlsQImage(const cDIBSection& dib);
// Only the part `teil` (in the picture's upright pixels, clipped to the picture): a window that
// shows a large picture copies what it paints, not the whole picture. Nothing left: a null image.
[[nodiscard]] QImage AlsQImage(const cDIBSection& dib, const QRect& teil);

}  // namespace imaging
