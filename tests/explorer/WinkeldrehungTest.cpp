// Rotation by an angle: the identity square, a quarter turn, the centre, and an empty destination.

#include <gtest/gtest.h>

#include "tests/explorer/Explorertestbilder.h"
#include "tools/explorer/Winkeldrehung.h"

namespace {

using namespace explorer;
using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;

Farbe eindeutig(int32_t x, int32_t y)
{
    return Farbe{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77};
}

const Farbe kLeer{1, 2, 3};

TEST(Winkeldrehung, WinkelNullKopiertDasQuadratUmDieMitte)
{
    const auto quelle = Bild(21, 15, eindeutig);
    auto ziel = Bild(21, 15, [](int32_t, int32_t) { return kLeer; });
    bmp_rotate(*quelle, *ziel, 0.0);
    // Centre (10, 7), bound 9: the square x 1..19, y -2..16 clipped to the picture.
    for (int32_t y = 0; y < 15; ++y)
        for (int32_t x = 0; x < 21; ++x) {
            const bool imQuadrat = x >= 1 && x <= 19;
            EXPECT_EQ(Pixel(*ziel, x, y), imQuadrat ? eindeutig(x, y) : kLeer) << x << "," << y;
        }
}

TEST(Winkeldrehung, ViertelDrehungGegenDenUhrzeigersinn)
{
    const auto quelle = Bild(41, 41, eindeutig);
    auto ziel = Bild(41, 41, [](int32_t, int32_t) { return kLeer; });
    bmp_rotate(*quelle, *ziel, 3.14159265359 / 2);
    // The source pixel 10 below the centre lands 10 right of it.
    EXPECT_EQ(Pixel(*ziel, 30, 20), eindeutig(20, 30));
    EXPECT_EQ(Pixel(*ziel, 20, 20), eindeutig(20, 20));  // the centre stays
    EXPECT_EQ(Pixel(*ziel, 20, 10), eindeutig(30, 20));  // right goes up
}

TEST(Winkeldrehung, ZielAusEinemPunktBleibtLeer)
{
    const auto quelle = Bild(5, 5, eindeutig);
    auto ziel = Bild(1, 1, [](int32_t, int32_t) { return kLeer; });
    bmp_rotate(*quelle, *ziel, 1.0);
    EXPECT_EQ(Pixel(*ziel, 0, 0), kLeer);
    imaging::cDIBSection leer;
    bmp_rotate(leer, *ziel, 1.0);  // no source picture: nothing read, nothing drawn
    EXPECT_EQ(Pixel(*ziel, 0, 0), kLeer);
}

TEST(Winkeldrehung, PunkteAusserhalbDerQuelleBleibenUnberuehrt)
{
    const auto quelle = Bild(3, 3, eindeutig);
    auto ziel = Bild(11, 11, [](int32_t, int32_t) { return kLeer; });
    bmp_rotate(*quelle, *ziel, 0.0);
    EXPECT_EQ(Pixel(*ziel, 5, 5), eindeutig(1, 1));
    EXPECT_EQ(Pixel(*ziel, 4, 4), eindeutig(0, 0));
    EXPECT_EQ(Pixel(*ziel, 3, 5), kLeer);
    EXPECT_EQ(Pixel(*ziel, 0, 0), kLeer);
}

}  // namespace
