/*
 * Compares the bytes a DDS header calls for with those that follow the header. Size and pixel
 * format are read from fixed little-endian offsets, and the format picks the formula. Input that
 * is not a recognised DDS passes as true, so a true result does not prove that the file is one.
 */
#include "imaging/DdsDaten.h"

#include <cstring>

namespace imaging {

namespace {

uint32_t klein32Von(const uint8_t* p)
{
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace

bool DdsDatenDa(const Kopfleser& lies, uint64_t groesse)
{
    constexpr uint64_t kKopf = 128;
    uint8_t k[kKopf];
    if (groesse < kKopf || !lies(0, k, sizeof k) || std::memcmp(k, "DDS ", 4) != 0)
        return true;
    // Height, width; the pixel format's flags, four characters and bits.
    const uint64_t hoehe = klein32Von(k + 12), breite = klein32Von(k + 16);
    const uint32_t flags = klein32Von(k + 80), bits = klein32Von(k + 88);
    // Partial blocks are dropped: 10 × 6 pixels give 2 × 1 blocks, so 16 bytes in DXT1.
    const uint64_t bloecke = (breite / 4) * (hoehe / 4);
    uint64_t bytes = 0;
    if (flags & 0x4) {  // four characters
        if (std::memcmp(k + 84, "DXT1", 4) == 0)
            bytes = 8 * bloecke;
        else if (std::memcmp(k + 84, "DXT3", 4) == 0 || std::memcmp(k + 84, "DXT5", 4) == 0)
            bytes = 16 * bloecke;
        else
            return true;
    } else if (flags & 0x40) {  // red, green, blue as they stand
        bytes = (breite / 4 * 4) * (hoehe / 4 * 4) * (bits / 8);
    } else {
        return true;
    }
    // Cannot wrap, as files shorter than the header have already returned.
    return bytes <= groesse - kKopf;
}

}  // namespace imaging
