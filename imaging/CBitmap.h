#pragma once
// `CBitmap`: the drawing back end of the PCX and TGA readers. A reader hands in pixel rows
// (rows padded to 4 bytes, bottom-up unless the top-down flag is set; 1, 4 and 8 bits through
// the colour table last set here, 16 bits as 5-5-5 words)
// and the object keeps the bitmap made from them as its `CurrentBitmap`, in the screen's 32-bit
// format, until the next creation. Each reader owns one.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"

namespace imaging {

class CBitmap {
public:
    [[nodiscard]] const platform::HBitmap& CurrentBitmap() const { return mAktuell; }
    // Forgets the current bitmap, so that nothing from an earlier load can be drawn.
    void VergissBitmap() { mAktuell.reset(); }

    void SetMonoPalette();
    // Entries from red, green, blue triples (3 bytes an entry); False, with the entries before the
    // missing triple set, when the array is shorter than the table.
    bool SetPalette256(const std::vector<uint8_t>& tripel);
    bool SetPalette16(const std::vector<uint8_t>& tripel);

    // Make `CurrentBitmap` from the pixel array. An array shorter than the rows need, or a size the
    // bitmap layer refuses, makes no bitmap: `CurrentBitmap` is then empty and the result False.
    bool CreateBitmap1Bit(const std::vector<uint8_t>& pixel, int32_t breite, int32_t hoehe, int16_t obenZuerst = 0);
    bool CreateBitmap4Bit(const std::vector<uint8_t>& pixel, int32_t breite, int32_t hoehe, int16_t obenZuerst = 0);
    bool CreateBitmap8Bit(const std::vector<uint8_t>& pixel, int32_t breite, int32_t hoehe, int16_t obenZuerst = 0);
    bool CreateBitmap16Bit(const std::vector<uint8_t>& pixel, int32_t breite, int32_t hoehe, int16_t obenZuerst = 0);

    // Makes `bitmap`, which a reader filled itself, `CurrentBitmap`.
    void Uebernimm(platform::HBitmap bitmap) { mAktuell = std::move(bitmap); }

private:
    bool erzeuge(int bits, const std::vector<platform::RgbQuad>& farben, const std::vector<uint8_t>& pixel,
                 int32_t breite, int32_t hoehe, int16_t obenZuerst);

    platform::HBitmap mAktuell;
    std::vector<platform::RgbQuad> mFarben1 = std::vector<platform::RgbQuad>(2);
    std::vector<platform::RgbQuad> mFarben4 = std::vector<platform::RgbQuad>(16);
    std::vector<platform::RgbQuad> mFarben8 = std::vector<platform::RgbQuad>(256);
};

}  // namespace imaging
