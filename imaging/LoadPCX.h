#pragma once
// `LoadPCX`: reads a PCX file (1 bit in 1 plane, 1 bit in 4 planes, 4 bits in 1 plane, 8 bits in
// 1 plane with the palette at the end of the file or a grey ramp, 8 bits in 3 planes; plain or
// run-length encoded) and makes the bitmap module's current bitmap from it (`CBitmap`), which
// `DrawPCX` stretches into a picture box. Every size and offset is checked: a damaged or foreign
// file, or a depth without a decoder, leaves no current bitmap and gives no picture. One object
// serves one load at a time; the bitmap belongs to the bitmap module.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "platform/PictureBox.h"

namespace imaging {

class LoadPCX {
public:
    // The load operation `LoadPCX`: reads the file and decodes it. Returns the decoded picture
    // (the header's width and height), or nullptr when the file is missing, no decoder fits or
    // decoding fails.
    platform::PicturePtr LoadFile(const std::string& pfad);
    // The same over the bytes of a file.
    platform::PicturePtr LoadBytes(const std::vector<uint8_t>& datei);

    [[nodiscard]] int16_t ScaleMode() const { return mScaleMode; }
    void SetScaleMode(int16_t wert) { mScaleMode = wert > 0 ? int16_t{1} : wert; }
    [[nodiscard]] int32_t PCXWidth() const;
    [[nodiscard]] int32_t PCXHeight() const;
    [[nodiscard]] bool Compressed() const { return mKopf[2] == 1; }
    [[nodiscard]] int16_t Bpp() const { return mKopf[3]; }
    [[nodiscard]] bool IsPCX() const;
    bool Autoscale = true;
    void DrawPCX(platform::PictureBox& box) const;

    // The decoding steps, open for tests.
    static std::vector<uint8_t> DecodeRLE(const std::vector<uint8_t>& daten, size_t dateiBytes, size_t genug);
    static int32_t RoundUpToFour(int32_t n);
    static std::array<uint8_t, 4> CombinePlanes(uint8_t p0, uint8_t p1, uint8_t p2, uint8_t p3);
    static std::vector<uint8_t> PlanesToPacked(const std::vector<uint8_t>& daten, int32_t bytesProZeile, int32_t w4,
                                               int32_t hoehe);

private:
    bool dekodiere(const std::vector<uint8_t>& datei);
    std::array<uint8_t, 128> mKopf{};
    int32_t mBreite = 0, mHoehe = 0;
    int32_t mBreiteTwips = 0, mHoeheTwips = 0;
    int32_t mBytesProScanzeile = 0;
    int16_t mScaleMode = 1;
};

}  // namespace imaging
