// Fill, frame, displacement, blending and the per-pixel effects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DibHilfen.h"
#include "imaging/cDIBSection.h"
#include "platform/Bitmap.h"
#include "platform/Picture.h"
#include "platform/Signalton.h"
#include "platform/Zufall.h"

namespace {

using imaging::cDIBSection;
using testhilfe::Farbe;
using testhilfe::Grau;
using testhilfe::Lies;

// One picture-wide curve: every channel value v of a section becomes t(v).
struct KurvenFall {
    // Goes into the failure message, since one loop runs all the cases and a line number alone
    // would not tell them apart.
    const char* name;
    // Calls the effect with its strength already fixed; the int32_t is the progress value that the
    // effect writes.
    std::function<void(cDIBSection&, int32_t&)> effekt;
    // Pairs of a grey value before the effect and the value expected after it.
    std::vector<std::pair<uint8_t, uint8_t>> werte;
};

// Each pair gets a flat grey section of its own, is sent through the curve and read back at one
// pixel. Five pixels take 15 bytes in a row of 16, so there is one fill byte per row that the
// curve has to leave alone.
TEST(DIBPunkteffekte, TonkurvenNachDenBeispielen)
{
    // Strength 0 is no identity for the contrast: 0, 127 and 255 stay, but 200 becomes 204.
    // Brightness scales instead of adding, so 0 stays 0 even at 100, where 23 gives 247 and 24
    // already reaches 255. Intensiv 50 halves up to 127 (63.5 becomes 64) and jumps to 255 at 128.
    // Gamma 200 takes the square root: 255 × sqrt(64 / 255) = 127.7, so 128. Gamma 0 and -50 must
    // change nothing, just like 100.
    const std::vector<KurvenFall> faelle = {
        {"Kontrast 0", [](cDIBSection& d, int32_t& p) { d.effectKontrastBits(0, p); }, {{0, 0}, {127, 127}, {255, 255}, {200, 204}}},
        {"Kontrast -186", [](cDIBSection& d, int32_t& p) { d.effectKontrastBits(-186, p); }, {{0, 127}, {255, 127}}},
        {"Helligkeit -100", [](cDIBSection& d, int32_t& p) { d.effectBrightnessBits(-100, p); }, {{255, 0}, {1, 0}}},
        {"Helligkeit 100", [](cDIBSection& d, int32_t& p) { d.effectBrightnessBits(100, p); }, {{24, 255}, {23, 247}, {0, 0}}},
        {"Intensiv 50", [](cDIBSection& d, int32_t& p) { d.effectIntensiv(50, p); }, {{100, 50}, {127, 64}, {128, 255}}},
        {"Intensiv 100", [](cDIBSection& d, int32_t& p) { d.effectIntensiv(100, p); }, {{100, 100}, {200, 200}}},
        {"Gamma 200", [](cDIBSection& d, int32_t& p) { d.effectGamma(200, p); }, {{64, 128}, {0, 0}, {255, 255}}},
        {"Gamma 100", [](cDIBSection& d, int32_t& p) { d.effectGamma(100, p); }, {{64, 64}, {200, 200}}},
        {"Gamma 0", [](cDIBSection& d, int32_t& p) { d.effectGamma(0, p); }, {{64, 64}, {1, 1}}},
        {"Gamma -50", [](cDIBSection& d, int32_t& p) { d.effectGamma(-50, p); }, {{64, 64}}},
    };
    for (const auto& f : faelle)
        for (auto [vorher, nachher] : f.werte) {
            // The effects overwrite the section in place, so a section used for two pairs would
            // put one curve on top of the other.
            cDIBSection d;
            testhilfe::FuelleFlach(d, 5, 3, Grau(vorher));
            // Starts outside 0 to 100, so the 100 checked below must have been written by the
            // effect.
            int32_t p = -1;
            f.effekt(d, p);
            // Column 4 of row 2 is the last pixel in memory; a loop that ends one pixel or one row
            // too early shows here.
            EXPECT_EQ(Lies(d, 4, 2), Grau(nachher)) << f.name << " " << int(vorher);
            EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d)) << f.name;
            EXPECT_EQ(p, 100) << f.name;
        }
}

