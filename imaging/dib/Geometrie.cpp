// Fitting, shrinking, cutting, resizing, extending and repeating a section. The result is built in
// a temporary section and copied back whole after the object is re-created; new canvas is black.

#include <cstring>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// The nearest whole number of a double-precision value, halves to the even neighbour.
int32_t naechste(double wert)
{
    return platform::Runde32(wert);
}

}  // namespace

void cDIBSection::effectFitTo(int32_t vWidth, int32_t vHeight)
{
    const int32_t w = Width(), h = Height();
    if (!m_lPtr() || int64_t{w} * h == 0)
        return;
    cDIBSection kopie;
    if (!kopie.Create(w, h))
        return;
    PaintPicture(kopie.hdc());

    const double hoehenMass = static_cast<double>(vHeight) / h;
    const double breitenMass = static_cast<double>(vWidth) / w;
    int32_t neuB = vWidth, neuH = vHeight;
    if (hoehenMass < breitenMass)
        neuB = naechste(w * hoehenMass);
    else
        neuH = naechste(h * breitenMass);

    // A side that rounds to nothing would have `Create` discard the picture: keep it instead.
    if (neuB < 1 || neuH < 1)
        return;
    if (vWidth > w || vHeight > h) {
        if (Create(neuB, neuH))
            kopie.StretchPicture(hdc(), 0, 0, neuB, neuH, 0, 0, w, h);
    } else {
        effectVerkleinern(neuB, neuH, 0, 0);
    }
}

void cDIBSection::effectVerkleinern(int32_t vWidth, int32_t vHeight, int32_t xRand, int32_t yRand)
{
    const int32_t w = Width(), h = Height();
    // A target below 1 would leave nothing to copy back and lose the picture.
    if (!m_lPtr() || int64_t{w} * h == 0 || vWidth > w || vHeight > h || vWidth < 1 || vHeight < 1)
        return;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    const double sx = static_cast<double>(w) / vWidth;
    const double sy = static_cast<double>(h) / vHeight;

    // Source byte offset of every target column; sc >= c, so the copy in place reads before it writes.
    std::vector<size_t> quellSpalte(static_cast<size_t>(vWidth));
    for (int32_t c = 0; c < vWidth; ++c) {
        int32_t sc = naechste(c * sx);
        sc = sc > w - 1 ? w - 1 : sc;
        quellSpalte[static_cast<size_t>(c)] = 3 * static_cast<size_t>(sc);
    }
    for (int32_t r = 0; r < vHeight; ++r) {
        int32_t sr = naechste(r * sy);
        sr = sr > h - 1 ? h - 1 : sr;
        const uint8_t* quelle = bild.Zeile(sr);
        uint8_t* ziel = bild.Zeile(r);
        for (int32_t c = 0; c < vWidth; ++c) {
            const uint8_t* q = quelle + quellSpalte[static_cast<size_t>(c)];
            uint8_t* z = ziel + 3 * static_cast<size_t>(c);
            z[0] = q[0];
            z[1] = q[1];
            z[2] = q[2];
        }
    }

    cDIBSection leinwand;
    leinwand.Create(platform::Saettige32(int64_t{vWidth} + 2 * int64_t{xRand}),
                    platform::Saettige32(int64_t{vHeight} + 2 * int64_t{yRand}));
    PaintPicture(leinwand.hdc(), xRand, yRand, vWidth, vHeight, 0, h - vHeight);
    ClearUp();
    if (Create(leinwand.Width(), leinwand.Height()))
        leinwand.PaintPicture(hdc());
}

void cDIBSection::effectCut(int32_t LeftCut, int32_t TopCut, int32_t RightCut, int32_t DownCut)
{
    if (!m_lPtr())
        return;
    const int64_t w = Width(), h = Height();
    if (int64_t{TopCut} + DownCut > h || int64_t{LeftCut} + RightCut > w)
        return;
    cDIBSection rest;
    rest.Create(platform::Saettige32(w - LeftCut - RightCut), platform::Saettige32(h - TopCut - DownCut));
    PaintPicture(rest.hdc(), 0, 0, rest.Width(), rest.Height(), LeftCut, TopCut);
    if (Create(rest.Width(), rest.Height()))
        rest.PaintPicture(hdc());
}

void cDIBSection::effectGroesse(int32_t NewWidth, int32_t NewHeight)
{
    if (!m_lPtr())
        return;
    cDIBSection neu;
    neu.Create(NewWidth, NewHeight);
    StretchPicture(neu.hdc(), 0, 0, NewWidth, NewHeight, 0, 0, Width(), Height());
    if (Create(NewWidth, NewHeight))
        neu.PaintPicture(hdc());
}

void cDIBSection::effectErweitern(int32_t LeftAdd, int32_t TopAdd, int32_t RightAdd, int32_t DownAdd)
{
    if (!m_lPtr())
        return;
    cDIBSection neu;
    neu.Create(platform::Saettige32(int64_t{Width()} + LeftAdd + RightAdd),
               platform::Saettige32(int64_t{Height()} + TopAdd + DownAdd));
    PaintPicture(neu.hdc(), LeftAdd, TopAdd);
    if (Create(neu.Width(), neu.Height()))
        neu.PaintPicture(hdc());
}

void cDIBSection::effectKachelnSelbst(int32_t Xfach, int32_t yFach)
{
    if (!m_lPtr() || (Xfach == 0 && yFach == 0))
        return;
    cDIBSection kachel;
    if (!kachel.Create(Width(), Height()))
        return;
    PaintPicture(kachel.hdc());
    if (!Create(platform::Saettige32((int64_t{Xfach} + 1) * kachel.Width()),
                platform::Saettige32((int64_t{yFach} + 1) * kachel.Height())))
        return;
    for (int32_t i = 0; i <= Xfach; ++i)
        for (int32_t j = 0; j <= yFach; ++j)
            kachel.PaintPicture(hdc(), i * kachel.Width(), j * kachel.Height());
}

}  // namespace imaging
