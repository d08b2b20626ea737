// Grey, black and white, saturation and neon: each pixel's new colour comes from its own three
// channels (and for neon from its position). Every value that depends on a sum of channels or on
// a byte alone comes from a table made once per call.

#include <array>
#include <cmath>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// Runs `pixel(p, y, x)` over every pixel, in bands of rows, with progress and a yield after each
// row, bottom row first.
template <class Fn>
void jedesPixel(const dib::Pixelsicht& bild, int32_t& pProgress, Fn pixel)
{
    dib::JedeZeile(
        bild.hoehe,
        [&](int32_t y) {
            uint8_t* p = bild.Zeile(y);
            for (int32_t c = 0; c < bild.breite; ++c, p += 3)
                pixel(p, y, 3 * c);
        },
        [&](int32_t y) { dib::Melde(pProgress, dib::Anteil(y, bild.hoehe)); });
    dib::Melde(pProgress, 100);
}

void schwarzWeiss(const dib::Pixelsicht& bild, uint8_t bawWert, int32_t& pProgress)
{
    // bawWert < sum / 3, per possible sum.
    std::array<uint8_t, 766> weiss{};
    for (int s = 0; s < 766; ++s)
        weiss[static_cast<size_t>(s)] = bawWert < s / 3.0 ? 255 : 0;
    jedesPixel(bild, pProgress, [&](uint8_t* p, int32_t, int32_t) {
        const uint8_t v = weiss[static_cast<size_t>(p[0] + p[1] + p[2])];
        p[0] = p[1] = p[2] = v;
    });
}

// nearest(n / 1000) for n >= 0, halves to the even neighbour, in whole numbers.
int32_t tausendstel(int32_t n)
{
    const int32_t q = n / 1000, r = n % 1000;
    return r > 500 || (r == 500 && (q & 1)) ? q + 1 : q;
}

// nearest(g − x / 4) mod 256 for a byte position x: x / 4 has a fraction of 0, .25, .5 or .75.
int32_t gruenIndex(int32_t g, int32_t x)
{
    const int32_t z = g - x / 4;
    switch (x % 4) {
    case 0:
    case 1:
        return z & 255;
    case 2:
        return (z & 1 ? z - 1 : z) & 255;  // z − 0.5 goes to the even neighbour
    default:
        return (z - 1) & 255;
    }
}

}  // namespace

void cDIBSection::effectGrayBits(int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    std::array<uint8_t, 766> grau{};
    for (int s = 0; s < 766; ++s)
        grau[static_cast<size_t>(s)] = static_cast<uint8_t>(platform::RundeHalbGerade(s / 3.0));
    jedesPixel(bild, pProgress, [&](uint8_t* p, int32_t, int32_t) {
        p[0] = p[1] = p[2] = grau[static_cast<size_t>(p[0] + p[1] + p[2])];
    });
}

void cDIBSection::effectBlackAndWhite(uint8_t bawWert, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    schwarzWeiss(bild, bawWert, pProgress);
}

void cDIBSection::effectBlackAndWhite2(uint8_t bawWert, int32_t& pProgress)
{
    effectBlackAndWhite(bawWert, pProgress);
}

void cDIBSection::effectFarbeSaturation(int32_t CWert, int32_t Farbe, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer() || Farbe < 1 || Farbe > 7) {
        dib::Melde(pProgress, 100);
        return;
    }
    const float s = static_cast<float>(CWert / 100.0);
    // neu[(v − m + 255) × 256 + v] = ((v − m) × s + v) rounded and limited, for every distance.
    std::vector<uint8_t> neu(511 * 256);
    for (int d = -255; d <= 255; ++d)
        for (int v = 0; v < 256; ++v)
            neu[static_cast<size_t>(d + 255) * 256 + static_cast<size_t>(v)] =
                dib::Byte(platform::Runde32(d * static_cast<double>(s) + v));

    auto gewaehlt = [Farbe](int b, int g, int r) {
        switch (Farbe) {
        case 1: return b > g && b > r;
        case 2: return g > b && g > r;
        case 4: return r > b && r > g;
        case 3: return r < b || r < g;
        case 5: return g < b || g < r;
        case 6: return b < g || b < r;
        default: return true;
        }
    };
    jedesPixel(bild, pProgress, [&](uint8_t* p, int32_t, int32_t) {
        if (!gewaehlt(p[0], p[1], p[2]))
            return;
        const int m = (p[0] + p[1] + p[2]) / 3;
        for (int k = 0; k < 3; ++k)
            p[k] = neu[static_cast<size_t>(p[k] - m + 255) * 256 + p[k]];
    });
}

void cDIBSection::effectNeon(int32_t& pProgress, int32_t fct, int32_t md, bool BW)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    const double theta = 2 * ((1.0 / 256) * 3.14159265358979);
    std::array<uint8_t, 256> N{};
    for (int i = 0; i < 256; ++i) {
        const double c = std::cos((i + static_cast<double>(fct)) * theta) * 127;
        const double wert = md == 0 ? std::fabs(c - 127) : std::fabs(c);
        N[static_cast<size_t>(i)] =
            static_cast<uint8_t>((md == 1 ? 128 : 0) + platform::RundeHalbGerade(wert));
    }
    jedesPixel(bild, pProgress, [&](uint8_t* p, int32_t y, int32_t x) {
        const uint8_t b = N[static_cast<size_t>((p[0] + y) & 255)];
        const uint8_t g = N[static_cast<size_t>(gruenIndex(p[1], x))];
        const uint8_t r = N[static_cast<size_t>((p[2] + y) & 255)];
        if (BW) {
            const uint8_t grau = static_cast<uint8_t>(tausendstel(222 * r + 707 * g + 71 * b));
            p[0] = p[1] = p[2] = grau;
        } else {
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    });
}

}  // namespace imaging