// Three ways to darken: the Test variant stops after 31 rows and spares the fill bytes, while the
// Fast variant runs over the fill bytes as well. Strength -100 turns grey 100 into 0, so a single
// pixel tells whether its row was reached.
TEST(DIBPunkteffekte, HelligkeitSchnellNimmtAuchFuellbytesTestNurEinunddreissigZeilen)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 5, 40, Grau(100));
    int32_t p = 0;
    d.effectBrightnessBitsTest(-100, p);
    // Rows 0 to 30 are the 31 rows that change; row 31 is the first one left as it was.
    EXPECT_EQ(Lies(d, 0, 30), Grau(0));
    EXPECT_EQ(Lies(d, 0, 31), Grau(100));
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));

    // With four rows the picture ends before the limit of 31 does, so the loop has to stop at the
    // picture's height. Row 3 is the last one and must still be darkened.
    cDIBSection niedrig;
    testhilfe::FuelleFlach(niedrig, 3, 4, Grau(100));
    niedrig.effectBrightnessBitsTest(-100, p);
    EXPECT_EQ(Lies(niedrig, 2, 3), Grau(0));
    EXPECT_EQ(p, 100);

    cDIBSection schnell;
    testhilfe::FuelleFlach(schnell, 5, 2, Grau(100));
    schnell.effectBrightnessBitsFast(-100, p);
    // Index 15 follows the 5 × 3 = 15 colour bytes of row 0.
    EXPECT_EQ(schnell.m_lPtr()[15], 0);  // a fill byte
}

// A flat fill has to reach the first and the last pixel and still step over the byte at the end of
// each row.
TEST(DIBPunkteffekte, FarbflaecheFuelltNurBildbytes)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 5, 3, Grau(9));
    // The colour comes with red in the lowest byte, then green, then blue, whereas a Farbe lists
    // blue first; hence 64, 128, 255 is read back as {255, 128, 64}. The 0x7F in the top byte must
    // have no influence.
    d.effectFarbflaeche(64 | (128 << 8) | (255 << 16) | (0x7F << 24));
    EXPECT_EQ(Lies(d, 4, 2), (Farbe{255, 128, 64}));
    EXPECT_EQ(Lies(d, 0, 0), (Farbe{255, 128, 64}));
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
}

// Bands of width 10 in a 30 × 30 picture leave the columns and rows 10 to 19 as the untouched
// middle, which (15, 15) stands for. Where bands meet, the order of drawing counts: the right band
// decides the corner pixel.
TEST(DIBPunkteffekte, RahmenNachDemProfil)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 30, 30, Grau(128));
    int32_t p = 0;
    d.effectRahmen(50, 50, 10, 0, p);
    EXPECT_EQ(Lies(d, 15, 0), Grau(38));    // bottom row: 128 × 0.3
    EXPECT_EQ(Lies(d, 15, 29), Grau(141));  // top row: 128 × 1.1
    EXPECT_EQ(Lies(d, 29, 29), Grau(38));   // its last pixel: the right band's edge
    EXPECT_EQ(Lies(d, 15, 15), Grau(128));
    EXPECT_EQ(p, 100);
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));

    cDIBSection dunkel;
    testhilfe::FuelleFlach(dunkel, 30, 30, Grau(20));
    dunkel.effectRahmen(50, 50, 10, 0, p);
    // An exact 82.5 would round to the even 82. The float factor lies a little above 1.1 and lifts
    // the product past the half, so computing this in double would change the result to 82.
    EXPECT_EQ(Lies(dunkel, 15, 29), Grau(83));  // lifted to 75 first: 75 × 1.1f = 82.5000018
    EXPECT_EQ(Lies(dunkel, 15, 15), Grau(20));
}

