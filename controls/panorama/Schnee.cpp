/*
 * Paints snow by changing single pixels: the surface is copied once, and each tick then works only
 * on the pixels under the flakes. The copy has one row and one column more than the surface,
 * because a flake may start on x = width or y = height. Such a place lies inside the copy but off
 * the surface, so both bounds are checked before a pixel is put back. Tick takes a new copy while
 * SnowReady is false and sets the flag at its end; if a view change left it set, old pixels would
 * land in the new picture.
 */
#include "controls/panorama/Schnee.h"

#include "controls/panorama/Ansicht.h"
#include "platform/Zahlen.h"

namespace panorama {

namespace {


bool AufFlaeche(const platform::Bitmap& b, int32_t x, int32_t y)
{
    return x >= 0 && y >= 0 && x < b.Breite() && y < b.Hoehe();
}

int32_t Ganz(double wert) { return static_cast<int32_t>(platform::Int(wert)); }

}  // namespace

void Schnee::Dimensioniere(int32_t breite, int32_t hoehe)
{
    if (breite < 0 || hoehe < 0)
        return;
    mDimBreite = breite;
    mDimHoehe = hoehe;
    mHintergrund.assign(static_cast<size_t>(breite + 1) * static_cast<size_t>(hoehe + 1), 0);
    // The product is formed in double, so a large surface cannot overflow 32 bits; 320 × 200 gives
    // 640 + 1 flakes.
    const size_t flocken = static_cast<size_t>(Naechste(static_cast<double>(breite) * hoehe / 100.0)) + 1;
    mX.assign(flocken, 0);
    mY.assign(flocken, 0);
}

bool Schnee::ImHintergrund(int32_t x, int32_t y) const
{
    return x >= 0 && y >= 0 && x <= mDimBreite && y <= mDimHoehe;
}

void Schnee::Tick(platform::Bitmap& flaeche, platform::Zufall& zufall)
{
    if (mX.empty() || flaeche.Bits() != 32)
        return;
    if (!SnowReady) {
        mHoehe = flaeche.Hoehe();
        mBreite = flaeche.Breite();
        // The buffers follow the surface the capture reads, whatever size the resize left them at.
        if (mBreite != mDimBreite || mHoehe != mDimHoehe)
            Dimensioniere(mBreite, mHoehe);
        const size_t zeile = static_cast<size_t>(mDimBreite) + 1;
        for (int32_t y = 0; y <= mHoehe; ++y)
            for (int32_t x = 0; x <= mBreite; ++x)
                mHintergrund[static_cast<size_t>(y) * zeile + static_cast<size_t>(x)]
                    = AufFlaeche(flaeche, x, y) ? *FlaechenPixel(flaeche, x, y) : 0;
        for (size_t i = 0; i < mX.size(); ++i) {
            mX[i] = Ganz((mBreite + 1) * static_cast<double>(zufall.Rnd()));
            mY[i] = Ganz((mHoehe + 1) * static_cast<double>(zufall.Rnd()));
        }
    }
    const size_t zeile = static_cast<size_t>(mDimBreite) + 1;
    for (size_t i = 0; i < mX.size(); ++i) {
        // On the capturing tick no flake has been painted yet, so nothing is put back.
        if (SnowReady && ImHintergrund(mX[i], mY[i]) && AufFlaeche(flaeche, mX[i], mY[i]))
            *FlaechenPixel(flaeche, mX[i], mY[i]) = mHintergrund[static_cast<size_t>(mY[i]) * zeile + static_cast<size_t>(mX[i])];
        mY[i] += Ganz(2 * static_cast<double>(zufall.Rnd()) + 1);
        if (mY[i] > mHoehe)
            mY[i] = 1;
        // Drift is bounded only by the number's range; off the surface a flake is neither drawn nor restored.
        mX[i] = platform::Saettige32(int64_t{mX[i]} + Ganz(3 * static_cast<double>(zufall.Rnd()) - 1));
        if (AufFlaeche(flaeche, mX[i], mY[i]))
            *FlaechenPixel(flaeche, mX[i], mY[i]) = kWeiss;
    }
    SnowReady = true;
}

}  // namespace panorama
