#pragma once
// `LoadTGA`: reads a TGA file of 8 (colour-mapped, or grey without a map), 16, 24 or 32 bits a
// pixel, plain or run-length encoded (types 9 and 10), bottom row first unless descriptor bit 5
// is set, and makes the bitmap module's current bitmap from it (`CBitmap`), which `DrawTGA`
// stretches into a picture box. Every size, offset and palette index is checked: a damaged or
// foreign file, or a depth without a decoder, leaves no current bitmap and gives no picture.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "platform/PictureBox.h"

namespace imaging {

class LoadTGA {
public:
    // The load operation `LoadTGA`: the decoded picture, or nullptr (see above).
    platform::PicturePtr LoadFile(const std::string& pfad);
    platform::PicturePtr LoadBytes(const std::vector<uint8_t>& datei);
    void DrawTGA(platform::PictureBox& box) const;

    [[nodiscard]] int32_t TGAWidth() const;
    [[nodiscard]] int32_t TGAHeight() const;
    [[nodiscard]] bool Compressed() const { return mKopf[2] == 9 || mKopf[2] == 10; }
    [[nodiscard]] int16_t Bpp() const { return mKopf[16]; }
    [[nodiscard]] bool IsTGA() const;
    [[nodiscard]] int16_t ScaleMode() const { return mScaleMode; }
    void SetScaleMode(int16_t wert) { mScaleMode = wert > 0 ? int16_t{1} : wert; }
    bool Autoscale = true;

    // Run-length packets into `ausgabeBytes` bytes (zero-filled); a run whose value, or a raw
    // packet whose first pixel, lies beyond the data ends the decoding with False.
    static bool DecodeRLE(const std::vector<uint8_t>& daten, size_t pixelBytes, size_t ausgabeBytes,
                          std::vector<uint8_t>& aus);

private:
    bool dekodiere(const std::vector<uint8_t>& datei);
    std::array<uint8_t, 18> mKopf{};
    int32_t mBreite = 0, mHoehe = 0;
    int32_t mBreiteTwips = 0, mHoeheTwips = 0;
    int16_t mScaleMode = 1;
};

}  // namespace imaging