// A width of 0 or below must leave the picture byte for byte as it was. The last call, with width
// 2, is the counter-check: the same button effect does change the picture once it has a width.
TEST(DIBPunkteffekte, RahmenUndKnopfOhneBreite)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 8, 8, Grau(128));
    const auto vorher = testhilfe::Bytes(d);
    int32_t p = 0;
    // Both calls run before the comparison, so one snapshot covers the zero width and the negative
    // one.
    d.effectButtonize(100, 100, 0, p);
    d.effectRahmen(50, 50, -3, 0, p);
    EXPECT_EQ(testhilfe::Bytes(d), vorher);
    d.effectButtonize(100, 100, 2, p);
    EXPECT_GT(Lies(d, 4, 7)[0], 128);  // top band brighter
    EXPECT_LT(Lies(d, 4, 0)[0], 128);  // bottom band darker
}

TEST(DIBPunkteffekte, FaktorEinsHebtNurImOberenUndUnterenRahmenband)
{
    // Light and shadow 0 flatten every scaled profile entry to 0, so the bands' factor is 1. The
    // bottom and top bands then use 1.00001 and still lift 20 to 75; the left and right bands and
    // the button leave such a pixel alone.
    const struct {
        const char* name;
        std::function<void(cDIBSection&, int32_t&)> effekt;
        // Column and row of the pixel looked at; row 0 is the bottom row.
        int c, r;
        // Grey value after the effect: 75 where the band lifts a dark pixel, 20 where it stays.
        uint8_t erwartet;
    } faelle[] = {
        {"Rahmen unten", [](cDIBSection& d, int32_t& p) { d.effectRahmen(0, 0, 10, 0, p); }, 15, 0, 75},
        {"Rahmen oben", [](cDIBSection& d, int32_t& p) { d.effectRahmen(0, 0, 10, 0, p); }, 15, 29, 75},
        {"Rahmen links", [](cDIBSection& d, int32_t& p) { d.effectRahmen(0, 0, 10, 0, p); }, 0, 15, 20},
        {"Rahmen rechts", [](cDIBSection& d, int32_t& p) { d.effectRahmen(0, 0, 10, 0, p); }, 29, 15, 20},
        {"Rahmen innen", [](cDIBSection& d, int32_t& p) { d.effectRahmen(0, 0, 10, 0, p); }, 15, 15, 20},
        {"Knopf unten", [](cDIBSection& d, int32_t& p) { d.effectButtonize(0, 0, 10, p); }, 15, 0, 20},
        {"Knopf links", [](cDIBSection& d, int32_t& p) { d.effectButtonize(0, 0, 10, p); }, 0, 15, 20},
    };
    for (const auto& f : faelle) {
        cDIBSection d;
        // Grey 20 lies below the 75 to which the bands lift dark pixels, so a lift is visible even
        // though a factor of about 1 changes nothing else.
        testhilfe::FuelleFlach(d, 30, 30, Grau(20));
        int32_t p = 0;
        f.effekt(d, p);
        EXPECT_EQ(Lies(d, f.c, f.r), Grau(f.erwartet)) << f.name;
    }
}

// The button reports after each of the seven rows, and the percentage is cut off, not rounded: 2 ×
// 100 / 7 = 28.57 gives 28, 6 × 100 / 7 = 85.7 gives 85.
TEST(DIBPunkteffekte, KnopfMeldetJedeZeile)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 6, 7, Grau(128));
    int32_t p = -1;
    // Has to exist before the effect starts in order to see its first report. The starting value
    // -1 is not part of the expected list.
    testhilfe::Fortschrittsprotokoll protokoll(p);
    d.effectButtonize(60, 40, 2, p);
    EXPECT_EQ(protokoll.werte, (std::vector<int32_t>{0, 14, 28, 42, 57, 71, 85, 100}));
}

