/*
 * Turns pixel rows and colour tables into bitmaps. The palette setters fill one table per depth,
 * and the creation methods hand the pixels with the matching table (none at 16 bits) to `erzeuge`.
 * The table is copied at creation, so a palette has to be set before the bitmap that uses it.
 */
#include "imaging/CBitmap.h"

#include "platform/Bildschirm.h"
#include "platform/Geraetekontext.h"

namespace imaging {

namespace cbitmap {

bool setzePalette(std::vector<platform::RgbQuad>& tabelle, const std::vector<uint8_t>& tripel)
{
    for (size_t i = 0; i < tabelle.size(); ++i) {
        // Tests the last byte of the triple before reading it: entry 255 needs bytes 765 to 767,
        // so a 256-entry table takes 768 bytes.
        if (3 * i + 2 >= tripel.size())
            return false;
        // `RgbQuad` starts with blue, so the triple goes in reversed.
        tabelle[i] = platform::RgbQuad{tripel[3 * i + 2], tripel[3 * i + 1], tripel[3 * i], 0};
    }
    return true;
}

}  // namespace cbitmap

bool CBitmap::erzeuge(int bits, const std::vector<platform::RgbQuad>& farben, const std::vector<uint8_t>& pixel,
                      int32_t breite, int32_t hoehe, int16_t obenZuerst)
{
    platform::BitmapInfo info;
    info.kopf.biWidth = breite;
    // A negative height marks top-down rows in a DIB header: 200 becomes -200.
    info.kopf.biHeight = obenZuerst != 0 ? -hoehe : hoehe;
    info.kopf.biBitCount = static_cast<uint16_t>(bits);
    info.farben = farben;
    mAktuell = platform::CreateDIBitmap(platform::Bildschirm(), info, true, pixel.data(), pixel.size());
    return mAktuell != nullptr;
}

void CBitmap::SetMonoPalette()
{
    mFarben1 = {platform::RgbQuad{0, 0, 0, 0}, platform::RgbQuad{255, 255, 255, 0}};
}

bool CBitmap::SetPalette256(const std::vector<uint8_t>& tripel)
{
    return cbitmap::setzePalette(mFarben8, tripel);
}

bool CBitmap::SetPalette16(const std::vector<uint8_t>& tripel)
{
    return cbitmap::setzePalette(mFarben4, tripel);
}

bool CBitmap::CreateBitmap1Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(1, mFarben1, p, b, h, o);
}

bool CBitmap::CreateBitmap4Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(4, mFarben4, p, b, h, o);
}

bool CBitmap::CreateBitmap8Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(8, mFarben8, p, b, h, o);
}

bool CBitmap::CreateBitmap16Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(16, {}, p, b, h, o);
}

}  // namespace imaging
