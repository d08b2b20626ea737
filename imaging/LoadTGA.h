#pragma once
// `LoadTGA`: reads a TGA file of 8 (colour-mapped, or grey without a map), 16, 24 or 32 bits a
// pixel, plain or run-length encoded (types 9, 10 and 11), bottom row first unless descriptor bit
// 5 is set, and makes its own bitmap (`CBitmap`) from it, never one shared with another load, which
// would show an earlier file's picture for one that fails. Every size, offset and palette index is
// checked before anything is allocated for the pixels: a foreign, damaged or truncated file, or one
// without a decoder (Huffman types 32 and 33: no decoder for Huffman data exists; colour-mapped
// pixels other than 8 bits), leaves no bitmap, gives no picture and names the reason in `Fehler`.
// Type 11 is grey in run-length packets, decoded as such (read as plain pixels it is noise).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "imaging/Bitmapleser.h"
#include "imaging/Leserhilfen.h"
#include "platform/Picture.h"

namespace imaging {

class LoadTGA : public Bitmapleser {
public:
    // The load operation `LoadTGA`: the decoded picture, or nullptr (see above).
    platform::PicturePtr LoadFile(const std::string& pfad);
    platform::PicturePtr LoadBytes(const std::vector<uint8_t>& datei);

    [[nodiscard]] bool Compressed() const { return mKopf[2] == 9 || mKopf[2] == 10; }
    [[nodiscard]] int16_t Bpp() const { return mKopf[16]; }
    [[nodiscard]] bool IsTGA() const;

    // Run-length packets into `ausgabeBytes` bytes; a packet is cut where the output ends. False
    // when the data end before the output is full (a run without its value, a raw packet short
    // of its pixels, or too few packets).
    static bool DecodeRLE(std::span<const uint8_t> daten, size_t pixelBytes, size_t ausgabeBytes,
                          std::vector<uint8_t>& aus);

private:
    leser::Bildlesefehler dekodiere(const std::vector<uint8_t>& datei);
    // The pixels of `s` bytes (24 or 32 bits), plain or run-length packets, into the 32-bit bitmap
    // of the picture's size, top row first; false when the data end before the picture.
    bool inBitmap(std::span<const uint8_t> daten, bool rle, size_t s, platform::Bitmap& ziel, bool obenZuerst) const;
    std::array<uint8_t, 18> mKopf{};
};

}  // namespace imaging