// The rule is computed a second time here, independently of the effect, and compared row by row.
// Row H - 1 - i shows a row near i, so the picture is also turned upside down by the waves.
TEST(DIBPunkteffekte, WellenLesenJedeZeileAusDerKopie)
{
    // Rows numbered in green: every row of the result shows the number Q(y) of the row it reads,
    // Q as the wave rule gives it, never a row that was displaced before.
    for (int32_t rip : {0, 3, 7}) {
        const int H = 40;
        cDIBSection d;
        testhilfe::Fuelle(d, 3, H, [](int, int r) { return Farbe{0, static_cast<uint8_t>(r), 0}; });
        int32_t p = 0;
        d.effectWaves(rip, 1, p);
        // Twelve steps of rip make one full turn, so 0, 3 and 7 stand for phases of 0, 90 and 210
        // degrees.
        const double phi = rip * 6.28318530718 / 12;
        for (int i = 0; i < H; ++i) {
            // For i = 0 and rip 0 this is sin(40 / 14 × 40) = sin(114.29), about 0.93. The
            // displacement is then 40 / 14 × 28 × 0.93 / 40 = 1.86, cut to 1, and row 39 has to
            // show row 1.
            const double s = std::sin((H / 14.0 * (H - i)) / (i + 1) + phi);
            // The floor matters for negative displacements: -0.4 has to become -1, while the cast
            // alone would cut it to 0.
            int q = static_cast<int>(std::floor(H / 14.0 * (i + 28) * s / H)) + i;
            // Rows beyond the picture are replaced by its nearest edge row.
            q = q > H - 1 ? H - 1 : (q < 0 ? 0 : q);
            ASSERT_EQ(Lies(d, 2, H - 1 - i)[1], q) << rip << " " << i;
        }
    }
}

// Blue carries the column and green the row, so a pixel tells where it came from. Amplitude 0 in
// both directions must give back the same bytes, and the waves may exchange whole rows but must
// not move anything sideways.
TEST(DIBPunkteffekte, WellenUndRippelVerschiebenNurZeilenUndSpalten)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 7, 40, [](int c, int r) { return Farbe{static_cast<uint8_t>(c), static_cast<uint8_t>(r), 1}; });
    const auto vorher = testhilfe::Bytes(d);
    int32_t p = 0;
    d.effectRippleBits(0, 0, p);
    EXPECT_EQ(testhilfe::Bytes(d), vorher);
    d.effectWaves(3, 1, p);
    EXPECT_EQ(p, 100);
    for (int r = 0; r < 40; ++r) {
        // Whatever row was read for column 0 must hold for the whole row; blue must still equal
        // the column.
        const uint8_t quelle = Lies(d, 0, r)[1];
        for (int c = 0; c < 7; ++c)
            ASSERT_EQ(Lies(d, c, r), (Farbe{static_cast<uint8_t>(c), quelle, 1}));
    }
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));

    // With a single row each displacement is clamped back to row 0, so the waves leave the picture
    // as it is.
    cDIBSection zeile;
    testhilfe::Fuelle(zeile, 4, 1, [](int c, int) { return Farbe{static_cast<uint8_t>(c), 0, 0}; });
    const auto eineZeile = testhilfe::Bytes(zeile);
    zeile.effectWaves(5, 1, p);
    EXPECT_EQ(testhilfe::Bytes(zeile), eineZeile);
    zeile.effectRippleBits(50, 50, p);  // clamped to the row
}

// Each pixel is compared with the untouched source pixel that the two sine curves name, which also
// proves that the effect does not read pixels it has already moved.
TEST(DIBPunkteffekte, RippelFolgtDenSinuskurvenJeZeileUndSpalte)
{
    // Blue names the column, green the row, red mixes both. Row y reads row
    // nearest(RipWertH × sin(y / 10) + y), pixel column c reads column c + nearest(sin(c / 10) × RipWertV),
    // both clamped into the picture; the periods (about 63) fit into the picture.
    const int W = 71, H = 83;
    // Rebuilds the source pixel from its position, so no copy of the picture is needed for the
    // comparison. The red value may run past 255 and wrap; that does no harm, as both sides
    // compute it in the same way.
    auto regel = [](int c, int r) {
        return Farbe{static_cast<uint8_t>(c), static_cast<uint8_t>(r), static_cast<uint8_t>(c * 5 + r * 3)};
    };
    const struct {
        // Largest displacement in pixels: h moves rows, v moves columns. The 100 exceeds both
        // sides of the picture and so forces the clamping; the negative values turn the curve
        // round.
        int32_t h, v;
    } amplituden[] = {{5, 3}, {-7, 4}, {3, -9}, {100, 0}, {0, 100}, {-40, -2}, {1, 1}};
    for (const auto& a : amplituden) {
        cDIBSection d;
        testhilfe::Fuelle(d, W, H, regel);
        int32_t p = -1;
        d.effectRippleBits(a.h, a.v, p);
        EXPECT_EQ(p, 100);
        EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
        for (int y = 0; y < H; ++y) {
            // The row number is added before rounding: for h = 5 and y = 16, 5 × sin(1.6) + 16 =
            // 20.998, so row 21 is read.
            const int q = std::clamp(static_cast<int>(std::nearbyint(a.h * std::sin(y / 10.0) + y)), 0, H - 1);
            for (int c = 0; c < W; ++c) {
                // Here the displacement alone is rounded and the column added afterwards: for v =
                // 3 and c = 16, 3 × sin(1.6) = 2.999, so column 19 is read.
                const int s = std::clamp(c + static_cast<int>(std::nearbyint(std::sin(c / 10.0) * a.v)), 0, W - 1);
                ASSERT_EQ(Lies(d, c, y), regel(s, q)) << a.h << "," << a.v << " at " << c << "," << y;
            }
        }
    }
}

