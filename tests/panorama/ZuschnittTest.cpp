// The crop frame (placement after Start, handle drags with their limits, the blink), the crop
// margins on the full-size picture (the 360° box measured without its repeated columns), and
// writing the panorama in the format its name asks for.

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TestUmgebung.h"
#include "tests/panorama/Panoramatestbilder.h"
#include "tools/panorama/Zuschnitt.h"

namespace {

using panowerk::Raender;
using panowerk::Zuschnittrahmen;

struct Zug {
    int32_t index;
    int32_t dx, dy;
    int32_t L, T, R, B;  // the frame afterwards
};

// Box 400 × 200, frame (50, 40) – (250, 140), normal panorama.
class Griffe : public ::testing::TestWithParam<Zug> {};

TEST_P(Griffe, ZiehenSetztDenRahmen)
{
    Zuschnittrahmen r;
    panowerk::PlatziereAmRand(r, 400, 200, 0);
    r.Umriss.Left = 50, r.Umriss.Top = 40, r.Umriss.Width = 200, r.Umriss.Height = 100;
    const Zug z = GetParam();
    panowerk::Fokus_MouseDown(r, 1000, 1000);
    panowerk::Fokus_MouseMove(r, z.index, 3.0f, 4.0f, 1000 + z.dx, 1000 + z.dy, 400, 200, false);
    EXPECT_FLOAT_EQ(r.Umriss.Left, static_cast<float>(z.L));
    EXPECT_FLOAT_EQ(r.Umriss.Top, static_cast<float>(z.T));
    EXPECT_FLOAT_EQ(r.Umriss.Left + r.Umriss.Width, static_cast<float>(z.R));
    EXPECT_FLOAT_EQ(r.Umriss.Top + r.Umriss.Height, static_cast<float>(z.B));
    EXPECT_FLOAT_EQ(r.Fokus[4].Left, static_cast<float>(z.R - Zuschnittrahmen::s));
    panowerk::Fokus_MouseUp(r);
    EXPECT_FALSE(r.FokusZiehen);
}

INSTANTIATE_TEST_SUITE_P(Zuschnitt, Griffe,
                         ::testing::Values(Zug{0, 10, 5, 60, 45, 250, 140},      // top-left
                                           Zug{0, 500, 500, 245, 135, 250, 140},  // past the opposite corner: 5 × 5
                                           Zug{4, -500, -500, 50, 40, 55, 45},
                                           Zug{3, 500, 0, 50, 40, 400, 140},      // stops at the box
                                           Zug{7, -100, 0, 0, 40, 250, 140},
                                           Zug{8, 300, 0, 200, 40, 400, 140},     // moved, size kept
                                           Zug{8, -80, -80, 0, 0, 200, 100},
                                           Zug{9, 30, 30, 50, 40, 250, 140}));  // no such handle

TEST(Zuschnitt, RundumRahmenBleibtVorDenWiederholtenSpalten)
{
    Zuschnittrahmen r;
    panowerk::PlatziereAmRand(r, 600, 196, 100);
    EXPECT_FLOAT_EQ(r.Umriss.Width, 500);
    EXPECT_FLOAT_EQ(r.Umriss.Height, 196);
    EXPECT_FLOAT_EQ(r.Fokus[1].Left, (600 - 100 - 9) / 2.0f);
    panowerk::Fokus_MouseDown(r, 0, 0);
    panowerk::Fokus_MouseMove(r, 3, 1, 1, 80, 0, 600, 196, true);
    EXPECT_FLOAT_EQ(r.Umriss.Left + r.Umriss.Width, 500);
    // A repeated relative position is skipped.
    panowerk::Fokus_MouseDown(r, 0, 0);
    panowerk::Fokus_MouseMove(r, 3, 1, 1, -50, 0, 600, 196, true);
    EXPECT_FLOAT_EQ(r.Umriss.Left + r.Umriss.Width, 500);
}

TEST(Zuschnitt, SchalterUndBlinken)
{
    Zuschnittrahmen r;
    panowerk::chkZuschneiden_Click(r, true);
    EXPECT_TRUE(r.sichtbar && r.blinkt);
    panowerk::tmrAnimateCut_Timer(r);
    EXPECT_FALSE(r.gestricheltSchwarz);
    panowerk::tmrAnimateCut_Timer(r);
    EXPECT_TRUE(r.gestricheltSchwarz);
    panowerk::chkZuschneiden_Click(r, false);
    EXPECT_FALSE(r.sichtbar || r.blinkt);
}

TEST(Zuschnitt, RaenderAufDemVollbild)
{
    Zuschnittrahmen r;
    // 360°: the box is 1100 wide, its panorama part 1000, the full-size picture 5000 wide: the
    // frame around the panorama part crops nothing.
    panowerk::PlatziereAmRand(r, 1100, 200, 100);
    EXPECT_EQ(panowerk::Schnittraender(r, 1100, 200, 5000, 1000, true), (Raender{0, 0, 0, 0}));
    // Normal: frame (10.5, 20) 300 × 100 on a 1000 × 200 box, 3000 × 1000 picture: rx 3, ry 5.
    r.Umriss.Left = 10.5f, r.Umriss.Top = 20, r.Umriss.Width = 300, r.Umriss.Height = 100;
    EXPECT_EQ(panowerk::Schnittraender(r, 1000, 200, 3000, 1000, false), (Raender{32, 100, 2068, 400}));
    r.Umriss.Left = 10.5f, r.Umriss.Top = 20, r.Umriss.Width = 300, r.Umriss.Height = 100;
    EXPECT_EQ(panowerk::Schnittraender(r, 1100, 200, 3000, 1000, true), (Raender{32, 100, 2068, 400}));
}

class Schreiben : public testhilfe::AlbumTest {};

TEST_F(Schreiben, FormatNachDerEndungUndKlareFehler)
{
    const auto bild = panotest::Flaeche(40, 20, 10, 20, 30);
    for (const auto& [name, kopf] : std::vector<std::pair<std::string, std::vector<uint8_t>>>{
             {"p.bmp", {'B', 'M'}}, {"p.jpg", {0xFF, 0xD8}}, {"p.JPEG", {0xFF, 0xD8}}, {"p", {0xFF, 0xD8}},
             {"p.xyz", {0xFF, 0xD8}}, {"p.png", {0x89, 'P'}}}) {
        EXPECT_EQ(panowerk::SchreibePanorama(*bild, pfad(name)), "") << name;
        const auto bytes = testhilfe::LiesBytes(pfad(name));
        ASSERT_GE(bytes.size(), 2U) << name;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 2), kopf) << name;
    }
    // A folder of that name cannot be replaced: the message says so, nothing changes.
    std::filesystem::create_directory(pfad("ordner.jpg"));
    EXPECT_NE(panowerk::SchreibePanorama(*bild, pfad("ordner.jpg")), "");
    EXPECT_TRUE(std::filesystem::is_directory(pfad("ordner.jpg")));
    imaging::cDIBSection leer;
    EXPECT_NE(panowerk::SchreibePanorama(leer, pfad("leer.jpg")), "");
}

}  // namespace
