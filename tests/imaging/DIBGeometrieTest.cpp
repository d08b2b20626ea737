#include <gtest/gtest.h>

#include "DibHilfen.h"
#include "imaging/cDIBSection.h"

namespace {

using imaging::cDIBSection;
using testhilfe::Farbe;
using testhilfe::Lies;

// A colour that names its pixel: blue = column, green = row, red = 7.
Farbe Nummer(int c, int r)
{
    return {static_cast<uint8_t>(c), static_cast<uint8_t>(r), 7};
}

// Pixel at column x and row y counted from the top.
Farbe VonOben(const cDIBSection& d, int x, int y)
{
    return Lies(d, x, d.Height() - 1 - y);
}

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
        EXPECT_NE(d.m_lPtr(), nullptr);
    }
}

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
            const Farbe erwartet = innen ? Nummer(2 * (c - 10), 2 * (r - 5)) : Farbe{0, 0, 0};
            ASSERT_EQ(Lies(d, c, r), erwartet) << c << "," << r;
        }
}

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
    EXPECT_EQ(d.Width(), 20);
}

TEST(DIBGeometrie, CutErweiternUndKachelnSetzenDasBildAnDieRichtigeStelle)
{
    cDIBSection d;
    testhilfe::Fuelle(d, 100, 100, Nummer);
    d.effectCut(10, 20, 30, 40);
    ASSERT_EQ(d.Width(), 60);
    ASSERT_EQ(d.Height(), 40);
    EXPECT_EQ(VonOben(d, 0, 0), Nummer(10, 99 - 20));
    EXPECT_EQ(VonOben(d, 59, 39), Nummer(69, 99 - 59));

    cDIBSection e;
    testhilfe::Fuelle(e, 10, 10, Nummer);
    e.effectErweitern(1, 2, 3, 4);
    ASSERT_EQ(e.Width(), 14);
    ASSERT_EQ(e.Height(), 16);
    EXPECT_EQ(VonOben(e, 1, 2), Nummer(0, 9));
    EXPECT_EQ(VonOben(e, 0, 0), (Farbe{0, 0, 0}));
    EXPECT_EQ(VonOben(e, 13, 15), (Farbe{0, 0, 0}));

    cDIBSection k;
    testhilfe::Fuelle(k, 10, 20, Nummer);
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
    EXPECT_EQ(VonOben(d, 7, 5), Nummer(3, 0));
}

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
        int32_t p = -1;
        q.effectBildDrehen90power(f.richtung, z, p);
        ASSERT_EQ(z.Width(), 2);
        ASSERT_EQ(z.Height(), 3);
        EXPECT_EQ(VonOben(z, f.x, f.y), VonOben(q, 0, 0)) << f.richtung;
        EXPECT_EQ(p, 100);
    }
    cDIBSection schwarz;
    int32_t p = 0;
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
        testhilfe::Fortschrittsprotokoll protokoll(p);
        q.effectBildDrehen90power(richtung, z, p);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const Farbe f = richtung == 0 ? Lies(z, r, w - 1 - c) : Lies(z, h - 1 - r, c);
                ASSERT_EQ(f, Nummer(c, r)) << richtung << ":" << c << "," << r;
            }
        ASSERT_EQ(protokoll.werte.size(), static_cast<size_t>(w) + 1);
        EXPECT_EQ(protokoll.werte[0], 0);
        EXPECT_EQ(protokoll.werte[1], 1);  // 3 × 100 / 387 = 0.78 → 1
        EXPECT_EQ(protokoll.werte[w - 1], 100);
        EXPECT_EQ(protokoll.werte.back(), 100);
    }
}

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
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(q));
    EXPECT_EQ(p, 100);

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
    auto kopie = d.Resample(50, 100);
    ASSERT_TRUE(kopie);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 100; ++c)
            ASSERT_EQ(Lies(*kopie, c, r), Nummer(c, r));
    auto hoch = d.Resample(100, 50);
    ASSERT_TRUE(hoch);
    EXPECT_EQ(hoch->Width(), 50);
    EXPECT_EQ(hoch->Height(), 100);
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
    auto halb = d.Resample(50, 50);
    ASSERT_TRUE(halb);
    EXPECT_EQ(Lies(*halb, 49, 49), (Farbe{102, 102, 0}));
    EXPECT_EQ(Lies(*halb, 48, 48), (Farbe{0, 0, 0}));  // 95.04: columns 95 and 96
}

TEST(DIBGeometrie, ResampleEinerSchmalenQuelleBleibtImBild)
{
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
    k.effectKachel(0, 1);
    EXPECT_EQ(k.Width(), 4);
    EXPECT_EQ(VonOben(k, 0, 0), Nummer(0, 3));
    EXPECT_EQ(VonOben(k, 3, 3), Nummer(1, 2));  // the turned quadrant

    cDIBSection zweimal;
    testhilfe::Fuelle(zweimal, 3, 2, Nummer);
    zweimal.effectKachel(0, 0);
    zweimal.effectKachel(0, 0);
    EXPECT_EQ(zweimal.Width(), 12);
    EXPECT_EQ(zweimal.Height(), 8);

    const auto vorher = testhilfe::Bytes(k);
    k.effectKachel(1, 0);
    k.effectKachel(0, 2);
    EXPECT_EQ(testhilfe::Bytes(k), vorher);
}

}  // namespace