// The factor is the share of the section's own picture in percent: 30 with 200 and 100 gives 60 +
// 70 = 130. Halves go to the even number, 10.5 to 10 and 11.5 to 12. Factors of 0 and below count
// as 50, those above 100 as 100.
TEST(DIBPunkteffekte, AlphaBlendingRundetGeradeUndPiepstJeNeuerTabelle)
{
    int pieps = 0;
    // The handler holds a reference to the local counter, so the old one has to be put back before
    // this test ends. Checks in between are EXPECTs for that reason: a failing ASSERT would return
    // early and leave the handler installed.
    const auto alt = platform::SetzeSignalton([&pieps] { ++pieps; });
    const struct {
        int32_t faktor;
        uint8_t eigen, anderes, erwartet;
    } faelle[] = {{50, 10, 11, 10}, {50, 11, 12, 12}, {30, 200, 100, 130}, {-5, 11, 12, 12}, {0, 10, 11, 10},
                  {150, 200, 100, 200}, {100, 7, 90, 7}};
    // One section serves all seven cases while the second picture is new each time. The count at
    // the end depends on this order of factors, because a table is reused when the next call has
    // the same effective factor.
    cDIBSection d;
    for (const auto& f : faelle) {
        testhilfe::FuelleFlach(d, 3, 2, Grau(f.eigen));
        cDIBSection zweites;
        testhilfe::FuelleFlach(zweites, 3, 2, Grau(f.anderes));
        int32_t p = 0;
        d.effectAlphaBlending(f.faktor, zweites.Picture(), p);
        EXPECT_EQ(Lies(d, 1, 1), Grau(f.erwartet)) << f.faktor;
        EXPECT_EQ(p, 100);
    }
    // Tables for 50, 30, 50 (−5), 100: the calls with 50 then 50 and 0 after −5 share one.
    EXPECT_EQ(pieps, 4);
    platform::SetzeSignalton(alt);
}

// The second picture lies on the lower left corner, at column 0 and row 0. Inside its 4 × 3 pixels
// 100 and 0 mix to 50; outside them the section keeps its 100.
TEST(DIBPunkteffekte, AlphaBlendingMitKleineremZweitenBildNurImUeberlapp)
{
    cDIBSection d, zweites;
    testhilfe::FuelleFlach(d, 9, 7, Grau(100));
    testhilfe::FuelleFlach(zweites, 4, 3, Grau(0));
    int32_t p = 0;
    d.effectAlphaBlending(50, zweites.Picture(), p);
    // The last pixel of the overlap, followed by its neighbours to the right and above, which lie
    // just outside.
    EXPECT_EQ(Lies(d, 3, 2), Grau(50));
    EXPECT_EQ(Lies(d, 4, 2), Grau(100));
    EXPECT_EQ(Lies(d, 3, 3), Grau(100));
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
    // Without a second picture nothing is mixed: a further blend with black would have brought the
    // 50 down to 25.
    d.effectAlphaBlending(50, nullptr, p);
    EXPECT_EQ(Lies(d, 0, 0), Grau(50));
}

