// Colour fill, the bevelled frame and the button edge. The frame and the button scale the
// channels of the bands along the edges; inside values below 75 are lifted to 75 first.

#include <cmath>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// Scales one pixel's three channels by f (not 1): lifted to 75, multiplied, rounded, at most 255.
void skaliere(uint8_t* p, float f)
{
    // The lift comes before the product, so even black reacts: 0 with f = 1.5 becomes 75 × 1.5 =
    // 112.5, rounded to 112. Only the upper end is limited here, so callers must pass f >= 0.
    for (int k = 0; k < 3; ++k) {
        const double v = p[k] < 75 ? 75.0 : p[k];
        const double r = platform::RundeHalbGerade(v * f);
        p[k] = static_cast<uint8_t>(r > 255.0 ? 255.0 : r);
    }
}

// Turns a share of the band width into a profile index; 0.33 gives 6.6 and so step 7. The limits
// keep the index inside the 21 entries.
int32_t stufe(double anteil)
{
    const int32_t k = platform::Runde32(anteil * 20.0);
    return k < 0 ? 0 : (k > 20 ? 20 : k);
}

}  // namespace

void cDIBSection::effectFarbflaeche(int32_t Farbe)
{
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer())
        return;
    const platform::Rgb farbe = platform::ZerlegeFarbe(Farbe);
    dib::JedeZeile(bild.hoehe, [&](int32_t y) {
        uint8_t* p = bild.Zeile(y);
        for (int32_t c = 0; c < bild.breite; ++c, p += 3) {
            p[0] = farbe.blau;
            p[1] = farbe.gruen;
            p[2] = farbe.rot;
        }
    });
}

void cDIBSection::effectRahmen(int32_t BriWert, int32_t DrkWert, int32_t Breite, int32_t /*Typ*/,
                               int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    // The 21-step profile, outer edge last for row 0 and first for row 1.
    static constexpr float kProfil[21] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 9, 8, 6.5f, 5, 3, 0.01f, -1.5f, -3, -4, -5, -6, -7};
    // Row 0 of P serves the band at y = 0 and the right-hand one, row 1 the opposite two. Running
    // the profile backwards there makes one pair of edges dark where the other is bright.
    float P[2][21];
    for (int j = 0; j <= 20; ++j) {
        P[0][j] = kProfil[j];
        P[1][j] = kProfil[20 - j];
    }
    // A setting of 50 gives a strength of 1, 0 gives 0 and 100 gives 2. Positive profile entries
    // are scaled by the bright strength, negative ones by the dark; widening to 64 bits keeps the
    // subtraction from overflowing.
    const double hell = (int64_t{BriWert} - 50) / 50.0 + 1;
    const double dunkel = (int64_t{DrkWert} - 50) / 50.0 + 1;
    for (auto& reihe : P)
        for (int j = 1; j <= 20; ++j)
            reihe[j] = static_cast<float>(reihe[j] * (reihe[j] < 0 ? dunkel : hell));

    const int32_t W = bild.breite, H = bild.hoehe;
    float w = static_cast<float>(Breite);
    // The band distances are divided by w, so a width of 0 counts as 1. A negative width meets
    // none of the band conditions and leaves the picture as it is.
    if (w == 0)
        w = 1;
    // Last column and row before the far bands: W = 100 and w = 10 give R = 89, so columns 90 … 99
    // belong to the band.
    const float R = static_cast<float>((W - 1) - static_cast<double>(w));
    const float T = static_cast<float>((H - 1) - static_cast<double>(w));
    // Profile entries are tenths around 1: 10 doubles a channel, −7 leaves 0.3 of it.
    auto faktor = [&](int r, int32_t k) { return static_cast<float>(P[r][k] / 10.0 + 1); };

    // The frame reports no step: its progress is set after each row, and that is all.
    dib::JedeZeile(
        H,
        [&](int32_t y) {
            float F = 1;
            if (y < w) {
                F = faktor(0, stufe(std::fabs(w - static_cast<double>(y)) / w));
                if (F < 0)
                    F = 0;
                // A factor of exactly 1 would skip skaliere below; this tiny excess still sends
                // the row through it, so that dark channels are lifted to 75.
                if (F == 1)
                    F = 1.00001f;
            }
            // Tested second, so this band wins where the two overlap in a low picture.
            if (y > T) {
                F = faktor(1, stufe(std::fabs(y - static_cast<double>(T)) / w));
                if (F == 1)
                    F = 1.00001f;
            }
            uint8_t* p = bild.Zeile(y);
            for (int32_t c = 0; c < W; ++c, p += 3) {
                float f = F;
                // The side band replaces the row's factor only where the pixel is nearer to the
                // left edge than to either horizontal edge, which cuts the corners diagonally.
                // With w = 10 and H = 100, row 3 gives columns 0 … 2 to the side.
                if (c < w && c < H - 1 - y && c < y)
                    f = faktor(1, stufe(std::fabs(c - static_cast<double>(w)) / w));
                // The same cut on the right, except that a pixel equally far from the right edge
                // and from row H − 1 goes to the right band.
                if (c > R && W - 1 - c < y && c - static_cast<double>(R) >= y - static_cast<double>(T))
                    f = faktor(0, stufe(std::fabs(c - static_cast<double>(R)) / w));
                // Strong dark settings push the factor below 0 (an entry of −14 gives −0.4), which
                // skaliere could not store in a byte.
                if (f < 0)
                    f = 0;
                if (f != 1)
                    skaliere(p, f);
            }
        },
        [&](int32_t y) { pProgress = dib::Anteil(y, H); });
    pProgress = 100;
}

