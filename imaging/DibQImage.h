#pragma once
// A section's picture as an upright Qt image, for windows that draw sections: the section's
// bottom-up 24-bit rows are copied top-down. An empty section gives a null image.

#include <QImage>

#include "imaging/cDIBSection.h"

namespace imaging {

[[nodiscard]] QImage AlsQImage(const cDIBSection& dib);

}  // namespace imaging