// Each channel v becomes 255 - v, so the pixel (4, 2) with {4, 2, 200} turns into {251, 253, 55},
// and a second pass brings the old bytes back.
TEST(DIBPunkteffekte, InvertierenZweimalStelltHer)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 5, 3, [](int c, int r) { return Farbe{static_cast<uint8_t>(c), static_cast<uint8_t>(r), 200}; });
    const auto vorher = testhilfe::Bytes(d);
    d.effectInvert();
    EXPECT_EQ(Lies(d, 4, 2), (Farbe{251, 253, 55}));
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
    d.effectInvert();
    EXPECT_EQ(testhilfe::Bytes(d), vorher);
}

// Grey is the plain mean, (10 + 20 + 31) / 3 = 20.3. White needs a mean strictly above the
// threshold, fractions included: 301 / 3 is above 100, 300 / 3 is not, and nothing exceeds 255.
// Saturation stretches the distance to the mean: for {10, 20, 200} the mean is cut to 76, and red
// becomes 76 + 124 × 1.5 = 262, clamped to 255. Its second argument selects which pixels take
// part: 4 takes the red one, 1 does not, 7 takes all, and 8 none.
TEST(DIBPunkteffekte, GrauSchwarzWeissUndSaettigung)
{
    const struct {
        const char* name;
        std::function<void(cDIBSection&, int32_t&)> effekt;
        Farbe vorher, nachher;
    } faelle[] = {
        {"grau", [](cDIBSection& d, int32_t& p) { d.effectGrayBits(p); }, {10, 20, 31}, {20, 20, 20}},
        {"sw 100 weiss", [](cDIBSection& d, int32_t& p) { d.effectBlackAndWhite(100, p); }, {100, 100, 101}, {255, 255, 255}},
        {"sw 100 schwarz", [](cDIBSection& d, int32_t& p) { d.effectBlackAndWhite(100, p); }, {100, 100, 100}, {0, 0, 0}},
        {"sw 255", [](cDIBSection& d, int32_t& p) { d.effectBlackAndWhite(255, p); }, {255, 255, 255}, {0, 0, 0}},
        {"sw2", [](cDIBSection& d, int32_t& p) { d.effectBlackAndWhite2(100, p); }, {100, 100, 101}, {255, 255, 255}},
        {"rot", [](cDIBSection& d, int32_t& p) { d.effectFarbeSaturation(50, 4, p); }, {10, 20, 200}, {0, 0, 255}},
        {"blau waehlt rot nicht", [](cDIBSection& d, int32_t& p) { d.effectFarbeSaturation(50, 1, p); }, {10, 20, 200}, {10, 20, 200}},
        {"ohne rot, grau", [](cDIBSection& d, int32_t& p) { d.effectFarbeSaturation(50, 3, p); }, {100, 100, 100}, {100, 100, 100}},
        {"alle", [](cDIBSection& d, int32_t& p) { d.effectFarbeSaturation(-100, 7, p); }, {10, 20, 200}, {76, 76, 76}},
        {"unbekannt", [](cDIBSection& d, int32_t& p) { d.effectFarbeSaturation(50, 8, p); }, {10, 20, 200}, {10, 20, 200}},
        {"halb", [](cDIBSection& d, int32_t& p) { d.effectFarbeSaturation(50, 7, p); }, {11, 10, 10}, {12, 10, 10}},
    };
    for (const auto& f : faelle) {
        cDIBSection d;
        testhilfe::FuelleFlach(d, 5, 2, f.vorher);
        int32_t p = 0;
        f.effekt(d, p);
        EXPECT_EQ(Lies(d, 4, 1), f.nachher) << f.name;
        // Holds for the cases without a change too: the progress must reach 100 even when no pixel
        // was selected.
        EXPECT_EQ(p, 100) << f.name;
        EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d)) << f.name;
    }
}

