/*
 * Checks the operations of cDIBSection that move pixels or change the size of a picture: fitting,
 * shrinking, cutting, padding, tiling, quarter turns and bilinear resampling. A case typically
 * fills a section from a rule over column and row, calls one operation and reads pixels back, so
 * that a colour tells which source pixel arrived there. Rows count from the bottom in Lies and
 * from the top in VonOben, and both are used side by side. For Resample, ResampleWoertlich
 * recomputes whole pictures in plain arithmetic as a reference. Several requests that cannot be
 * met are expected to leave the bytes as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "DibHilfen.h"
#include "imaging/cDIBSection.h"

namespace {

using imaging::cDIBSection;
using testhilfe::Farbe;
using testhilfe::Lies;

// A colour that names its pixel: blue = column, green = row, red = 7.
Farbe Nummer(int c, int r)
{
    // The casts wrap at 256, so a colour names one pixel only in pictures up to 256 × 256.
    // Pictures whose pixels are compared stay below that; the 300 wide ones in the FitTo test are
    // only measured. Red 7 keeps even pixel (0, 0) apart from the black {0, 0, 0} of margins.
    return {static_cast<uint8_t>(c), static_cast<uint8_t>(r), 7};
}

// Pixel at column x and row y counted from the top.
Farbe VonOben(const cDIBSection& d, int x, int y)
{
    // Lies counts rows from the bottom, so y is mirrored: in a picture 40 high, y = 0 reads row
    // 39. The height is the current one, so after a resizing operation the position refers to the
    // new picture.
    return Lies(d, x, d.Height() - 1 - y);
}

// The smaller of the ratios vw / w and vh / h scales both sides, so the picture fits into the box
// and keeps its shape. For 40 × 30 in 100000000 × 15 the height ratio 0.5 is the smaller and gives
// 20 × 15.
TEST(DIBGeometrie, FitToWaehltDasKleinereMassUndRundetGerade)
{
    const struct {
        int w, h, vw, vh, ew, eh;
    } faelle[] = {
        {200, 100, 100, 100, 100, 50},  // shrinks through effectVerkleinern
        {100, 50, 300, 300, 300, 150},  // stretches
        {100, 100, 50, 50, 50, 50},     // equal ratios: by the width
        {300, 50, 100, 100, 100, 17},   // 16.67 to the nearest
        {40, 30, 100000000, 15, 20, 15},  // fitted to a height
        {300, 1, 600, 600, 600, 2},
        {300, 1, 100, 100, 300, 1},       // the height would round to 0: the picture stays
    };
    for (const auto& f : faelle) {
        cDIBSection d;
        testhilfe::Fuelle(d, f.w, f.h, Nummer);
        d.effectFitTo(f.vw, f.vh);
        EXPECT_EQ(d.Width(), f.ew) << f.w << "x" << f.h;
        EXPECT_EQ(d.Height(), f.eh) << f.w << "x" << f.h;
        // Pixels must be there after shrinking, after stretching and also when 300 × 1 stays as it
        // is.
        EXPECT_NE(d.m_lPtr(), nullptr);
    }
}

// The last two arguments are margins on both sides: 50 + 2 × 10 = 70 columns and 25 + 2 × 5 = 35
// rows. The target is exactly half the source, so every second pixel is taken without rounding.
TEST(DIBGeometrie, VerkleinernNimmtJedenZweitenPunktUndLegtRaenderAn)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 100, 50, Nummer);
    d.effectVerkleinern(50, 25, 10, 5);
    ASSERT_EQ(d.Width(), 70);
    ASSERT_EQ(d.Height(), 35);
    for (int r = 0; r < 35; ++r)
        for (int c = 0; c < 70; ++c) {
            const bool innen = c >= 10 && c < 60 && r >= 5 && r < 30;
            // Target (12, 7) lies 2 columns and 2 rows inside the margins and must show source (4,
            // 4).
            const Farbe erwartet = innen ? Nummer(2 * (c - 10), 2 * (r - 5)) : Farbe{0, 0, 0};
            ASSERT_EQ(Lies(d, c, r), erwartet) << c << "," << r;
        }
}

TEST(DIBGeometrie, VerkleinernNimmtDenNaechstenPunktBeiJedemVerhaeltnis)
{
    // Target (c, r) shows source (nearest(c × W / vWidth), nearest(r × H / vHeight)), halves to the
    // even neighbour; margins around it are black.
    auto regel = [](int c, int r) {
        // Red joins column and row in one value, so a mix-up of the two shows there as well. It
        // reaches at most 9 × 7 + 12 × 13 = 219 in these pictures and does not wrap.
        return Farbe{static_cast<uint8_t>(c), static_cast<uint8_t>(r), static_cast<uint8_t>(c * 7 + r * 13)};
    };
    // spalten and zeilen hold the expected source column and row for each target index, written
    // out so that the test does no rounding of its own. For 9 columns on 6 the step is 1.5: 0,
    // 1.5, 3, 4.5, 6, 7.5 become 0, 2, 3, 4, 6, 8.
    const struct {
        int w, h, vw, vh, xr, yr;
        std::vector<int> spalten, zeilen;
    } faelle[] = {
        {9, 10, 6, 4, 2, 1, {0, 2, 3, 4, 6, 8}, {0, 2, 5, 8}},  // 1.5 and 2.5: halves up and down
        {7, 7, 3, 7, 0, 3, {0, 2, 5}, {0, 1, 2, 3, 4, 5, 6}},    // 2.33 across, rows kept
        {10, 13, 7, 5, 1, 0, {0, 1, 3, 4, 6, 7, 9}, {0, 3, 5, 8, 10}},  // 1.43 and 2.6
        {5, 5, 2, 2, 0, 0, {0, 2}, {0, 2}},                      // 2.5 goes down to 2
        {11, 3, 2, 2, 3, 2, {0, 6}, {0, 2}},                     // 5.5 and 1.5 go up
        {4, 6, 1, 1, 0, 3, {0}, {0}},
    };
    for (const auto& f : faelle) {
        cDIBSection d;
        testhilfe::Fuelle(d, f.w, f.h, regel);
        d.effectVerkleinern(f.vw, f.vh, f.xr, f.yr);
        ASSERT_EQ(d.Width(), f.vw + 2 * f.xr);
        ASSERT_EQ(d.Height(), f.vh + 2 * f.yr);
        for (int r = 0; r < d.Height(); ++r)
            for (int c = 0; c < d.Width(); ++c) {
                // In the margins ic and ir are negative or too large, so innen has to be known
                // before the tables are indexed with them.
                const int ic = c - f.xr, ir = r - f.yr;
                const bool innen = ic >= 0 && ic < f.vw && ir >= 0 && ir < f.vh;
                const Farbe erwartet =
                    innen ? regel(f.spalten[static_cast<size_t>(ic)], f.zeilen[static_cast<size_t>(ir)]) : Farbe{0, 0, 0};
                EXPECT_EQ(Lies(d, c, r), erwartet) << f.w << "x" << f.h << " to " << f.vw << "x" << f.vh << " at " << c << "," << r;
            }
    }
}

// The first four calls ask for what a 20 × 10 picture cannot give: a target 21 wide, a width of 0,
// a cut of 10 + 11 = 21 columns and one of 6 + 5 = 11 rows. The fifth asks for no extra tiles.
// They share one object, so a single comparison of the bytes at the end covers them all.
TEST(DIBGeometrie, VerkleinernUndCutLassenUnpassendeAuftraegeLiegen)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 20, 10, Nummer);
    const auto vorher = testhilfe::Bytes(d);
    d.effectVerkleinern(21, 5, 0, 0);
    d.effectVerkleinern(0, 5, 0, 0);
    d.effectCut(10, 0, 11, 0);
    d.effectCut(0, 6, 0, 5);
    d.effectKachelnSelbst(0, 0);
    EXPECT_EQ(testhilfe::Bytes(d), vorher);
    // Equal bytes alone do not fix the shape, so the width is checked too.
    EXPECT_EQ(d.Width(), 20);
}

TEST(DIBGeometrie, CutErweiternUndKachelnSetzenDasBildAnDieRichtigeStelle)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 100, 100, Nummer);
    // The arguments are what is taken off at the left, top, right and bottom: 100 − 10 − 30 = 60
    // columns and 100 − 20 − 40 = 40 rows remain.
    d.effectCut(10, 20, 30, 40);
    ASSERT_EQ(d.Width(), 60);
    ASSERT_EQ(d.Height(), 40);
    // The new top-left pixel is source column 10, 20 rows below the top, which is row 79 from the
    // bottom. The opposite corner is column 10 + 59 = 69, 20 + 39 = 59 rows below the top.
    EXPECT_EQ(VonOben(d, 0, 0), Nummer(10, 99 - 20));
    EXPECT_EQ(VonOben(d, 59, 39), Nummer(69, 99 - 59));

    cDIBSection e;
    testhilfe::Fuelle(e, 10, 10, Nummer);
    // Four different margins, left 1, top 2, right 3, bottom 4: swapping two of them changes
    // either the size 14 × 16 or the place (1, 2) of the source's top-left pixel.
    e.effectErweitern(1, 2, 3, 4);
    ASSERT_EQ(e.Width(), 14);
    ASSERT_EQ(e.Height(), 16);
    EXPECT_EQ(VonOben(e, 1, 2), Nummer(0, 9));
    EXPECT_EQ(VonOben(e, 0, 0), (Farbe{0, 0, 0}));
    EXPECT_EQ(VonOben(e, 13, 15), (Farbe{0, 0, 0}));

    cDIBSection k;
    testhilfe::Fuelle(k, 10, 20, Nummer);
    // The arguments count extra copies, not the total: 10 × (2 + 1) = 30 columns and 20 × (1 + 1)
    // = 40 rows.
    k.effectKachelnSelbst(2, 1);
    ASSERT_EQ(k.Width(), 30);
    ASSERT_EQ(k.Height(), 40);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 30; ++c)
            ASSERT_EQ(Lies(k, c, r), Nummer(c % 10, r % 20)) << c << "," << r;
}

TEST(DIBGeometrie, GroesseStreckt)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 4, 2, Nummer);
    d.effectGroesse(8, 6);
    ASSERT_EQ(d.Width(), 8);
    ASSERT_EQ(d.Height(), 6);
    // The bottom right pixel must come from the source's last column and bottom row. By ratio,
    // column 7 is 7 × 4 / 8 = 3.5, and a column 4 does not exist.
    EXPECT_EQ(VonOben(d, 7, 5), Nummer(3, 0));
}

// Width and height swap, 3 × 2 to 2 × 3. Direction 0 turns clockwise, so the top-left pixel ends
// at the top right; direction 1 turns the other way and puts it at the bottom left.
TEST(DIBGeometrie, ViertelDrehungNachBeidenSeitenUndUnbekannteRichtung)
{
    cDIBSection q;
    testhilfe::Fuelle(q, 3, 2, Nummer);
    const struct {
        int richtung;
        int x, y;  // where the source's top-left pixel lands, from the top
    } faelle[] = {{0, 1, 0}, {1, 0, 2}};
    for (const auto& f : faelle) {
        cDIBSection z;
        // Starts at a value that is no progress, so the 100 checked below must come from the call.
        int32_t p = -1;
        q.effectBildDrehen90power(f.richtung, z, p);
        ASSERT_EQ(z.Width(), 2);
        ASSERT_EQ(z.Height(), 3);
        EXPECT_EQ(VonOben(z, f.x, f.y), VonOben(q, 0, 0)) << f.richtung;
        EXPECT_EQ(p, 100);
    }
    cDIBSection schwarz;
    int32_t p = 0;
    // Direction 2 is neither of the two turns: the target still gets the swapped size but is
    // black.
    q.effectBildDrehen90power(2, schwarz, p);
    ASSERT_EQ(schwarz.Width(), 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(Lies(schwarz, c, r), (Farbe{0, 0, 0}));
}

TEST(DIBGeometrie, ViertelDrehungUeberKachelgrenzenMitFortschrittJeSpalte)
{
    const int w = 130, h = 70;
    cDIBSection q;
    testhilfe::Fuelle(q, w, h, Nummer);
    for (int richtung : {0, 1}) {
        cDIBSection z;
        int32_t p = 0;
        // Bound to p before the turn, since werte is read afterwards as the list of reports from
        // this one call.
        testhilfe::Fortschrittsprotokoll protokoll(p);
        q.effectBildDrehen90power(richtung, z, p);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                // With rows from the bottom, source (c, r) goes to (r, w − 1 − c) for direction 0
                // and to (h − 1 − r, c) for direction 1. The top-left pixel (0, 69) thus lands at
                // (69, 129) or (0, 0). Every source pixel is looked up at its own target, so a gap
                // between blocks shows.
                const Farbe f = richtung == 0 ? Lies(z, r, w - 1 - c) : Lies(z, h - 1 - r, c);
                ASSERT_EQ(f, Nummer(c, r)) << richtung << ":" << c << "," << r;
            }
        // One report for each of the 130 source columns and one at the end. Column 129 gives 3 ×
        // 129 × 100 / 387 = 100 already, so the list closes with 100 twice.
        ASSERT_EQ(protokoll.werte.size(), static_cast<size_t>(w) + 1);
        EXPECT_EQ(protokoll.werte[0], 0);
        EXPECT_EQ(protokoll.werte[1], 1);  // 3 × 100 / 387 = 0.78 → 1
        EXPECT_EQ(protokoll.werte[w - 1], 100);
        EXPECT_EQ(protokoll.werte.back(), 100);
    }
}

// The turn within one section is measured against the turn into a second one, which the tests
// above pin down.
TEST(DIBGeometrie, DrehungInSichSelbstNurFuerQuadrate)
{
    cDIBSection q, erwartet;
    testhilfe::Fuelle(q, 5, 5, Nummer);
    int32_t p = 0;
    q.effectBildDrehen90power(0, erwartet, p);
    int32_t b = 5, h = 5;
    q.effectBildDrehen90(b, h, 0, p);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            ASSERT_EQ(Lies(q, c, r), Lies(erwartet, c, r)) << c << "," << r;
    // A row of 5 pixels has 15 bytes and is padded to 16; moving pixels must not carry the filler
    // byte along.
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(q));
    EXPECT_EQ(p, 100);

    // A turned 5 × 3 picture needs rows of another length, so turning it in place has to leave it
    // alone.
    cDIBSection r;
    testhilfe::Fuelle(r, 5, 3, Nummer);
    const auto vorher = testhilfe::Bytes(r);
    int32_t rb = 5, rh = 3;
    r.effectBildDrehen90(rb, rh, 0, p);
    int32_t qb = 5, qh = 5;
    q.effectBildDrehen90(qb, qh, 1, p);
    EXPECT_EQ(testhilfe::Bytes(r), vorher);
}

TEST(DIBGeometrie, ResampleGleicheGroesseIstKopie)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 100, 50, Nummer);
    // Resample takes the height first, then the width. With the usual step (100 − 1) / 100 = 0.99
    // neighbouring pixels would be mixed, so equal size has to be a case of its own.
    auto kopie = d.Resample(50, 100);
    ASSERT_TRUE(kopie);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 100; ++c)
            ASSERT_EQ(Lies(*kopie, c, r), Nummer(c, r));
    auto hoch = d.Resample(100, 50);
    ASSERT_TRUE(hoch);
    EXPECT_EQ(hoch->Width(), 50);
    EXPECT_EQ(hoch->Height(), 100);
    // A height of 0 gives an empty result instead of a picture.
    EXPECT_FALSE(d.Resample(0, 10));
}

TEST(DIBGeometrie, ResampleMischtBilinear)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 2, 2, [](int c, int r) { return Farbe{static_cast<uint8_t>(c * 100), static_cast<uint8_t>(r * 100), 0}; });
    auto neu = d.Resample(4, 4);
    ASSERT_TRUE(neu);
    // xs = ys = 0.25: column 1 mixes columns 0 and 1 with 0.75 and 0.25.
    EXPECT_EQ(Lies(*neu, 1, 0), (Farbe{25, 0, 0}));
    // Target 3 lies at 3 × 0.25 = 0.75, not on the last source pixel, so the corner reaches 75 and
    // not 100.
    EXPECT_EQ(Lies(*neu, 3, 3), (Farbe{75, 75, 0}));
    EXPECT_EQ(Lies(*neu, 2, 1), (Farbe{50, 25, 0}));
}

TEST(DIBGeometrie, ResampleHalbiertUeberDieSpaltenUndZeilen97Und98)
{
    // Blue names the column band, green the row band: 100 at 97, 200 at 98, 0 elsewhere. With
    // xs = ys = 1.98f the target pixel (49, 49) maps to 97.02: 0.98 × 100 + 0.02 × 200 = 102.
    auto band = [](int i) { return static_cast<uint8_t>(i == 97 ? 100 : (i == 98 ? 200 : 0)); };
    cDIBSection d;
    testhilfe::Fuelle(d, 100, 100, [&](int c, int r) { return Farbe{band(c), band(r), 0}; });
    // The step comes from the last index, 99 / 50 and not 100 / 50, so target 49 falls between 97
    // and 98 instead of on 98.
    auto halb = d.Resample(50, 50);
    ASSERT_TRUE(halb);
    EXPECT_EQ(Lies(*halb, 49, 49), (Farbe{102, 102, 0}));
    EXPECT_EQ(Lies(*halb, 48, 48), (Farbe{0, 0, 0}));  // 95.04: columns 95 and 96
}

// Bilinear resampling as written: single-precision steps (W − 1) / w and (H − 1) / h, the position
// y × step taken as it is, its fraction in single precision; down the two columns first, each
// rounded half to even, then across.
std::vector<Farbe> ResampleWoertlich(const cDIBSection& q, int w, int h)
{
    // Divided in double and only then narrowed: the rounding of float is part of the expected
    // result and decides the halfway cases Stufe and Halb further down.
    const float xs = static_cast<float>(static_cast<double>(q.Width() - 1) / w);
    const float ys = static_cast<float>(static_cast<double>(q.Height() - 1) / h);
    auto misch = [](float anteil, double a, double b) {
        // nearbyint follows the current rounding mode, by default half to even: 0.5 gives 0 and
        // 1.5 gives 2.
        return std::nearbyint((1.0 - static_cast<double>(anteil)) * a + static_cast<double>(anteil) * b);
    };
    std::vector<Farbe> aus;
    for (int y = 0; y < h; ++y) {
        const double fy = y * static_cast<double>(ys);
        const double iy = std::floor(fy);
        const auto dy = static_cast<float>(fy - iy);
        for (int x = 0; x < w; ++x) {
            const double fx = x * static_cast<double>(xs);
            const double ix = std::floor(fx);
            const auto dx = static_cast<float>(fx - ix);
            const int c = static_cast<int>(ix), r = static_cast<int>(iy);
            Farbe f{};
            for (size_t k = 0; k < 3; ++k) {
                // c + 1 and r + 1 stay inside, because the last target maps to (W − 1) × (w − 1) /
                // w, which is below W − 1. This needs a source at least 2 wide and 2 high;
                // narrower ones have a test of their own.
                const double links = misch(dy, Lies(q, c, r)[k], Lies(q, c, r + 1)[k]);
                const double rechts = misch(dy, Lies(q, c + 1, r)[k], Lies(q, c + 1, r + 1)[k]);
                f[k] = static_cast<uint8_t>(std::clamp(misch(dx, links, rechts), 0.0, 255.0));
            }
            // Stored row by row from the bottom, so pixel (c, r) is found at r × w + c.
            aus.push_back(f);
        }
    }
    return aus;
}

TEST(DIBGeometrie, ResampleGleichWoertlichBeiJedemVerhaeltnis)
{
    const struct {
        int w, h, nw, nh;
    } faelle[] = {
        {4, 3, 2, 4},    // steps 1.5 and 0.5: halfway mixes in both directions
        {3, 3, 4, 4},    // 0.5
        {7, 5, 3, 4},    // whole steps 2 and 1
        {5, 9, 11, 2},   // 4 / 11 and 4
        {13, 7, 9, 10},  // 1.33 and 0.6
        {100, 3, 7, 5},
        {2, 2, 5, 3},
    };
    // A fixed seed makes the pictures the same in each run. The cases draw from one generator in
    // turn, so adding or moving a case changes the pictures of those after it.
    std::mt19937 zufall(77);
    for (const auto& f : faelle)
        for (const bool schmal : {false, true}) {
            // Full-range values, and values 0 … 3, whose mixes often fall halfway.
            cDIBSection d;
            testhilfe::Fuelle(d, f.w, f.h, [&](int, int) {
                auto kanal = [&] { return static_cast<uint8_t>(schmal ? zufall() % 4 : zufall() % 256); };
                return Farbe{kanal(), kanal(), kanal()};
            });
            const auto neu = d.Resample(f.nh, f.nw);
            ASSERT_TRUE(neu);
            ASSERT_EQ(neu->Width(), f.nw);
            ASSERT_EQ(neu->Height(), f.nh);
            const std::vector<Farbe> soll = ResampleWoertlich(d, f.nw, f.nh);
            for (int r = 0; r < f.nh; ++r)
                for (int c = 0; c < f.nw; ++c)
                    EXPECT_EQ(Lies(*neu, c, r), soll[static_cast<size_t>(r * f.nw + c)])
                        << f.w << "x" << f.h << " to " << f.nw << "x" << f.nh << " at " << c << "," << r;
        }
}

TEST(DIBGeometrie, ResampleRechnetMitEinfachGenauerSchrittweiteUndEinfachGenauemAnteil)
{
    // Stufe: rows (columns) 0 … 3 hold 0, 0, 1, 1 and are spread over ten. The step 3 / 10 is held
    // as 0.30000001192…, so target 5 lies at 1.5000000596… and mixes 1 and 2 a little over half: 1
    // (an exact 0.3 would give a halfway 0.5, rounded to 0).
    // Halb: rows (columns) 0 and 1 hold blue 0 and 1, green 1 and 2. The step 1 / 10 is held as
    // 0.10000000149…, so target 5 lies at 0.50000000745…, whose fraction in single precision is 0.5
    // exactly, for both weights: halfway, blue 0.5 to 0 and green 1.5 to 2.
    auto stufe = [](int i) { return i >= 2 ? Farbe{1, 1, 1} : Farbe{0, 0, 0}; };
    auto halb = [](int i) { return Farbe{static_cast<uint8_t>(i), static_cast<uint8_t>(i + 1), 0}; };
    // One case per rule and direction, because rows and columns are mixed in separate steps and
    // each needs the right precision. regel is a std::function since the lambdas have different
    // types; they hold stufe and halb by reference, so both must outlive the table.
    const struct {
        const char* name;
        int w, h, nw, nh;
        std::function<Farbe(int, int)> regel;
        int x, y;
        Farbe erwartet;
    } faelle[] = {
        {"Stufe senkrecht", 2, 4, 2, 10, [&](int, int r) { return stufe(r); }, 0, 5, {1, 1, 1}},
        {"Stufe waagerecht", 4, 2, 10, 2, [&](int c, int) { return stufe(c); }, 5, 0, {1, 1, 1}},
        {"Halb senkrecht", 2, 2, 2, 10, [&](int, int r) { return halb(r); }, 1, 5, {0, 2, 0}},
        {"Halb waagerecht", 2, 2, 10, 2, [&](int c, int) { return halb(c); }, 5, 1, {0, 2, 0}},
    };
    for (const auto& f : faelle) {
        cDIBSection d;
        testhilfe::Fuelle(d, f.w, f.h, f.regel);
        auto neu = d.Resample(f.nh, f.nw);
        ASSERT_TRUE(neu);
        EXPECT_EQ(Lies(*neu, f.x, f.y), f.erwartet) << f.name;
    }
}

TEST(DIBGeometrie, ResampleEinerSchmalenQuelleBleibtImBild)
{
    // With a side of 1 the step is (1 − 1) / n = 0 and there is no second column or row to mix
    // with. Foreign bytes mixed in would disturb the flat colour.
    for (auto [w, h] : {std::pair{1, 5}, std::pair{5, 1}, std::pair{1, 1}}) {
        cDIBSection d;
        testhilfe::FuelleFlach(d, w, h, {9, 8, 7});
        auto neu = d.Resample(7, 6);
        ASSERT_TRUE(neu);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 6; ++c)
                ASSERT_EQ(Lies(*neu, c, r), (Farbe{9, 8, 7}));
    }
}

// With 0, 0 the whole picture becomes one quarter of a picture twice as wide and high, mirrored at
// both middle axes: columns 0 1 2 2 1 0, and the bottom row equal to the top one.
TEST(DIBGeometrie, KachelSpiegeltInVierViertel)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 3, 2, Nummer);
    int32_t p = 0;
    d.effectKachel(0, 0, p);
    ASSERT_EQ(d.Width(), 6);
    ASSERT_EQ(d.Height(), 4);
    const int oben[6] = {0, 1, 2, 2, 1, 0};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(VonOben(d, x, 0), Nummer(oben[x], 1)) << x;
        EXPECT_EQ(VonOben(d, x, 3), VonOben(d, x, 0)) << x;
    }
    EXPECT_EQ(p, 100);

    cDIBSection k;
    testhilfe::Fuelle(k, 4, 4, Nummer);
    // With 1 as second argument the size stays, and both checked corners come from the source's
    // top-left 2 × 2. Bottom right shows the pixel at (1, 1) from the top, where a mirror image
    // would have (0, 0).
    k.effectKachel(0, 1);
    EXPECT_EQ(k.Width(), 4);
    EXPECT_EQ(VonOben(k, 0, 0), Nummer(0, 3));
    EXPECT_EQ(VonOben(k, 3, 3), Nummer(1, 2));  // the turned quadrant

    cDIBSection zweimal;
    testhilfe::Fuelle(zweimal, 3, 2, Nummer);
    // Each call takes the current picture as its source: 3 × 2, then 6 × 4, then 12 × 8.
    zweimal.effectKachel(0, 0);
    zweimal.effectKachel(0, 0);
    EXPECT_EQ(zweimal.Width(), 12);
    EXPECT_EQ(zweimal.Height(), 8);

    // A first argument of 1 or a second one of 2 must have no effect.
    const auto vorher = testhilfe::Bytes(k);
    k.effectKachel(1, 0);
    k.effectKachel(0, 2);
    EXPECT_EQ(testhilfe::Bytes(k), vorher);
}

}  // namespace
