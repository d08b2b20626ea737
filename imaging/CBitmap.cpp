#include "imaging/CBitmap.h"

#include <cmath>
#include <tuple>

#include "platform/Bildschirm.h"
#include "platform/Geraetekontext.h"
#include "platform/Zahlen.h"

namespace imaging::CBitmap {

namespace {

struct Zustand {
    platform::HBitmap aktuell;
    std::vector<platform::RgbQuad> farben1 = std::vector<platform::RgbQuad>(2);
    std::vector<platform::RgbQuad> farben4 = std::vector<platform::RgbQuad>(16);
    std::vector<platform::RgbQuad> farben8 = std::vector<platform::RgbQuad>(256);
};

Zustand& zustand()
{
    static Zustand z;
    return z;
}

bool setzePalette(std::vector<platform::RgbQuad>& tabelle, const std::vector<uint8_t>& tripel)
{
    for (size_t i = 0; i < tabelle.size(); ++i) {
        if (3 * i + 2 >= tripel.size())
            return false;
        tabelle[i] = platform::RgbQuad{tripel[3 * i + 2], tripel[3 * i + 1], tripel[3 * i], 0};
    }
    return true;
}

bool erzeuge(int bits, const std::vector<platform::RgbQuad>& farben, const std::vector<uint8_t>& pixel,
             int32_t breite, int32_t hoehe, int16_t obenZuerst)
{
    platform::BitmapInfo info;
    info.kopf.biWidth = breite;
    info.kopf.biHeight = obenZuerst != 0 ? -hoehe : hoehe;
    info.kopf.biBitCount = static_cast<uint16_t>(bits);
    info.farben = farben;
    zustand().aktuell = platform::CreateDIBitmap(platform::Bildschirm(), info, true, pixel.data(), pixel.size());
    return zustand().aktuell != nullptr;
}

int32_t ganzeTwips(float twips)
{
    return static_cast<int32_t>(platform::RundeHalbGerade(twips));
}

}  // namespace

const platform::HBitmap& CurrentBitmap()
{
    return zustand().aktuell;
}

void VergissBitmap()
{
    zustand().aktuell.reset();
}

void Zuruecksetzen()
{
    zustand() = Zustand();
}

void SetMonoPalette()
{
    zustand().farben1 = {platform::RgbQuad{0, 0, 0, 0}, platform::RgbQuad{255, 255, 255, 0}};
}

bool SetPalette256(const std::vector<uint8_t>& tripel)
{
    return setzePalette(zustand().farben8, tripel);
}

bool SetPalette16(const std::vector<uint8_t>& tripel)
{
    return setzePalette(zustand().farben4, tripel);
}

bool CreateBitmap1Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(1, zustand().farben1, p, b, h, o);
}

bool CreateBitmap4Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(4, zustand().farben4, p, b, h, o);
}

bool CreateBitmap8Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(8, zustand().farben8, p, b, h, o);
}

bool CreateBitmap16Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(16, {}, p, b, h, o);
}

bool CreateBitmap32Bit(const std::vector<uint8_t>& p, int32_t b, int32_t h, int16_t o)
{
    return erzeuge(32, {}, p, b, h, o);
}

std::pair<int32_t, int32_t> PixelsToTwips(int32_t w, int32_t h)
{
    const int64_t tx = ganzeTwips(platform::Screen().TwipsPerPixelX);
    const int64_t ty = ganzeTwips(platform::Screen().TwipsPerPixelY);
    return {platform::Saettige32(w * tx), platform::Saettige32(h * ty)};
}

std::pair<int32_t, int32_t> TwipsToPixels(int32_t w, int32_t h)
{
    const double tx = ganzeTwips(platform::Screen().TwipsPerPixelX);
    const double ty = ganzeTwips(platform::Screen().TwipsPerPixelY);
    return {platform::Runde32(w / tx), platform::Runde32(h / ty)};
}

void DrawBitmapToBox(int32_t breite, int32_t hoehe, platform::PictureBox& box, bool autoscale)
{
    box.Cls();
    const int16_t alterModus = box.ScaleMode();
    box.SetScaleMode(3);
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
        box.SetScaleMode(3);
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

}  // namespace imaging::CBitmap
