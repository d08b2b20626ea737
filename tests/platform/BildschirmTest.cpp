// Window layouts between twips and pixels: the two ways of dropping the fraction must give the
// pixel each window was laid out with, and follow the screen's measure.
#include <gtest/gtest.h>

#include "platform/Bildschirm.h"

namespace {

using platform::Screen;

class BildschirmTest : public ::testing::Test {
protected:
    void TearDown() override { Screen().Zuruecksetzen(); }
};

TEST_F(BildschirmTest, TwipsZuPixelAbgeschnittenUndGerundet)
{
    const struct {
        float twipsProPixel;
        double twips;
        int abgeschnitten, gerundet;
    } faelle[] = {
        {15, 0, 0, 0},
        {15, 4440, 296, 296},
        {15, 7, 0, 0},       // below half a pixel
        {15, 7.5, 0, 1},     // half a pixel: rounded up
        {15, 14, 0, 1},
        {15, 6105, 407, 407},
        {15, 1155, 77, 77},
        {15, 1124, 74, 75},  // 74.93
        {15, -20, -1, 0},    // toward zero; -1.33 + 0.5 toward zero
        {12, 1155, 96, 96},  // 96.25 on a screen of 120 dots per inch
        {12, 1158, 96, 97},  // 96.5
    };
    for (const auto& f : faelle) {
        Screen().TwipsPerPixelX = Screen().TwipsPerPixelY = f.twipsProPixel;
        EXPECT_EQ(platform::ZuPixel(f.twips), f.abgeschnitten) << f.twips << " at " << f.twipsProPixel;
        EXPECT_EQ(platform::ZuPixelGerundet(f.twips), f.gerundet) << f.twips << " at " << f.twipsProPixel;
    }
}

TEST_F(BildschirmTest, EinRechteckWirdJedeZahlFuerSichGerundet)
{
    EXPECT_EQ(platform::ZuPixelGerundet(platform::Twipsrechteck{1124, 7, 7, -20}), (platform::Pixelrechteck{75, 0, 0, 0}));
    Screen().TwipsPerPixelX = Screen().TwipsPerPixelY = 12;
    EXPECT_EQ(platform::ZuPixelGerundet(platform::Twipsrechteck{1158, 1155, 6105, 4710}),
              (platform::Pixelrechteck{97, 96, 509, 393}));
}

TEST_F(BildschirmTest, PixelZuTwips)
{
    EXPECT_EQ(platform::ZuTwips(0), 0);
    EXPECT_EQ(platform::ZuTwips(5), 75);
    EXPECT_EQ(platform::ZuTwips(-3), -45);
    Screen().TwipsPerPixelX = Screen().TwipsPerPixelY = 12;
    EXPECT_EQ(platform::ZuTwips(5), 60);
}

}  // namespace
