// The overlap search: known cuts of a textured scene are found, also through JPEG working copies;
// the fast search equals the plain loops on any pictures (ties included, any thread count); sums
// beyond 32 bits; right pictures narrower or lower than the left one; pictures too low to compare.

#include <gtest/gtest.h>

#include "imaging/JpegDatei.h"
#include "platform/Baender.h"
#include "support/TestUmgebung.h"
#include "tests/panorama/Nahtreferenz.h"
#include "tests/panorama/Panoramatestbilder.h"
#include "tools/panorama/Nahtsuche.h"

namespace {

using panotest::Szene;

struct Schnitt {
    int32_t abstand;  // columns from A's left edge to B's left edge
    int32_t versatz;  // B's row r + versatz shows A's row r
};

// A at scene (0, 20), B at (abstand, 20 − versatz): B's row r + versatz is scene row 20 + r.
class Schnitte : public ::testing::TestWithParam<Schnitt> {};

TEST_P(Schnitte, FindetDieBekannteNaht)
{
    const Szene szene(700, 240);
    const auto [abstand, versatz] = GetParam();
    const auto a = szene.Ausschnitt(0, 20, 267, 200);
    const auto b = szene.Ausschnitt(abstand, 20 - versatz, 267, 200);
    const auto fund = panowerk::SucheNaht(*a, *b);
    EXPECT_EQ(fund.NahtX, abstand);
    EXPECT_EQ(fund.VersatzY, versatz);
    EXPECT_EQ(fund.summe, 0U);
    EXPECT_FALSE(panowerk::OhneUeberlappung(fund));
}

INSTANTIATE_TEST_SUITE_P(Nahtsuche, Schnitte,
                         ::testing::Values(Schnitt{89, 0}, Schnitt{180, 7}, Schnitt{180, -7}, Schnitt{120, 20},
                                           Schnitt{200, -20}, Schnitt{266, 3}, Schnitt{150, -1}));

class NahtsucheDateien : public testhilfe::AlbumTest {};

// The working copies are JPEG files: the seam survives their loss.
TEST_F(NahtsucheDateien, FindetDieNahtAuchInJpegArbeitskopien)
{
    const Szene szene(700, 240);
    for (const Schnitt s : {Schnitt{170, 5}, Schnitt{140, -12}}) {
        ASSERT_TRUE(imaging::SaveJPG(*szene.Ausschnitt(0, 20, 267, 200), pfad("a.jpg"), 95));
        ASSERT_TRUE(imaging::SaveJPG(*szene.Ausschnitt(s.abstand, 20 - s.versatz, 267, 200), pfad("b.jpg"), 95));
        imaging::cDIBSection a;
        imaging::cDIBSection b;
        ASSERT_TRUE(imaging::LoadJPG(a, pfad("a.jpg")));
        ASSERT_TRUE(imaging::LoadJPG(b, pfad("b.jpg")));
        const auto fund = panowerk::SucheNaht(a, b);
        EXPECT_EQ(fund.NahtX, s.abstand);
        EXPECT_EQ(fund.VersatzY, s.versatz);
        EXPECT_FALSE(panowerk::OhneUeberlappung(fund));
    }
}

TEST(Nahtsuche, GleichtDenEinfachenSchleifenBeiJederFadenzahl)
{
    // Unrelated pictures of several sizes (no exact match), including B narrower and lower than A.
    const Szene eins(400, 260, 1);
    const Szene zwei(400, 260, 2);
    struct Fall {
        int32_t wa, ha, wb, hb;
    };
    for (const Fall f : {Fall{267, 200, 267, 200}, Fall{120, 90, 60, 70}, Fall{99, 41, 99, 41}, Fall{300, 60, 310, 80}}) {
        const auto a = eins.Ausschnitt(3, 5, f.wa, f.ha);
        const auto b = zwei.Ausschnitt(11, 2, f.wb, f.hb);
        const auto erwartet = panotest::SucheNahtEinfach(*a, *b);
        for (const int faeden : {1, 2, 7}) {
            platform::SetzeFaeden(faeden);
            const auto fund = panowerk::SucheNaht(*a, *b);
            EXPECT_EQ(fund.NahtX, erwartet.NahtX) << f.wa << "x" << f.ha << " " << faeden;
            EXPECT_EQ(fund.VersatzY, erwartet.VersatzY);
            EXPECT_EQ(fund.summe, erwartet.summe);
        }
        platform::SetzeFaeden(0);
    }
}

TEST(Nahtsuche, GleicheSummenGewinntDerErsteKandidat)
{
    // One colour everywhere: every sum is 0, so pass 1's first candidate at shift 0 wins.
    const auto a = panotest::Flaeche(100, 80, 10, 20, 30);
    const auto b = panotest::Flaeche(100, 80, 10, 20, 30);
    const auto fund = panowerk::SucheNaht(*a, *b);
    EXPECT_EQ(fund.NahtX, 33);
    EXPECT_EQ(fund.VersatzY, 20);
    // Pass 1 finds nothing better than pass 2's exact match: pass 2 takes it.
    const auto c = panotest::Flaeche(60, 80, 0, 0, 0);
    const auto d = panotest::Flaeche(60, 80, 0, 0, 0);
    for (int32_t y = 0; y < 80; ++y) {
        panotest::SetzePx(*d, 0, y, 255, 255, 255);          // B's column 0 matches nothing in A
        panotest::SetzePx(*c, 59, y, 9, 9, static_cast<uint8_t>(y));  // A's last column …
        panotest::SetzePx(*d, 7, y, 9, 9, static_cast<uint8_t>(y));   // … is B's column 7
    }
    const auto zwei = panowerk::SucheNaht(*c, *d);
    EXPECT_EQ(zwei.NahtX, 59 - 7);
    EXPECT_EQ(zwei.VersatzY, 0);
    // Two exact matches on different seams of pass 1: the smaller column, met first, wins.
    const auto e = panotest::Flaeche(90, 80, 0, 0, 0);
    const auto f = panotest::Flaeche(90, 80, 255, 255, 255);
    for (int32_t y = 0; y < 80; ++y)
        for (const int32_t x : {50, 70})
            panotest::SetzePx(*e, x, y, 9, 9, static_cast<uint8_t>(3 * y));
    for (int32_t y = 0; y < 80; ++y)
        panotest::SetzePx(*f, 0, y, 9, 9, static_cast<uint8_t>(3 * y));
    const auto zweimal = panowerk::SucheNaht(*e, *f);
    EXPECT_EQ(zweimal.NahtX, 50);
    EXPECT_EQ(zweimal.VersatzY, 0);
    EXPECT_EQ(zweimal.summe, 0U);
}

TEST(Nahtsuche, SummenUeber32BitBleibenRichtig)
{
    // 12000 rows: a column that differs everywhere sums to about 2.3e9, past the 32-bit range;
    // a wrapped sum would come out negative and beat the exact match in column 3.
    const int32_t h = 12000;
    const auto a = panotest::Flaeche(6, h, 0, 0, 0);
    const auto b = panotest::Flaeche(6, h, 255, 255, 255);
    for (int32_t y = 0; y < h; ++y)
        panotest::SetzePx(*a, 3, y, 255, 255, 255);
    const auto fund = panowerk::SucheNaht(*a, *b);
    EXPECT_EQ(fund.NahtX, 3);
    EXPECT_EQ(fund.summe, 0U);
    EXPECT_EQ(panotest::SucheNahtEinfach(*a, *b).NahtX, 3);
}

TEST(Nahtsuche, RechtesBildSchmalerUndNiedrigerBleibtImBild)
{
    // B far narrower than two thirds of A and 30 rows lower: the search reads only inside B
    // (the sanitizer build checks every read) and still finds B's place.
    const Szene szene(500, 240);
    const auto a = szene.Ausschnitt(0, 20, 267, 200);
    const auto b = szene.Ausschnitt(200, 24, 60, 170);
    const auto fund = panowerk::SucheNaht(*a, *b);
    EXPECT_EQ(fund.NahtX, 200);
    EXPECT_EQ(fund.VersatzY, -4);
    EXPECT_EQ(fund.werte, 3 * (170 - 40));
}

TEST(Nahtsuche, ZuNiedrigeBilderVergleichenNichts)
{
    const Szene szene(300, 60);
    const auto a = szene.Ausschnitt(0, 0, 90, 40);
    const auto b = szene.Ausschnitt(50, 0, 90, 40);
    const auto fund = panowerk::SucheNaht(*a, *b);
    EXPECT_EQ(fund.NahtX, 30);
    EXPECT_EQ(fund.VersatzY, 20);
    EXPECT_EQ(fund.werte, 0);
    EXPECT_TRUE(panowerk::OhneUeberlappung(fund));
    imaging::cDIBSection leer;
    EXPECT_EQ(panowerk::SucheNaht(leer, *b).NahtX, 0);
}

TEST(Nahtsuche, FremdeBilderZeigenKeineUeberlappung)
{
    const auto a = Szene(300, 200, 1).Ausschnitt(0, 0, 267, 200);
    const auto b = panotest::Flaeche(267, 200, 250, 250, 250);
    EXPECT_TRUE(panowerk::OhneUeberlappung(panowerk::SucheNaht(*a, *b)));
}

}  // namespace
