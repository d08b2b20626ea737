#pragma once
// Small pictures for the filter tests: bitmaps built from a colour per pixel (x, y from the top
// left, 0-based), read back the same way, and a run of `WendeFilterAn` that records every
// progress value each step reported. Each test starts without a step watcher and with a fixed
// random seed.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/filter/mFilterG.h"
#include "platform/Bitmap.h"
#include "platform/Schrittmeldung.h"
#include "platform/Zufall.h"

namespace filtertest {

// Blue, green, red.
using Farbe = std::array<uint8_t, 3>;

inline Farbe Grau(uint8_t v)
{
    return {v, v, v};
}

// A 24-bit bottom-up bitmap (the DIB section's layout) with the colour `farbe(x, y)` per pixel.
inline platform::HBitmap Bild(int32_t w, int32_t h, const std::function<Farbe(int32_t, int32_t)>& farbe, int bits = 24)
{
    platform::HBitmap b = platform::Bitmap::Erzeuge(w, h, bits);
    const platform::DibAnsicht ansicht = b->Ansicht();
    const int schritt = bits / 8;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const Farbe f = farbe(x, y);
            uint8_t* px = ansicht.Zeile(y) + schritt * x;
            px[0] = f[0];
            px[1] = f[1];
            px[2] = f[2];
        }
    return b;
}

// A picture whose channels all hold `werte[y][x]`.
inline platform::HBitmap GrauBild(const std::vector<std::vector<uint8_t>>& werte)
{
    return Bild(static_cast<int32_t>(werte[0].size()), static_cast<int32_t>(werte.size()),
                [&](int32_t x, int32_t y) { return Grau(werte[static_cast<size_t>(y)][static_cast<size_t>(x)]); });
}

inline Farbe Pixel(const platform::HBitmap& b, int32_t x, int32_t y)
{
    const platform::DibAnsicht ansicht = b->Ansicht();
    const uint8_t* px = ansicht.Zeile(y) + (b->Bits() / 8) * x;
    return {px[0], px[1], px[2]};
}

// Every pixel's colour, row by row from the top.
inline std::vector<std::vector<Farbe>> Pixel(const platform::HBitmap& b)
{
    std::vector<std::vector<Farbe>> alle(static_cast<size_t>(b->Hoehe()));
    for (int32_t y = 0; y < b->Hoehe(); ++y)
        for (int32_t x = 0; x < b->Breite(); ++x)
            alle[static_cast<size_t>(y)].push_back(Pixel(b, x, y));
    return alle;
}

// One channel of every pixel, row by row from the top.
inline std::vector<std::vector<uint8_t>> Kanal(const platform::HBitmap& b, int c = 0)
{
    std::vector<std::vector<uint8_t>> werte(static_cast<size_t>(b->Hoehe()));
    for (int32_t y = 0; y < b->Hoehe(); ++y)
        for (int32_t x = 0; x < b->Breite(); ++x)
            werte[static_cast<size_t>(y)].push_back(Pixel(b, x, y)[static_cast<size_t>(c)]);
    return werte;
}

// The result of one filter run: the final progress and the value at every step reported.
struct Lauf {
    int32_t progress = -1;
    std::vector<int32_t> gemeldet;
};

inline Lauf Wende(int32_t nummer, const platform::HBitmap& b, int32_t parameter = 0)
{
    Lauf lauf;
    const platform::Schrittbeobachter vorher =
        platform::SetzeSchrittbeobachter([&lauf] { lauf.gemeldet.push_back(lauf.progress); });
    imaging::WendeFilterAn(nummer, b, parameter, lauf.progress);
    platform::SetzeSchrittbeobachter(vorher);
    return lauf;
}

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetzeSchrittbeobachter({});
        platform::zufall().Setze(20240611);
    }
    void TearDown() override { platform::SetzeSchrittbeobachter({}); }
};

}  // namespace filtertest
