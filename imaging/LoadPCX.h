#pragma once
// `LoadPCX`: reads a PCX file (1 bit in 1 plane, 1 bit in 4 planes, 4 bits in 1 plane, 8 bits in 1
// plane with the palette at the end of the file or a grey ramp, 8 bits in 3 planes; plain or
// run-length encoded) and makes its own bitmap (`CBitmap`) from it, never one shared with another
// load, which would show an earlier file's picture for one that fails. Every size is checked
// against the pixel limit and the bytes of the file before anything is allocated for the pixels: a
// foreign, damaged or truncated file, or a depth without a decoder, leaves no bitmap, gives no
// picture and names the reason in `Fehler`. The lines are decoded one after another into the
// bitmap's rows, of each only what the picture shows kept and its padding passed over as it is
// decoded; the stop put up for the thread (`platform::Lesehalt`) is looked at for each row. One
// object serves one load at a time.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "imaging/Bitmapleser.h"
#include "imaging/Leserhilfen.h"
#include "platform/Picture.h"

namespace imaging {

class LoadPCX : public Bitmapleser {
public:
    // The load operation `LoadPCX`: reads the file and decodes it. Returns the decoded picture
    // (the header's width and height), or nullptr when the file is missing, no decoder fits or
    // decoding fails.
    platform::PicturePtr LoadFile(const std::string& pfad);
    // The same over the bytes of a file.
    platform::PicturePtr LoadBytes(const std::vector<uint8_t>& datei);

    [[nodiscard]] bool Compressed() const { return mKopf[2] == 1; }
    [[nodiscard]] int16_t Bpp() const { return mKopf[3]; }
    [[nodiscard]] bool IsPCX() const;

    // The decoding steps, open for tests.
    static int32_t RoundUpToFour(int32_t n);
    static std::array<uint8_t, 4> CombinePlanes(uint8_t p0, uint8_t p1, uint8_t p2, uint8_t p3);

private:
    leser::Bildlesefehler dekodiere(const std::vector<uint8_t>& datei);
    // A picture of three 8-bit planes, decoded row by row from the data after the header straight
    // into the picture's 32-bit bitmap.
    leser::Bildlesefehler farbenInBitmap(std::span<const uint8_t> daten);
    // The other kinds, decoded line by line into the rows of their bitmap of `bitmapBreite` pixels
    // at `bits` a pixel (`zeilen`).
    leser::Bildlesefehler inZeilen(std::span<const uint8_t> daten, int32_t bitmapBreite, int bits,
                                   std::vector<uint8_t>& zeilen);
    std::array<uint8_t, 128> mKopf{};
    int32_t mBytesProScanzeile = 0;
};

}  // namespace imaging
