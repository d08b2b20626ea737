#pragma once
// JNG files, and the first picture an MNG holds, read by the program's own readings: a JNG's JPEG
// (its JDAT chunks up to IEND or JSEP, put together where they lie) by the one JPEG reading
// (`JpegDatei.h`) with its rules wherever JPEG data sit (a scan cut, a warning, more passes than
// its picture is worth refuse it before it is called whole), its opacity by the PNG reading (IDAT
// chunks, the grey picture they make under JHDR's opacity depth, filter and interlace) or the JPEG
// reading (JDAA chunks); an MNG's first picture, a PNG (its chunks from IHDR to IEND) by the PNG
// reading, a JNG as a JNG. Read in the picture helper, where FreeImage's readers of these types
// once ran. Any thread.

#include <cstdint>

#include "imaging/Bildkopf.h"
#include "platform/Picture.h"

namespace imaging {

// The picture of a JNG: the JPEG's at the size its frame header declares, or, with an opacity, the
// JHDR's size, which the JPEG's and the opacity's must be; of 32 bits (`Picture::alpha`) where some
// pixel is not opaque, else of 24. nullptr for no JNG, one a reading refuses, and a picture of more
// than `hoechstens` pixels, which is not decoded.
[[nodiscard]] platform::PicturePtr LadeJng(const Bytefolge& datei, int64_t hoechstens);
// The first picture of an MNG, as a PNG or a JNG is read; nullptr as above, and for an MNG that
// ends before it holds one.
[[nodiscard]] platform::PicturePtr LadeMng(const Bytefolge& datei, int64_t hoechstens);

}  // namespace imaging