// The colours rise in both directions so that neighbouring pixels differ. In mode 1 no channel may
// fall below 128, whatever the picture; with the last argument true the three channels must be
// equal.
TEST(DIBPunkteffekte, NeonModusEinsBleibtHellUndGrauIstGrau)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 11, 9, [](int c, int r) { return Farbe{static_cast<uint8_t>(c * 20), static_cast<uint8_t>(r * 25), 3}; });
    int32_t p = 0;
    d.effectNeon(p, 17, 1, false);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 11; ++c)
            for (uint8_t v : Lies(d, c, r))
                ASSERT_GE(v, 128);
    // Works on the result of the first call, not on the original colours.
    d.effectNeon(p, 0, 0, true);
    for (int r = 0; r < 9; ++r) {
        const Farbe f = Lies(d, 3, r);
        EXPECT_TRUE(f[0] == f[1] && f[1] == f[2]);
    }
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
}

// The checks hold for whatever numbers are drawn, so the generator needs no fixed start: without
// grey, blue stays 0; with grey, the three channels are equal.
TEST(DIBPunkteffekte, ZufallOhneBlauOderGrau)
{
    for (bool grau : {false, true}) {
        cDIBSection d;
        testhilfe::FuelleFlach(d, 6, 5, Grau(77));
        int32_t p = 0;
        d.effectRandomiseBits(p, grau);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c) {
                const Farbe f = Lies(d, c, r);
                if (grau)
                    ASSERT_TRUE(f[0] == f[1] && f[1] == f[2]);
                else
                    ASSERT_EQ(f[0], 0);
            }
        EXPECT_EQ(p, 100);
        EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
    }
}

// Moving pixels about cannot change a flat picture, whatever is drawn. For a picture with
// structure, the same start of the generator must give the same bytes twice.
TEST(DIBPunkteffekte, FrostglasVerschiebtNurUndFolgtDemGenerator)
{
    cDIBSection flach;
    testhilfe::FuelleFlach(flach, 30, 20, Grau(90));
    int32_t p = 0;
    flach.effectFrostglas(5, p);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 30; ++c)
            ASSERT_EQ(Lies(flach, c, r), Grau(90));

    auto lauf = [] {
        cDIBSection d;
        testhilfe::Fuelle(d, 30, 20, [](int c, int r) { return Farbe{static_cast<uint8_t>(c), static_cast<uint8_t>(r), 0}; });
        // The generator is shared by the whole program, so it is set right before the effect;
        // draws made in between would shift the sequence.
        platform::zufall().Setze(42);
        int32_t q = 0;
        d.effectFrostglas(4, q);
        // An EXPECT, because ASSERT leaves with an empty return, which does not fit a lambda that
        // returns the bytes.
        EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
        return testhilfe::Bytes(d);
    };
    EXPECT_EQ(lauf(), lauf());
}

TEST(DIBPunkteffekte, FrostglasZiehtErstZeileDannSpalteUndLiestDasSchonGeaenderte)
{
    // 300 × 200 with difWert 1: span = (200 + 897) / 300 = 3.66, rounded 4; half 2. The literal
    // loop: two numbers per pixel (row step first), steps leaving the picture dropped per direction,
    // the source read as it stands at that moment.
    auto bild = [](cDIBSection& d) {
        // A step moves at most two pixels, and neighbouring columns and rows differ in blue and
        // green, so a wrong step shows up.
        testhilfe::Fuelle(d, 300, 200, [](int c, int r) {
            return Farbe{static_cast<uint8_t>(c), static_cast<uint8_t>(r), static_cast<uint8_t>(c * 7 + r * 3)};
        });
    };
    cDIBSection ist, soll;
    bild(ist);
    bild(soll);
    platform::zufall().Setze(1234);
    int32_t p = 0;
    ist.effectFrostglas(1, p);

    // Same start as for the effect, so the loop below draws the same numbers in the same order. An
    // extra draw on either side would shift all the pixels after it.
    platform::zufall().Setze(1234);
    // L is the byte offset of the last pixel in a row, 897, and not the row's length.
    const int H = 200, L = 3 * 300 - 3, span = 4, half = 2;
    const size_t stride = static_cast<size_t>(soll.BytesPerScanLine());
    uint8_t* b = soll.m_lPtr();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x <= L; x += 3) {
            // With span 4 and half 2, a draw of 0.9 gives 3.6 - 2 = 1.6, so a step of 2. Both
            // numbers are drawn even if a step is dropped afterwards, which keeps the sequence at
            // two per pixel.
            int dy = static_cast<int>(std::nearbyint(platform::zufall().Rnd() * double{span} - half));
            int dx = 3 * static_cast<int>(std::nearbyint(platform::zufall().Rnd() * double{span} - half));
            ASSERT_TRUE(dy >= -2 && dy <= 2 && dx >= -6 && dx <= 6);
            // The + 2 also drops a step to the right that lands exactly on the last pixel: from x
            // = 891 with dx = 6 the sum is 899, above 897. The row step is kept in that case.
            if (x + dx < 0 || x + dx + 2 > L)
                dx = 0;
            if (y + dy < 0 || y + dy > H - 1)
                dy = 0;
            // Reads and writes the same memory, so pixels below or to the left may already have
            // been replaced; a copy of the picture as source would give other bytes.
            for (int k = 0; k < 3; ++k)
                b[static_cast<size_t>(y) * stride + static_cast<size_t>(x + k)] =
                    b[static_cast<size_t>(y + dy) * stride + static_cast<size_t>(x + dx + k)];
        }
    EXPECT_EQ(testhilfe::Bytes(ist), testhilfe::Bytes(soll));
}

