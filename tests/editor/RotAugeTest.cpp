// Red-eye correction: a face fixture with two red pupils, the pixel tests of both methods, and
// the walk's length.

#include <gtest/gtest.h>

#include "tests/editor/Gesicht.h"
#include "tools/editor/RotAuge.h"

namespace {

using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;
using editortest::gesicht;
using editortest::inPupille;
using editortest::kHaut;
using editortest::kPupille;

TEST(RotAuge, KlickInJedesAugeMachtNurDiePupillenDunkel)
{
    auto dib = gesicht();
    editor::KlickKorrektur(*dib, 20, 20, 5, 5);
    editor::KlickKorrektur(*dib, 41, 19, 5, 10);  // off centre: a wider search
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 60; ++x) {
            // Red becomes the mean of green and blue (35); green and blue stay.
            const Farbe soll = inPupille(x, y) ? Farbe{40, 30, 35} : kHaut;
            ASSERT_EQ(Pixel(*dib, x, y), soll) << x << "," << y;
        }
}

TEST(RotAuge, AuswahlMachtRotePixelImRechteckGrau)
{
    auto dib = gesicht();
    editor::Auswahlwerte werte;
    // The rectangle covers the left eye and reaches past the left and top edges.
    editor::RedEyeRemoval(*dib, -5, -5, 30, 30, werte);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 60; ++x) {
            const bool links = inPupille(x, y) && x < 30;
            const Farbe soll = links ? Farbe{35, 35, 35} : inPupille(x, y) ? kPupille : kHaut;
            ASSERT_EQ(Pixel(*dib, x, y), soll) << x << "," << y;
        }
}

TEST(RotAuge, AuswahlTestUndGrau)
{
    struct Fall {
        Farbe vorher;
        editor::Auswahlwerte werte;
        Farbe nachher;
    };
    const Fall faelle[] = {
        {{90, 100, 200}, {}, {95, 95, 95}},
        {{90, 160, 200}, {}, {90, 160, 200}},           // green not below 160
        {{10, 10, 60}, {}, {10, 10, 60}},               // red not above 60
        {{10, 10, 255}, {255, 160, 0, false}, {10, 10, 255}},  // nothing exceeds 255
        {{91, 100, 200}, {}, {96, 96, 96}},             // 95.5 rounds to the even 96
        {{90, 100, 200}, {60, 160, 200, false}, {255, 255, 255}},
        {{90, 100, 200}, {60, 160, -100, true}, {30, 30, 30}},  // (200 + 100 + 90) / 3 = 130
    };
    for (const auto& f : faelle) {
        auto dib = Bild(1, 1, [&](int32_t, int32_t) { return f.vorher; });
        editor::RedEyeRemoval(*dib, 0, 0, 1, 1, f.werte);
        EXPECT_EQ(Pixel(*dib, 0, 0), f.nachher);
    }
}

TEST(RotAuge, KlickTestMitToleranz)
{
    EXPECT_EQ(editor::PruefeRotPixel(130, 50, 50, 5), 50);   // 100 / 0.8 = 125 < 130
    EXPECT_EQ(editor::PruefeRotPixel(125, 50, 50, 5), -1);
    EXPECT_EQ(editor::PruefeRotPixel(101, 50, 50, 9), 50);   // tolerance 9: red above G + B
    EXPECT_EQ(editor::PruefeRotPixel(100, 50, 50, 9), -1);
    EXPECT_EQ(editor::PruefeRotPixel(250, 51, 50, 5), 50);   // 50.5 rounds to the even 50
    EXPECT_EQ(editor::PruefeRotPixel(250, 53, 50, 5), 52);   // 51.5 rounds to 52
    EXPECT_EQ(editor::PruefeRotPixel(90, 20, 100, 20), -1);  // red must exceed blue as well
}

TEST(RotAuge, WegOhneRotEndetNachDerSuchweite)
{
    auto dib = Bild(9, 9, [](int32_t, int32_t) { return kHaut; });
    // Search width 1: the centre and the nine visits of the first ring, nothing changed.
    EXPECT_EQ(editor::KlickKorrektur(*dib, 4, 4, 5, 1), 10);
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 9; ++x)
            ASSERT_EQ(Pixel(*dib, x, y), kHaut);
    // Far outside the picture every visit counts as not red, so the walk still ends.
    EXPECT_EQ(editor::KlickKorrektur(*dib, 100000, -100000, 20, 20), 200);
}

}  // namespace
