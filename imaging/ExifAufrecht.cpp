/*
 * Finds the orientation tag in a JPEG's EXIF data and reads it or overwrites it in place.
 * exifBlock walks the segments up to the picture data and tries each APP1 block with
 * stelleImBlock, which returns the value's offset and byte order. Reading and setting both go
 * through this search, so they act on the same tag.
 */
#include "imaging/ExifAufrecht.h"

#include <algorithm>
#include <optional>

namespace imaging {

namespace exifaufrecht {

// Where the orientation tag's value lies in an APP1 block, and the block's byte order.
struct Stelle {
    size_t wert = 0;
    bool intel = false;
};

std::optional<Stelle> stelleImBlock(const uint8_t* b, size_t ende)
{
    static constexpr uint8_t kKennung[6] = {'E', 'x', 'i', 'f', 0, 0};
    // 6 bytes of identifier and 8 of TIFF header are the least the reads below need.
    if (ende < 14 || !std::equal(kKennung, kKennung + 6, b))
        return std::nullopt;
    const size_t tiff = 6;
    const bool intel = b[tiff] == 'I' && b[tiff + 1] == 'I';
    if (!intel && !(b[tiff] == 'M' && b[tiff + 1] == 'M'))
        return std::nullopt;
    auto u16 = [&](size_t o) -> uint32_t { return intel ? (b[o] | b[o + 1] << 8) : (b[o] << 8 | b[o + 1]); };
    auto u32 = [&](size_t o) -> uint32_t { return intel ? (u16(o) | u16(o + 2) << 16) : (u16(o) << 16 | u16(o + 2)); };
    // Offsets in the block count from the TIFF header, so a stored 8 means byte 14. The sum is
    // made in 64 bits, so a huge offset fails the check and does not wrap.
    const uint64_t ifd = tiff + uint64_t{u32(tiff + 4)};
    if (ifd + 2 > ende)
        return std::nullopt;
    const uint32_t anzahl = u16(static_cast<size_t>(ifd));
    for (uint32_t i = 0; i < anzahl; ++i) {
        const uint64_t e = ifd + 2 + uint64_t{i} * 12;
        if (e + 12 > ende)
            return std::nullopt;
        const size_t o = static_cast<size_t>(e);
        // A single SHORT lies in the entry itself, in the first 2 of its last 4 bytes, so the
        // entry's bounds check covers the value too.
        if (u16(o) == 0x0112 && u16(o + 2) == 3 && u32(o + 4) == 1)  // SHORT, one value
            return Stelle{o + 8, intel};
    }
    return std::nullopt;
}

int32_t wertAn(const uint8_t* b, const Stelle& s)
{
    const int32_t wert = s.intel ? (b[s.wert] | b[s.wert + 1] << 8) : (b[s.wert] << 8 | b[s.wert + 1]);
    return wert >= 1 && wert <= 8 ? wert : 1;
}

// The first APP1 block with EXIF data before the picture data: its start and end in the stream.
std::optional<std::pair<size_t, size_t>> exifBlock(std::span<const uint8_t> jpeg)
{
    // The markers before the picture data: SOI, then segments of FF xx and a 2-byte big-endian length.
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8)
        return std::nullopt;
    size_t pos = 2;
    while (pos + 4 <= jpeg.size() && jpeg[pos] == 0xFF) {
        const uint8_t marker = jpeg[pos + 1];
        if (marker == 0xDA || marker == 0xD9)
            return std::nullopt;  // picture data: no EXIF block before it
        // The length counts its own 2 bytes: 16 at position 2 gives data from 6 up to 20, which is
        // 14 bytes.
        const size_t laenge = size_t{jpeg[pos + 2]} << 8 | jpeg[pos + 3];
        if (laenge < 2 || pos + 2 + laenge > jpeg.size())
            return std::nullopt;
        const size_t daten = pos + 4, ende = pos + 2 + laenge;
        // An APP1 block without a usable orientation tag is passed over, and a later one can still
        // match.
        if (marker == 0xE1 && stelleImBlock(jpeg.data() + daten, ende - daten))
            return std::pair{daten, ende};
        pos = ende;
    }
    return std::nullopt;
}

}  // namespace exifaufrecht

int32_t ExifAusrichtungImBlock(const uint8_t* block, size_t laenge)
{
    const auto stelle = block ? exifaufrecht::stelleImBlock(block, laenge) : std::nullopt;
    return stelle ? exifaufrecht::wertAn(block, *stelle) : 1;
}

int32_t ExifAusrichtung(std::span<const uint8_t> jpeg)
{
    const auto block = exifaufrecht::exifBlock(jpeg);
    return block ? ExifAusrichtungImBlock(jpeg.data() + block->first, block->second - block->first) : 1;
}

bool SetzeExifAufrecht(std::span<uint8_t> jpeg)
{
    const auto block = exifaufrecht::exifBlock(jpeg);
    if (!block)
        return false;
    uint8_t* b = jpeg.data() + block->first;
    const auto stelle = exifaufrecht::stelleImBlock(b, block->second - block->first);
    if (!stelle)
        return false;
    // The raw value is compared, not wertAn's: a stored 0 or 9 reads as 1 there but is still
    // rewritten here.
    const int32_t roh = stelle->intel ? (b[stelle->wert] | b[stelle->wert + 1] << 8) : (b[stelle->wert] << 8 | b[stelle->wert + 1]);
    if (roh == 1)
        return false;
    // The 1 is written in the block's own byte order, and the stream's length stays the same.
    b[stelle->wert] = stelle->intel ? 1 : 0;
    b[stelle->wert + 1] = stelle->intel ? 0 : 1;
    return true;
}

}  // namespace imaging