// Spacing 10 sets black dots at the rows 10, 20 and 30 and at the columns 4, 14 up to 104; row 0
// stays free. Each pixel is checked, so a dot more or less is noticed.
TEST(DIBPunkteffekte, PunktrasterUndSchrittUnterEins)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 105, 40, Grau(200));
    d.effectGrid(10, 10);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 105; ++c) {
            const bool punkt = r % 10 == 0 && r > 0 && c % 10 == 4;
            ASSERT_EQ(Lies(d, c, r), Grau(punkt ? 0 : 200)) << c << "," << r;
        }
    const auto vorher = testhilfe::Bytes(d);
    // One direction below 1 is enough to make the call do nothing; the dots already set stay as
    // they are.
    d.effectGrid(0, 10);
    d.effectGrid(10, 0);
    d.effectGrid(-3, -3);
    EXPECT_EQ(testhilfe::Bytes(d), vorher);
}

// The tint is given as red, green, blue, but a Farbe starts with blue. A tint shifts each channel
// by its distance from the mean of the three: for 255, 0, 0 that mean is 85, so white gives 255 -
// 85 = 170 for blue and green, and red is clamped to 255. Equal parts shift nothing. Without any
// share of the own colour the grey mean remains: 70 / 3 = 23.
TEST(DIBPunkteffekte, EinfaerbenNachDenBeispielen)
{
    const struct {
        int rot, gruen, blau, hell, erhalt;
        Farbe vorher, nachher;
    } faelle[] = {
        {128, 128, 128, 0, 100, {10, 20, 40}, {10, 20, 40}},
        {128, 128, 128, 0, 0, {10, 20, 40}, {23, 23, 23}},
        {255, 0, 0, 0, 0, {255, 255, 255}, {170, 170, 255}},
        {0, 0, 0, 0, 50, {1, 3, 5}, {2, 4, 4}},  // Q = 2; 2.5 → 2, 3.5 → 4, 4.5 → 4
        {0, 0, 0, -300, 100, {200, 200, 200}, {0, 0, 0}},
    };
    for (const auto& f : faelle) {
        cDIBSection d;
        testhilfe::FuelleFlach(d, 4, 3, f.vorher);
        int32_t p = 0;
        d.effectEinfaerben(p, f.rot, f.gruen, f.blau, f.hell, f.erhalt);
        EXPECT_EQ(Lies(d, 0, 0), f.nachher) << f.rot << " " << f.erhalt;
        EXPECT_EQ(p, 100);
        EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
    }
}

// The weights add up to 1, so white keeps 255, and the first argument counts 0.30. No Create is
// needed before the call.
TEST(DIBPunkteffekte, Intensitaet)
{
    cDIBSection d;
    EXPECT_DOUBLE_EQ(d.GetIntensity(255, 255, 255), 255.0);
    EXPECT_DOUBLE_EQ(d.GetIntensity(100, 0, 0), 30.0);
}

}  // namespace
