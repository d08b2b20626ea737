#pragma once
// The EXIF orientation tag of a JPEG stream: read, so that decoders show the picture upright, and
// set upright after the picture itself was turned. The EXIF block is outside data: every offset
// is checked against the block, a damaged block counts as no tag.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Dateien.h"

namespace imaging {

// The orientation the tag gives (1 to 8: 1 upright, 3 upside down, 6 to be turned a quarter
// clockwise, 8 a quarter anticlockwise, 2, 4, 5 and 7 mirrored); 1 without a tag, for a damaged
// EXIF block and for a value outside 1 to 8.
[[nodiscard]] int32_t ExifAusrichtung(std::span<const uint8_t> jpeg);
// The same for the contents of one APP1 segment (after its length, starting with "Exif\0\0").
[[nodiscard]] int32_t ExifAusrichtungImBlock(const uint8_t* block, size_t laenge);

// Sets an EXIF orientation tag of the stream to 1 (upright) in place, so that viewers that follow
// the tag do not turn a turned picture once more. A stream without the tag, or with a damaged EXIF
// block, is left as it is. True when a tag was changed.
bool SetzeExifAufrecht(std::span<uint8_t> jpeg);

}  // namespace imaging
