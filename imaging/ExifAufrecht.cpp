#include "imaging/ExifAufrecht.h"

#include <algorithm>

namespace imaging {

bool SetzeExifAufrecht(platform::Bytes& jpeg)
{
    // The markers before the picture data: SOI, then segments of FF xx and a 2-byte big-endian length.
    size_t pos = 2;
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8)
        return false;
    while (pos + 4 <= jpeg.size() && jpeg[pos] == 0xFF) {
        const uint8_t marker = jpeg[pos + 1];
        if (marker == 0xDA || marker == 0xD9)
            return false;  // picture data: no EXIF block before it
        const size_t laenge = size_t{jpeg[pos + 2]} << 8 | jpeg[pos + 3];
        if (laenge < 2 || pos + 2 + laenge > jpeg.size())
            return false;
        const size_t daten = pos + 4, ende = pos + 2 + laenge;
        if (marker == 0xE1 && ende - daten >= 14 && std::equal(jpeg.begin() + daten, jpeg.begin() + daten + 6,
                                                               "Exif\0\0")) {
            const size_t tiff = daten + 6;
            const bool intel = jpeg[tiff] == 'I' && jpeg[tiff + 1] == 'I';
            if (!intel && !(jpeg[tiff] == 'M' && jpeg[tiff + 1] == 'M'))
                return false;
            auto u16 = [&](size_t o) -> uint32_t {
                return intel ? (jpeg[o] | jpeg[o + 1] << 8) : (jpeg[o] << 8 | jpeg[o + 1]);
            };
            auto u32 = [&](size_t o) -> uint32_t {
                return intel ? (u16(o) | u16(o + 2) << 16) : (u16(o) << 16 | u16(o + 2));
            };
            const uint64_t ifd = tiff + uint64_t{u32(tiff + 4)};
            if (ifd + 2 > ende)
                return false;
            const uint32_t anzahl = u16(static_cast<size_t>(ifd));
            for (uint32_t i = 0; i < anzahl; ++i) {
                const uint64_t e = ifd + 2 + uint64_t{i} * 12;
                if (e + 12 > ende)
                    return false;
                const size_t o = static_cast<size_t>(e);
                if (u16(o) == 0x0112 && u16(o + 2) == 3 && u32(o + 4) == 1) {  // SHORT, one value
                    if (u16(o + 8) == 1)
                        return false;
                    jpeg[o + 8] = intel ? 1 : 0;
                    jpeg[o + 9] = intel ? 0 : 1;
                    return true;
                }
            }
            return false;
        }
        pos = ende;
    }
    return false;
}

}  // namespace imaging
