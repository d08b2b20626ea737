#include "imaging/CBitmap.h"

#include <cmath>
#include <tuple>

#include "platform/Bildschirm.h"
#include "platform/Geraetekontext.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace cbitmap {

bool setzePalette(std::vector<platform::RgbQuad>& tabelle, const std::vector<uint8_t>& tripel)
{
    for (size_t i = 0; i < tabelle.size(); ++i) {
        if (3 * i + 2 >= tripel.size())
            return false;
        tabelle[i] = platform::RgbQuad{tripel[3 * i + 2], tripel[3 * i + 1], tripel[3 * i], 0};
    }
    return true;
}

int32_t ganzeTwips(float twips)
{
    return static_cast<int32_t>(platform::RundeHalbGerade(twips));
}

}  // namespace cbitmap

bool CBitmap::erzeuge(int bits, const std::vector<platform::RgbQuad>& farben, const std::vector<uint8_t>& pixel,
                      int32_t breite, int32_t hoehe, int16_t obenZuerst)
{
    platform::BitmapInfo info;
    info.kopf.biWidth = breite;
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

bool CBitmap::CreateBitmap32Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(32, {}, p, b, h, o);
}

std::pair<int32_t, int32_t> CBitmap::PixelsToTwips(int32_t w, int32_t h)
{
    const int64_t tx = cbitmap::ganzeTwips(platform::Screen().TwipsPerPixelX);
    const int64_t ty = cbitmap::ganzeTwips(platform::Screen().TwipsPerPixelY);
    return {platform::Saettige32(w * tx), platform::Saettige32(h * ty)};
}

std::pair<int32_t, int32_t> CBitmap::TwipsToPixels(int32_t w, int32_t h)
{
    const double tx = cbitmap::ganzeTwips(platform::Screen().TwipsPerPixelX);
    const double ty = cbitmap::ganzeTwips(platform::Screen().TwipsPerPixelY);
    return {platform::Runde32(w / tx), platform::Runde32(h / ty)};
}

void CBitmap::DrawBitmapToBox(int32_t breite, int32_t hoehe, platform::PictureBox& box, bool autoscale) const
{
    box.Cls();
    const int16_t alterModus = box.ScaleMode();
    box.SetScaleMode(platform::kSkalaPixel);
    if (autoscale) {
        const auto [x, y] = PixelsToTwips(breite, hoehe);
        box.SetHeight(static_cast<float>(y));
        box.SetWidth(static_cast<float>(x));
    }
    int32_t zielBreite = 0, zielHoehe = 0;
    if (box.Height() != box.ScaleHeight()) {
        std::tie(zielBreite, zielHoehe) = TwipsToPixels(platform::Runde32(box.Width()), platform::Runde32(box.Height()));
        box.SetHeight(box.Height() + (box.Height() - box.ScaleHeight()));
        box.SetWidth(box.Width() + (box.Width() - box.ScaleWidth()));
    } else {
        box.SetScaleMode(platform::kSkalaPixel);
        zielHoehe = platform::Runde32(box.ScaleHeight());
        zielBreite = platform::Runde32(box.ScaleWidth());
    }
    if (const platform::HBitmap& bitmap = CurrentBitmap()) {
        auto speicher = platform::ErzeugeKompatiblenDC(box.hdc());
        speicher->Waehle(bitmap);
        platform::StretchBlt(box.hdc(), 0, 0, zielBreite, zielHoehe, speicher.get(), 0, 0, breite, hoehe,
                             platform::SRCCOPY);
    }
    box.SetScaleMode(alterModus);
}

}  // namespace imaging
