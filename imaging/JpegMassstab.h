#pragma once
// The reduction a JPEG is decoded at when it is shown smaller than it is: the codec's own scaled
// decoding (1/2, 1/4, 1/8) skips most of the work of a full decode.

#include <cstdint>

namespace imaging {

// The largest of 8, 4, 2 and 1 that, dividing a picture of `breite` × `hoehe` (a reduced decode
// rounds up), still leaves at least `minBreite` × `minHoehe`, so that the decoded picture is never
// enlarged where the full decode would have been sharper. 1 for empty or non-positive sizes.
[[nodiscard]] int32_t JpegTeiler(int32_t breite, int32_t hoehe, int32_t minBreite, int32_t minHoehe);

}  // namespace imaging