// Uses the bands and corner cuts of effectRahmen, but the factor changes linearly with the
// distance from the band's inner border instead of following a profile.
void cDIBSection::effectButtonize(int32_t BriWert, int32_t DrkWert, int32_t Breite, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    const int32_t W = bild.breite, H = bild.hoehe;
    const float w = static_cast<float>(Breite);
    // With no band width there is no band (and the slopes would divide by zero).
    const bool baender = w > 0;
    // At the outermost pixel the distance equals w and cancels out: the bright edges reach 1 +
    // BriWert / 6, the dark ones 1 − DrkWert / 10. So DrkWert = 5 halves the channels there, and
    // 10 or more turns them black.
    const float a = baender ? static_cast<float>((BriWert / 2.0) / w) : 0.0f;
    const float d = baender ? static_cast<float>((DrkWert / 10.0) / w) : 0.0f;
    const float R = static_cast<float>((W - 1) - static_cast<double>(w));
    const float T = static_cast<float>((H - 1) - static_cast<double>(w));

    dib::JedeZeile(
        H,
        [&](int32_t y) {
            // Returning per row, not from the method, keeps the progress reports running when
            // there is nothing to paint.
            if (!baender)
                return;
            float F = 1;
            if (y < w) {
                F = static_cast<float>(1 - std::fabs(w - static_cast<double>(y)) * d);
                if (F < 0)
                    F = 0;
            }
            if (y > T)
                F = static_cast<float>(std::fabs(y - static_cast<double>(T)) * a / 3 + 1);
            uint8_t* p = bild.Zeile(y);
            for (int32_t c = 0; c < W; ++c, p += 3) {
                float f = F;
                if (c < w && c < H - 1 - y && c < y)
                    f = static_cast<float>(std::fabs(c - static_cast<double>(w)) * a / 3 + 1);
                if (c > R && W - 1 - c < y && c - static_cast<double>(R) >= y - static_cast<double>(T))
                    f = static_cast<float>(1 - std::fabs(c - static_cast<double>(R)) * d);
                // Catches a negative factor from either slope before skaliere, which limits
                // upwards only.
                if (f < 0)
                    f = 0;
                if (f != 1)
                    skaliere(p, f);
            }
        },
        [&](int32_t y) { dib::Melde(pProgress, dib::Anteil(y, H)); });
    dib::Melde(pProgress, 100);
}

}  // namespace imaging
