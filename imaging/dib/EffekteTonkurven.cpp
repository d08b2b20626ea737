// Tone curves: every channel value goes through one 256-entry table, the same for blue, green and
// red, computed once per call; the rows run in bands.

#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

using Tabelle = std::array<uint8_t, 256>;

// Rounded and limited to a byte; a curve too steep for any number (0 × ∞) gives 0.
uint8_t gerundet(double wert)
{
    return dib::Byte(platform::Runde32(wert));
}

Tabelle kontrast(int32_t konWert)
{
    int64_t k = int64_t{platform::Runde32(konWert / 2.0)} + 93;
    k = k < 0 ? 0 : k;
    const float c = static_cast<float>(std::exp(static_cast<double>(k) / 30) / 20 - 0.05);
    Tabelle t{};
    for (int v = 0; v < 256; ++v)
        t[static_cast<size_t>(v)] = gerundet((v - 127) * static_cast<double>(c) + 127);
    return t;
}

Tabelle helligkeit(int32_t BriWert)
{
    const int64_t b = std::clamp<int64_t>(int64_t{BriWert} + 100, 0, 200);
    const float m = static_cast<float>(std::exp(static_cast<double>(b) / 50) / 5 - 0.2);
    Tabelle t{};
    for (int v = 0; v < 256; ++v)
        t[static_cast<size_t>(v)] = gerundet(v * static_cast<double>(m));
    return t;
}

Tabelle intensiv(int32_t IntensivWert)
{
    const int32_t p = std::clamp(IntensivWert, 1, 100);
    Tabelle t{};
    for (int v = 0; v < 128; ++v)
        t[static_cast<size_t>(v)] = gerundet((v * p) / 100.0);
    for (int v = 128; v < 256; ++v)
        t[static_cast<size_t>(v)] = gerundet(static_cast<double>(v) / p * 100);
    return t;
}

// Applies the table to the first `n` bytes of rows [0, zeilen).
void wende(const dib::Pixelsicht& bild, const Tabelle& t, int32_t zeilen, size_t n)
{
    dib::JedeZeile(zeilen, [&](int32_t y) {
        uint8_t* p = bild.Zeile(y);
        for (size_t i = 0; i < n; ++i)
            p[i] = t[p[i]];
    });
}

// Applies the table to the picture bytes of rows [0, zeilen), reporting progress after each row.
void wende(const dib::Pixelsicht& bild, const Tabelle& t, int32_t zeilen, int32_t& pProgress)
{
    const size_t n = bild.Bildbytes();
    dib::JedeZeile(
        zeilen,
        [&](int32_t y) {
            uint8_t* p = bild.Zeile(y);
            for (size_t i = 0; i < n; ++i)
                p[i] = t[p[i]];
        },
        [&](int32_t y) { dib::Melde(pProgress, dib::Anteil(y, bild.hoehe)); });
    dib::Melde(pProgress, 100);
}

}  // namespace

void cDIBSection::effectKontrastBits(int32_t konWert, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    wende(bild, kontrast(konWert), bild.hoehe, pProgress);
}

void cDIBSection::effectBrightnessBits(int32_t BriWert, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    wende(bild, helligkeit(BriWert), bild.hoehe, pProgress);
}

void cDIBSection::effectBrightnessBitsTest(int32_t BriWert, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    // The timing test covers the first 31 rows, or fewer when the picture has fewer.
    wende(bild, helligkeit(BriWert), std::min(31, bild.hoehe), pProgress);
}

void cDIBSection::effectBrightnessBitsFast(int32_t BriWert, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    // Every byte of the memory, the fill bytes at the row ends included.
    wende(bild, helligkeit(BriWert), bild.hoehe, bild.stride);
    dib::Melde(pProgress, 100);
}

void cDIBSection::effectIntensiv(int32_t IntensivWert, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    wende(bild, intensiv(IntensivWert), bild.hoehe, pProgress);
}

void cDIBSection::effectGamma(int32_t GammaWert, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    const float g = static_cast<float>(GammaWert / 100.0);
    // A gamma of 0 or less has no curve (1 / g is infinite or negative): nothing changes.
    if (bild.Leer() || !(g > 0)) {
        pProgress = 100;
        return;
    }
    // The curve depends on the byte alone, so 256 power computations serve the whole picture.
    Tabelle t{};
    const double exponent = 1 / static_cast<double>(g);
    for (int v = 0; v < 256; ++v) {
        const float wert = static_cast<float>(std::pow(static_cast<double>(static_cast<float>(v)) / 255, exponent) * 255);
        t[static_cast<size_t>(v)] = gerundet(wert);
    }
    wende(bild, t, bild.hoehe, pProgress);
}

}  // namespace imaging
