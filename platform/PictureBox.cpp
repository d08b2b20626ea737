/*
 * Keeps a picture box's persistent 32-bit surface selected in `mDC` and paints the background
 * colour and then the picture onto it. Outer sizes go through `innenPixel` to `passeFlaecheAn`,
 * which replaces the surface only when its pixel size changes and carries the old drawing over.
 * `SetPicture`, `Cls` and `SetBackColor` end in `maleHintergrund`, which overwrites what was drawn
 * through `hdc`. The constructor must create the surface first, because painting, `Image` and the
 * scale sizes dereference it unchecked.
 */
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Bildschirm.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Zahlen.h"

namespace platform {

namespace {

// Icons are drawn through their mask: a set mask bit keeps the background.
void zeichneIcon(Bitmap& ziel, const Picture& icon)
{
    // Only the area common to both is drawn, unscaled from the top left corner, so a larger icon
    // is cut off.
    const int32_t b = std::min(ziel.Breite(), icon.Breite());
    const int32_t h = std::min(ziel.Hoehe(), icon.Hoehe());
    const DibAnsicht z = ziel.Ansicht();
    const DibAnsicht q = icon.bitmap->Ansicht();
    const DibAnsicht m = icon.maske->Ansicht();
    std::vector<RgbQuad> farben(static_cast<size_t>(b)), maske(static_cast<size_t>(b));
    for (int32_t y = 0; y < h; ++y) {
        LeseZeile(q, y, 0, b, farben.data());
        LeseZeile(m, y, 0, b, maske.data());
        uint8_t* zeile = z.Zeile(y);
        for (int32_t x = 0; x < b; ++x) {
            // The mask row is read as colours like the picture row, so a set bit shows up as a red
            // value other than 0.
            if (maske[static_cast<size_t>(x)].rot != 0)
                continue;
            // The target must have 4 bytes a pixel; its fourth byte is left as it was.
            uint8_t* p = zeile + 4 * static_cast<size_t>(x);
            p[0] = farben[static_cast<size_t>(x)].blau;
            p[1] = farben[static_cast<size_t>(x)].gruen;
            p[2] = farben[static_cast<size_t>(x)].rot;
        }
    }
}

}  // namespace

// `mEinheiten` and `mRand` are declared before the sizes and so are ready when these are computed.
// With 100 pixels, a border of 2 and 15 units a pixel, the width is (100 + 4) * 15 = 1560. A
// factor of 0 or less becomes 1, since `innenPixel` divides by it.
PictureBox::PictureBox(int32_t breitePixel, int32_t hoehePixel, float einheitenProPixel, int32_t randPixel)
    : mEinheiten(einheitenProPixel > 0 ? einheitenProPixel : 1.0f), mRand(std::max(0, randPixel)),
      mWidth(static_cast<float>(breitePixel + 2 * mRand) * mEinheiten),
      mHeight(static_cast<float>(hoehePixel + 2 * mRand) * mEinheiten)
{
    passeFlaecheAn();
    maleHintergrund();
}

int32_t PictureBox::innenPixel(float aussen) const
{
    // Reverses the constructor's sum: 1560 / 15 = 104, less 2 * 2 for the border, gives 100. The
    // limits are applied before the conversion to an integer, so a width too small for its border
    // still gives 1 pixel and a huge one gives 32767.
    const double pixel = RundeHalbGerade(static_cast<double>(aussen) / mEinheiten) - 2.0 * mRand;
    return static_cast<int32_t>(std::clamp(pixel, 1.0, static_cast<double>(kGroessteSeite)));
}

void PictureBox::passeFlaecheAn()
{
    const int32_t b = innenPixel(mWidth);
    const int32_t h = innenPixel(mHeight);
    const HBitmap& alt = mDC.Gewaehlt();
    if (alt && alt->Breite() == b && alt->Hoehe() == h)
        return;
    // The new surface is made before the old one is let go, so when memory runs out the old one
    // stays selected.
    HBitmap neu = Bitmap::Erzeuge(b, h, 32);
    if (!neu)
        throw Laufzeitfehler(7, "Out of memory");
    // Skipped when there is no earlier surface; the constructor then paints the whole area itself.
    if (alt) {
        // The drawing keeps its place; new area shows the background colour.
        std::vector<RgbQuad> zeile(static_cast<size_t>(b), RgbQuad{static_cast<uint8_t>(mBackColor >> 16),
                                                                   static_cast<uint8_t>(mBackColor >> 8),
                                                                   static_cast<uint8_t>(mBackColor), 0});
        const DibAnsicht z = neu->Ansicht();
        for (int32_t y = 0; y < h; ++y) {
            uint8_t* p = z.Zeile(y);
            for (const RgbQuad& f : zeile) {
                p[0] = f.blau, p[1] = f.gruen, p[2] = f.rot;
                p += 4;
            }
        }
        // Copies only the overlap: from 100 x 50 to 120 x 40 pixels, that is 100 x 40.
        KopiereRechteck(z, 0, 0, alt->Ansicht(), 0, 0, std::min(b, alt->Breite()), std::min(h, alt->Hoehe()), false);
    }
    mDC.Waehle(std::move(neu));
}

void PictureBox::maleHintergrund()
{
    Bitmap& flaeche = *mDC.Gewaehlt();
    const DibAnsicht z = flaeche.Ansicht();
    // `mBackColor` has red in the low byte while the pixels are stored blue first: 0x00FF8000
    // gives b = 255, g = 128, r = 0.
    const uint8_t b = static_cast<uint8_t>(mBackColor >> 16), g = static_cast<uint8_t>(mBackColor >> 8),
                  r = static_cast<uint8_t>(mBackColor);
    for (int32_t y = 0; y < z.hoehe; ++y) {
        uint8_t* p = z.Zeile(y);
        for (int32_t x = 0; x < z.breite; ++x, p += 4)
            p[0] = b, p[1] = g, p[2] = r, p[3] = 0;
    }
    if (!mPicture || !mPicture->bitmap)
        return;
    // An icon without a mask falls through to the plain copy below.
    if (mPicture->art == Picture::Art::Icon && mPicture->maske) {
        zeichneIcon(flaeche, *mPicture);
        return;
    }
    const int32_t breite = std::min(flaeche.Breite(), mPicture->Breite());
    const int32_t hoehe = std::min(flaeche.Hoehe(), mPicture->Hoehe());
    KopiereRechteck(z, 0, 0, mPicture->bitmap->Ansicht(), 0, 0, breite, hoehe, false);
}

void PictureBox::SetPicture(PicturePtr picture)
{
    // Checked before anything changes, so a refused picture leaves the old one, the size and the
    // surface as they were.
    if (picture && (picture->Breite() > kGroessteSeite || picture->Hoehe() > kGroessteSeite))
        throw Laufzeitfehler(481, "Invalid picture");
    mPicture = std::move(picture);
    // The picture's size plus the border on both sides becomes the outer size: 640 pixels, border
    // 1 and 15 units give 9630, which `innenPixel` turns back into 640. Setting nullptr leaves the
    // size alone.
    if (AutoSize && mPicture && mPicture->bitmap) {
        mWidth = static_cast<float>(mPicture->Breite() + 2 * mRand) * mEinheiten;
        mHeight = static_cast<float>(mPicture->Hoehe() + 2 * mRand) * mEinheiten;
        passeFlaecheAn();
    }
    maleHintergrund();
}

PicturePtr PictureBox::Image() const
{
    const Bitmap& flaeche = *mDC.Gewaehlt();
    HBitmap kopie = Bitmap::Erzeuge(flaeche.Breite(), flaeche.Hoehe(), 32);
    if (!kopie)
        throw Laufzeitfehler(7, "Out of memory");
    // Size and depth are the same on both sides, so the bytes can be copied in one piece. Later
    // drawing on the box does not reach the copy.
    std::copy_n(flaeche.Daten(), flaeche.Groesse(), kopie->Daten());
    auto bild = std::make_shared<platform::Picture>();
    bild->art = Picture::Art::Bitmap;
    bild->bitmap = std::move(kopie);
    return bild;
}

void PictureBox::Cls()
{
    maleHintergrund();
}

void PictureBox::SetBackColor(uint32_t farbe)
{
    // The top byte is dropped: 0xFF0000FF is kept as 0x000000FF, pure red.
    mBackColor = farbe & 0x00FFFFFF;
    maleHintergrund();
}

void PictureBox::SetWidth(float wert)
{
    // The value is kept as given, even where the surface is rounded or limited: without a border,
    // 1000 at 15 units a pixel makes 67 pixels, yet `Width` still returns 1000.
    mWidth = wert;
    passeFlaecheAn();
}

void PictureBox::SetHeight(float wert)
{
    mHeight = wert;
    passeFlaecheAn();
}

float PictureBox::ScaleWidth() const
{
    // Starts from the surface's real pixels, not from `mWidth`, so the border is left out and
    // rounding is included.
    const float pixel = static_cast<float>(mDC.Gewaehlt()->Breite());
    return pixel * EinheitenJePixelX(mScaleMode);
}

float PictureBox::ScaleHeight() const
{
    const float pixel = static_cast<float>(mDC.Gewaehlt()->Hoehe());
    return pixel * EinheitenJePixelY(mScaleMode);
}

}  // namespace platform
