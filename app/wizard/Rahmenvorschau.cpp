/*
 * Paints a sample landscape and draws it inside the frame the user is designing. The sample is
 * made once by the caller and passed in again for every drawing, while the result goes into a
 * section of the same size.
 */
#include "app/wizard/Rahmenvorschau.h"

#include <algorithm>
#include <cmath>

#include "imaging/BildDurchDib.h"

namespace assistent {

void ErzeugeMusterbild(imaging::cDIBSection& muster)
{
    constexpr int32_t w = 197;
    constexpr int32_t h = 205;
    if (!muster.CreateForOverwrite(w, h))
        return;
    const int32_t zeile = muster.BytesPerScanLine();
    uint8_t* pixel = muster.m_lPtr();
    // 205 * 9 / 20 gives row 92.
    const int32_t horizont = h * 9 / 20;  // a little above the middle: the lake preview mirrors the upper half
    for (int32_t y = 0; y < h; ++y) {  // y from the top
        uint8_t* z = pixel + static_cast<ptrdiff_t>(h - 1 - y) * zeile;
        for (int32_t x = 0; x < w; ++x) {
            uint8_t b, g, r;
            const double dx = x - 140.0, dy = y - 45.0;
            if (dx * dx + dy * dy < 22.0 * 22.0) {
                b = 60; g = 220; r = 255;  // the sun
            } else if (y < horizont - static_cast<int32_t>(14.0 * std::sin(x / 23.0))) {
                // The hills push the sky's edge at most 14 rows off the horizon, so y stays small
                // enough here for all three sums to fit a byte.
                b = static_cast<uint8_t>(255 - y / 2); g = static_cast<uint8_t>(170 + y / 4); r = static_cast<uint8_t>(90 + y / 3);
            } else {
                b = 40; g = static_cast<uint8_t>(150 - (y - horizont) / 2); r = static_cast<uint8_t>(60 + (x % 20));
            }
            z[3 * x] = b;
            z[3 * x + 1] = g;
            z[3 * x + 2] = r;
        }
    }
}

int32_t GroessteRahmenbreite(int32_t breite, int32_t hoehe)
{
    // For the 197 × 205 sample this is (197 - 1) / 2 = 98, which leaves 197 - 196 = 1 column.
    // Sizes below 1 give 0.
    return std::max(0, (std::min(breite, hoehe) - 1) / 2);
}

bool ZeichneRahmen(const imaging::cDIBSection& muster, const Rahmenwerte& werte, const imaging::cDIBSection& textur,
                   imaging::cDIBSection& ziel)
{
    const int32_t w = muster.Width();
    const int32_t h = muster.Height();
    if (!muster.hdc() || w < 1 || h < 1)
        return false;
    // The path decides, not the decoded picture: a texture that is named goes before a chosen
    // colour.
    const bool mitTextur = !werte.textur.empty();
    if (!mitTextur && werte.farbe == -1)
        return false;
    if (!ziel.Create(w, h))
        return false;
    if (mitTextur)
        imaging::ZeigeBildDurchDib(ziel, textur);
    else
        ziel.effectFarbflaeche(werte.farbe);
    // A width of 100 becomes 98 on the 197 pixel sample.
    const int32_t b = std::clamp(werte.breite, 0, GroessteRahmenbreite(w, h));
    int32_t fortschritt = 0;
    ziel.effectRahmen(werte.licht, werte.schatten, b, 1, fortschritt);
    // The sample comes last, since it covers the middle of the area that was filled right across.
    muster.StretchPicture(ziel.hdc(), b, b, w - 2 * b, h - 2 * b, 0, 0, w, h);
    return true;
}

}  // namespace assistent
