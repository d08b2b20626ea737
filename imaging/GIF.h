#pragma once
// `GIF`: writes a picture as a single-image GIF file: 8 bits a pixel, one global colour table of
// 256 entries, 9-bit LZW codes with a clear code at the start of every row and at most 253 table
// entries, optionally a transparent colour (then "GIF89a"). An 8-bit picture keeps its colour
// table and pixels; any other depth is mapped to a fixed palette of 125 colours (levels 0, 64,
// 128, 192, 255 per channel; entry = blue × 25 + green × 5 + red level number; the rest black).
// The file is written to a temporary name and renamed over an old file only when complete.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Geraetekontext.h"
#include "platform/Picture.h"

namespace imaging {

class GIF {
public:
    // True when the whole file was written. False at once while a save of this writer is running
    // (a second call from its `Progress`), for a picture without pixels, and when the file cannot
    // be written. `hdc` may name a context that holds the picture; `farbe` has red in the low byte.
    bool SaveGIF(const platform::PicturePtr& picture, const std::string& dateiname, platform::HDC hdc,
                 bool transparenz, uint32_t farbe);

    // Raised every tenth row with the percentage done.
    std::function<void(int16_t)> Progress;

private:
    bool mBeschaeftigt = false;
};

}  // namespace imaging
