#pragma once
// The EXIF orientation tag of a JPEG stream, set upright after the picture itself was turned.

#include "platform/Dateien.h"

namespace imaging {

// Sets an EXIF orientation tag of the stream to 1 (upright) in place, so that viewers that follow
// the tag do not turn a turned picture once more. A stream without the tag, or with a damaged EXIF
// block, is left as it is. True when a tag was changed.
bool SetzeExifAufrecht(platform::Bytes& jpeg);

}  // namespace imaging
