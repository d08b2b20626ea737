// The levelling tilt and the blend band on small fixtures with exact values.

#include <gtest/gtest.h>

#include "tests/panorama/Panoramatestbilder.h"
#include "tools/panorama/Nahtvorbereitung.h"

namespace {

using panotest::Px;

// Every pixel carries its row in blue and its column in green.
std::unique_ptr<imaging::cDIBSection> Raster(int32_t w, int32_t h)
{
    auto d = panotest::Flaeche(w, h, 0, 0, 0);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            panotest::SetzePx(*d, x, y, static_cast<uint8_t>(y), static_cast<uint8_t>(x), 7);
    return d;
}

TEST(Kippe, VerschiebtJedeSpalteUmIhrenAnteil)
{
    // NahtX 3, g 1: columns 0 … 3, L = 9, s(c) = round(d × 3c / 9): for d = 2: 0, 1 (0.67), 1 (1.33), 2.
    for (const int32_t d : {2, -2}) {
        auto a = Raster(5, 10);
        panowerk::Kippe(*a, 3, 1, d);
        const int32_t s[4] = {0, d > 0 ? 1 : -1, d > 0 ? 1 : -1, d};
        for (int32_t c = 0; c < 4; ++c)
            for (int32_t y = 0; y < 10; ++y) {
                const int32_t quelle = y - s[c];
                const int32_t erwartet = (quelle >= 0 && quelle < 10) ? quelle : y;  // unmoved rows keep their bytes
                EXPECT_EQ(Px(*a, c, y, 0), erwartet) << "d " << d << " c " << c << " y " << y;
                EXPECT_EQ(Px(*a, c, y, 1), c);
            }
        for (int32_t y = 0; y < 10; ++y)
            EXPECT_EQ(Px(*a, 4, y, 0), y) << "column 4 lies beyond the tilt";
    }
    auto a = Raster(5, 10);
    const auto vorher = Raster(5, 10);
    panowerk::Kippe(*a, 3, 1, 0);
    panowerk::Kippe(*a, 1, 0, 5);  // L = 0: nothing to spread over
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(Px(*a, x, y, 0), Px(*vorher, x, y, 0));
}

TEST(Mische, BlendetMitGewichtenUndRundetHalbGerade)
{
    // A black, B white, g 4: weights of B 1/4, 2/4, 3/4, 4/4 → 63.75, 127.5, 191.25, 255.
    auto a = panotest::Flaeche(10, 6, 0, 0, 0);
    const auto b = panotest::Flaeche(10, 6, 255, 255, 255);
    panowerk::Mische(*a, *b, 5, 4, 0, 0);
    const int erwartet[4] = {64, 128, 191, 255};
    for (int32_t k = 0; k < 4; ++k)
        for (int32_t y = 0; y < 6; ++y)
            EXPECT_EQ(Px(*a, 4 + k, y, 2), erwartet[k]) << k;
    EXPECT_EQ(Px(*a, 3, 0, 0), 0);
    EXPECT_EQ(Px(*a, 8, 0, 0), 0);
    // g 2, k 0: 255 / 2 = 127.5, to the even 128.
    auto c = panotest::Flaeche(4, 2, 0, 0, 0);
    panowerk::Mische(*c, *b, 1, 2, 0, 0);
    EXPECT_EQ(Px(*c, 0, 0, 0), 128);
}

TEST(Mische, ZeilenAusserhalbBleibenUnberuehrt)
{
    // dCur −3: B's row is A's row − 3, and the rows run up to H − 1 + 6: rows whose B row lies
    // below B's first row, and rows past A, are skipped.
    auto a = panotest::Flaeche(6, 8, 0, 0, 0);
    const auto b = panotest::Flaeche(6, 8, 200, 200, 200);
    panowerk::Mische(*a, *b, 2, 1, 0, -3);
    for (int32_t y = 0; y < 8; ++y)
        EXPECT_EQ(Px(*a, 1, y, 0), y >= 3 ? 200 : 0) << y;
    // A seam column beyond A, or a band wider than B: the outside columns are skipped.
    auto schmal = panotest::Flaeche(3, 4, 0, 0, 0);
    const auto b2 = panotest::Flaeche(2, 4, 90, 90, 90);
    panowerk::Mische(*schmal, *b2, 3, 4, 0, 0);
    EXPECT_EQ(Px(*schmal, 2, 0, 0), 22);  // k = 0: (0 × 3 + 90 × 1) / 4 = 22.5, to the even 22
}

}  // namespace
