#include "imaging/BildDurchDib.h"

#include <array>

#include "Testbilder.h"
#include "support/TestUmgebung.h"

using namespace imaging;

namespace {

// Blue, green, red of pixel (x, y) counted from the top row.
std::array<uint8_t, 3> pixel(const cDIBSection& dib, int x, int y)
{
    const uint8_t* p = dib.m_lPtr() + static_cast<size_t>(dib.Height() - 1 - y) * dib.BytesPerScanLine() + x * 3;
    return {p[0], p[1], p[2]};
}

}  // namespace

using BildDurchDibTest = testhilfe::AlbumTest;

TEST_F(BildDurchDibTest, KachelnVonObenLinks)
{
    testbilder::SchreibeFreeImage(pfad("kachel.png"), 4, 3, false);
    cDIBSection ziel;
    ASSERT_TRUE(ziel.Create(10, 7));
    ZeigeBildDurchDib(ziel, pfad("kachel.png"), {});

    // The pattern: blue 2x, green 3y, red 120 at (x, y) of the tile.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {5, 1}, {9, 6}, {3, 4}}) {
        const std::array<uint8_t, 3> erwartet{static_cast<uint8_t>(2 * (x % 4)), static_cast<uint8_t>(3 * (y % 3)), 120};
        EXPECT_EQ(pixel(ziel, x, y), erwartet) << x << "," << y;
    }
    EXPECT_EQ(ziel.Width(), 10);

    cDIBSection unveraendert;
    ASSERT_TRUE(unveraendert.Create(3, 3));
    unveraendert.m_lPtr()[0] = 77;
    ZeigeBildDurchDib(unveraendert, pfad("fehlt.png"), {});
    EXPECT_EQ(unveraendert.m_lPtr()[0], 77);
    cDIBSection leer;
    ZeigeBildDurchDib(leer, pfad("kachel.png"), {});  // no section: nothing happens
}
