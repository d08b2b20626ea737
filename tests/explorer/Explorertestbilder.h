#pragma once
// Small pictures made in the explorer tests: sections filled per pixel, read back per pixel.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "imaging/cDIBSection.h"

namespace explorertest {

using Farbe = std::array<uint8_t, 3>;  // blue, green, red

// A section of the size, pixel (x, y) counted from the top left.
inline std::unique_ptr<imaging::cDIBSection> Bild(int32_t breite, int32_t hoehe,
                                                  const std::function<Farbe(int32_t, int32_t)>& farbe)
{
    auto dib = std::make_unique<imaging::cDIBSection>();
    dib->Create(breite, hoehe);
    for (int32_t y = 0; y < hoehe; ++y) {
        uint8_t* p = dib->DIBSectionBitsPtr() + static_cast<size_t>(hoehe - 1 - y) * dib->BytesPerScanLine();
        for (int32_t x = 0; x < breite; ++x, p += 3) {
            const Farbe f = farbe(x, y);
            p[0] = f[0];
            p[1] = f[1];
            p[2] = f[2];
        }
    }
    return dib;
}

inline Farbe Pixel(const imaging::cDIBSection& dib, int32_t x, int32_t y)
{
    const uint8_t* p =
        dib.DIBSectionBitsPtr() + static_cast<size_t>(dib.Height() - 1 - y) * dib.BytesPerScanLine() + 3 * x;
    return {p[0], p[1], p[2]};
}

inline bool Nahe(Farbe a, Farbe b, int toleranz)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(int{a[i]} - int{b[i]}) > toleranz)
            return false;
    return true;
}

}  // namespace explorertest
