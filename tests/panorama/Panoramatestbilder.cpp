/*
 * Computes a noisy colour pattern once, in the constructor, and copies windows of it into image
 * sections. Windows cut from one scene hold identical pixels where they overlap, so the shift
 * between two of them is known exactly. The scene stores its pixels tightly packed, while sections
 * are addressed through their own row length.
 */
#include "tests/panorama/Panoramatestbilder.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace panotest {

Szene::Szene(int32_t breite, int32_t hoehe, uint32_t saat)
    : mBreite(breite), mHoehe(hoehe), mPixel(new uint8_t[3 * static_cast<size_t>(breite) * hoehe])
{
    std::mt19937 zufall(saat);
    // Noise is drawn by row, column and channel, so other loops or another width change the
    // picture for the same seed.
    std::uniform_int_distribution<int> rauschen(-40, 40);
    for (int32_t y = 0; y < hoehe; ++y)
        for (int32_t x = 0; x < breite; ++x)
            for (int k = 0; k < 3; ++k) {
                const double welle = 90.0 + 60.0 * std::sin(0.013 * x * (k + 1) + 0.021 * y) +
                                     40.0 * std::cos(0.007 * (x + 2 * y) + k);
                const int v = static_cast<int>(welle) + rauschen(zufall);
                // The waves span -10 to 190 and the noise adds up to 40 either way; unclamped, -50
                // would wrap to 206.
                mPixel[(static_cast<size_t>(y) * breite + x) * 3 + k] = static_cast<uint8_t>(std::clamp(v, 0, 255));
            }
}

uint8_t Szene::Wert(int32_t x, int32_t y, int k) const
{
    return mPixel[(static_cast<size_t>(y) * mBreite + x) * 3 + k];
}

std::unique_ptr<imaging::cDIBSection> Szene::Ausschnitt(int32_t x0, int32_t y0, int32_t breite, int32_t hoehe) const
{
    auto d = std::make_unique<imaging::cDIBSection>();
    d->Create(breite, hoehe);
    // The window must lie inside the scene: a column past the right edge would read from the next
    // row.
    for (int32_t y = 0; y < hoehe; ++y)
        for (int32_t x = 0; x < breite; ++x)
            SetzePx(*d, x, y, Wert(x0 + x, y0 + y, 0), Wert(x0 + x, y0 + y, 1), Wert(x0 + x, y0 + y, 2));
    return d;
}

std::unique_ptr<imaging::cDIBSection> Flaeche(int32_t breite, int32_t hoehe, uint8_t b, uint8_t g, uint8_t r)
{
    auto d = std::make_unique<imaging::cDIBSection>();
    d->Create(breite, hoehe);
    for (int32_t y = 0; y < hoehe; ++y)
        for (int32_t x = 0; x < breite; ++x)
            SetzePx(*d, x, y, b, g, r);
    return d;
}

uint8_t Px(const imaging::cDIBSection& d, int32_t x, int32_t y, int k)
{
    return d.m_lPtr()[static_cast<size_t>(y) * d.BytesPerScanLine() + 3 * static_cast<size_t>(x) + k];
}

void SetzePx(imaging::cDIBSection& d, int32_t x, int32_t y, uint8_t b, uint8_t g, uint8_t r)
{
    uint8_t* p = d.m_lPtr() + static_cast<size_t>(y) * d.BytesPerScanLine() + 3 * static_cast<size_t>(x);
    p[0] = b;
    p[1] = g;
    p[2] = r;
}

}  // namespace panotest

namespace panotest {
void Kopiere(const imaging::cDIBSection& quelle, imaging::cDIBSection& ziel)
{
    ziel.Create(quelle.Width(), quelle.Height());
    // Copies whole rows with their padding, so both sections need the same row length.
    std::copy_n(quelle.m_lPtr(), static_cast<size_t>(quelle.BytesPerScanLine()) * quelle.Height(), ziel.m_lPtr());
}
}  // namespace panotest
