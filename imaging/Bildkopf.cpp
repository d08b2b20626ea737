#include "imaging/Bildkopf.h"

#include <algorithm>
#include <cstring>

#include "platform/Zahlen.h"

namespace imaging {

namespace {

uint32_t gross32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t gross16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t klein32(const uint8_t* p)
{
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

Kopfmass kopfmass(uint32_t breite, uint32_t hoehe, int64_t pixelJeByte)
{
    return Kopfmass{{platform::Saettige32(breite), platform::Saettige32(hoehe)}, pixelJeByte};
}

// IFF ILBM or PBM: the BMHD chunk's width and height. A ByteRun1 packet of 2 bytes gives at most
// 128 bytes, 8 pixels a byte in one bit plane.
std::optional<Kopfmass> iff(std::span<const uint8_t> d)
{
    if (d.size() < 12 || std::memcmp(d.data(), "FORM", 4) != 0)
        return std::nullopt;
    for (size_t i = 12; i + 8 <= d.size();) {
        const uint32_t laenge = gross32(d.data() + i + 4);
        if (std::memcmp(d.data() + i, "BMHD", 4) == 0) {
            if (laenge < 4 || i + 12 > d.size())
                return std::nullopt;
            return kopfmass(gross16(d.data() + i + 8), gross16(d.data() + i + 10), 512);
        }
        i += 8 + uint64_t{laenge} + (laenge & 1);
    }
    return std::nullopt;
}

// MNG: the frame size of MHDR and the size of the first embedded picture (IHDR or JHDR), the
// larger of each. No bound on the packing: the picture may be JPEG.
std::optional<Kopfmass> mng(std::span<const uint8_t> d)
{
    static const uint8_t kSignatur[8] = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() < 8 || std::memcmp(d.data(), kSignatur, 8) != 0)
        return std::nullopt;
    uint32_t breite = 0, hoehe = 0;
    bool rahmen = false;
    for (size_t i = 8; i + 16 <= d.size();) {
        const uint32_t laenge = gross32(d.data() + i);
        const uint8_t* typ = d.data() + i + 4;
        const bool kopf = std::memcmp(typ, "IHDR", 4) == 0 || std::memcmp(typ, "JHDR", 4) == 0;
        if (std::memcmp(typ, "MHDR", 4) == 0 || kopf) {
            if (laenge < 8)
                return std::nullopt;
            breite = std::max(breite, gross32(d.data() + i + 8));
            hoehe = std::max(hoehe, gross32(d.data() + i + 12));
            rahmen = rahmen || !kopf;
            if (kopf)
                return rahmen ? std::optional<Kopfmass>(kopfmass(breite, hoehe, 0)) : std::nullopt;
        }
        i += 12 + uint64_t{laenge};
    }
    return std::nullopt;
}

// SGI: magic 474, then storage, bytes a channel, dimension, x, y and z size. A run-length
// packet of 2 bytes gives at most 127 samples.
std::optional<Kopfmass> sgi(std::span<const uint8_t> d)
{
    if (d.size() < 12 || gross16(d.data()) != 474)
        return std::nullopt;
    // A one-dimensional picture is one row, whatever its y size says; the larger is checked.
    return kopfmass(gross16(d.data() + 6), std::max<uint32_t>(1, gross16(d.data() + 8)), d[2] == 0 ? 1 : 64);
}

// DDS: "DDS ", the header size, flags, height and width. A DXT1 block of 8 bytes holds 16 pixels.
std::optional<Kopfmass> dds(std::span<const uint8_t> d)
{
    if (d.size() < 20 || std::memcmp(d.data(), "DDS ", 4) != 0)
        return std::nullopt;
    return kopfmass(klein32(d.data() + 16), klein32(d.data() + 12), 2);
}

// GIF: "GIF87a" or "GIF89a", then the logical screen's width and height. No bound on the
// packing: the screen may be far larger than its frames.
std::optional<Kopfmass> gif(std::span<const uint8_t> d)
{
    if (d.size() < 10 || (std::memcmp(d.data(), "GIF87a", 6) != 0 && std::memcmp(d.data(), "GIF89a", 6) != 0))
        return std::nullopt;
    return kopfmass(d[6] | (uint32_t{d[7]} << 8), d[8] | (uint32_t{d[9]} << 8), 0);
}

}  // namespace

std::optional<Kopfmass> LiesKopfmass(Kopfformat format, std::span<const uint8_t> anfang)
{
    switch (format) {
    case Kopfformat::Iff:
        return iff(anfang);
    case Kopfformat::Mng:
        return mng(anfang);
    case Kopfformat::Sgi:
        return sgi(anfang);
    case Kopfformat::Dds:
        return dds(anfang);
    case Kopfformat::Koala:
        return kopfmass(320, 200, 0);
    case Kopfformat::Gif:
        return gif(anfang);
    }
    return std::nullopt;
}

}  // namespace imaging
