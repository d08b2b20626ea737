// The effect section's animation methods, checked against their formulas on small pictures: snow
// flakes restored and painted by byte column and row, the underwater tables and remap, the lake
// ripple table and its row copies, and pictures too small or tables too large to hold.
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "controls/effects/EffektDIB.h"
#include "platform/Zufall.h"

namespace {

using effekte::cDIBSection;

// A section of w × h whose every byte differs from its neighbours, with the view attached.
void fuelle(cDIBSection& dib, int32_t w, int32_t h)
{
    ASSERT_TRUE(dib.Create(w, h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t j = 0; j < dib.BytesPerScanLine(); ++j)
            dib.m_lPtr()[y * dib.BytesPerScanLine() + j] = static_cast<uint8_t>(1 + (y * 37 + j * 11) % 200);
    dib.effectVorbereitung();
}

std::vector<uint8_t> bytes(const cDIBSection& dib)
{
    return {dib.m_lPtr(), dib.m_lPtr() + size_t(dib.BytesPerScanLine()) * dib.Height()};
}

uint8_t& byte(cDIBSection& dib, int32_t j, int32_t y) { return dib.m_lPtr()[y * dib.BytesPerScanLine() + j]; }

struct Flocke {
    int32_t x, y;
};

// One step of one flake by the formulas, with the random numbers of a generator seeded alike.
Flocke schritt(Flocke f, int32_t h, bool gross, platform::Zufall& z)
{
    f.y -= static_cast<int32_t>(std::floor(z.Rnd() * 2.0f + 1.0f));
    if (f.y < 1)
        f.y = gross ? h - 2 : h - 1;
    f.x += 3 * static_cast<int32_t>(std::floor(z.Rnd() * 3.0f - 1.0f));
    return f;
}

TEST(EffektDIB, KleineFlockeAmLetztenPixel)
{
    // 4 × 3: last byte column 9; a small flake at X = 9 is restored and may be painted there.
    for (uint64_t saat = 1; saat <= 12; ++saat) {
        cDIBSection dib;
        fuelle(dib, 4, 3);
        const auto vorher = bytes(dib);
        EXPECT_EQ(dib.LetzteSpalte(), 9);
        dib.TeilchenX() = {9};
        dib.TeilchenY() = {1};
        byte(dib, 9, 1) = byte(dib, 10, 1) = byte(dib, 11, 1) = 255;  // the flake's old paint
        platform::Zufall erwartet;
        erwartet.Setze(saat);
        platform::zufall().Setze(saat);
        const Flocke neu = schritt({9, 1}, 3, false, erwartet);
        dib.effectSnow();
        auto soll = vorher;
        if (neu.x >= 0 && neu.x < 12)
            std::memset(soll.data() + neu.y * dib.BytesPerScanLine() + neu.x, 255, 3);
        EXPECT_EQ(bytes(dib), soll) << saat;
        EXPECT_EQ(neu.y, 2) << "a flake at row 1 falls below row 1 and comes back at the top row";
        EXPECT_EQ(dib.TeilchenY()[0], neu.y);
        EXPECT_EQ(dib.TeilchenX()[0], neu.x);
    }
}

TEST(EffektDIB, GrosseFlockeAmRand)
{
    // A big flake at X = 6 of a 4-pixel row is restored (6 < 9) but not painted there (6 < 6 fails).
    for (uint64_t saat = 1; saat <= 12; ++saat) {
        cDIBSection dib;
        fuelle(dib, 4, 3);
        const auto vorher = bytes(dib);
        dib.TeilchenX() = {6};
        dib.TeilchenY() = {1};
        for (int32_t y : {1, 2})
            for (int32_t j = 6; j < 12; ++j)
                byte(dib, j, y) = 255;
        platform::Zufall erwartet;
        erwartet.Setze(saat);
        platform::zufall().Setze(saat);
        const Flocke neu = schritt({6, 1}, 3, true, erwartet);
        dib.effectSnowBig();
        auto soll = vorher;
        if (neu.x >= 0 && neu.x < 6)
            for (int32_t y : {neu.y, neu.y + 1})
                std::memset(soll.data() + y * dib.BytesPerScanLine() + neu.x, 255, 6);
        EXPECT_EQ(bytes(dib), soll) << saat;
        EXPECT_EQ(neu.y, 1) << "a big flake comes back at row height - 2";
    }
}

TEST(EffektDIB, FlockenAufWinzigenBildernBleibenImBild)
{
    // Under three rows a big flake starts or wraps outside the rows; nothing outside is touched.
    const std::pair<int32_t, int32_t> groessen[] = {{1, 1}, {2, 1}, {3, 2}, {1, 2}, {5, 1}};
    for (const auto& [w, h] : groessen) {
        for (bool gross : {false, true}) {
            cDIBSection dib;
            fuelle(dib, w, h);
            int32_t anzahl = 50;
            dib.RainFxArray(anzahl, gross, 0);
            for (int i = 0; i < 20; ++i)
                gross ? dib.effectSnowBig() : dib.effectSnow();
            for (size_t i = 0; i < dib.TeilchenY().size(); ++i)
                EXPECT_LT(dib.TeilchenY()[i], std::max(h, 1)) << w << "x" << h;
        }
    }
}

TEST(EffektDIB, TeilchenImNutzbarenFeld)
{
    cDIBSection dib;
    fuelle(dib, 40, 30);
    int32_t anzahl = 500;
    bool gross = true;
    dib.RainFxArray(anzahl, gross, 2);  // border 2, one more for big flakes
    ASSERT_EQ(dib.TeilchenX().size(), 501u);
    for (size_t i = 0; i < 501; ++i) {
        EXPECT_EQ(dib.TeilchenX()[i] % 3, 0);
        EXPECT_GE(dib.TeilchenX()[i], 9);
        EXPECT_LT(dib.TeilchenX()[i], 3 * 37);
        EXPECT_GE(dib.TeilchenY()[i], 3);
        EXPECT_LT(dib.TeilchenY()[i], 27);
    }
    int32_t keine = -1;
    dib.RainFxArray(keine, gross, 0);
    EXPECT_TRUE(dib.TeilchenX().empty()) << "a negative count makes no particles";
    const auto vorher = bytes(dib);
    dib.effectSnow();
    EXPECT_EQ(bytes(dib), vorher);
}

TEST(EffektDIB, UnterwasserOhneWelleUndLetztesPixel)
{
    // Wave height 0: the picture stays, except the last pixel's blue byte, which takes the blue
    // byte of the pixel to its left; its green and red bytes keep their values.
    cDIBSection dib;
    fuelle(dib, 5, 4);
    const auto vorher = bytes(dib);
    int32_t n = 4, w = 3, a = 0;
    dib.WaterFxTable(n, w, a);
    for (int32_t y = 0; y < 4; ++y)
        byte(dib, 13, y) = byte(dib, 14, y) = 0;  // green and red of the last pixel, not written
    for (int32_t f = 0; f <= 4; ++f) {
        dib.effectVorUnderwater(f, f);
        for (int32_t y = 0; y < 4; ++y) {
            for (int32_t j = 0; j < 12; ++j)
                EXPECT_EQ(byte(dib, j, y), vorher[y * dib.BytesPerScanLine() + j]);
            EXPECT_EQ(byte(dib, 12, y), vorher[y * dib.BytesPerScanLine() + 9]);
            EXPECT_EQ(byte(dib, 13, y), 0);
            EXPECT_EQ(byte(dib, 14, y), 0);
        }
    }
}

TEST(EffektDIB, UnterwasserTabellenNachFormel)
{
    cDIBSection dib;
    fuelle(dib, 30, 20);
    int32_t n = 1, w = 2, a = 6;
    dib.WaterFxTable(n, w, a);
    const int32_t letzte = 87;
    for (int32_t j = 0; j <= letzte; j += 3) {
        EXPECT_EQ(dib.Spaltentabelle(0, j), j == letzte ? letzte - 3 : j) << "frame 0 has no wave";
        int32_t t = j + 3 * static_cast<int32_t>(std::nearbyint(std::sin(j / 3.0 / 2) * 6.0f));
        t = t >= letzte ? letzte - 3 : std::max(t, 0);
        EXPECT_EQ(dib.Spaltentabelle(1, j), t) << j;
        EXPECT_EQ(dib.Spaltentabelle(1, j + 2), t + 2);
    }
    for (int32_t k = 0; k <= 20; ++k) {
        const int32_t v = k + static_cast<int32_t>(std::nearbyint(std::sin(k / 2.0) * 6.0f));
        EXPECT_EQ(dib.Zeilentabelle(1, k), std::clamp(v, 0, 19)) << k;
        EXPECT_EQ(dib.Zeilentabelle(0, k), std::min(k, 19));
    }
    // The remap: every byte from the source at the tables' place.
    const auto quelle = bytes(dib);
    int32_t fy = 1;
    dib.effectVorUnderwater(1, fy);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t j = 0; j <= letzte; ++j)
            ASSERT_EQ(byte(dib, j, y), quelle[dib.Zeilentabelle(1, y) * dib.BytesPerScanLine() +
                                              dib.Spaltentabelle(1, j)])
                << j << "," << y;
}

TEST(EffektDIB, UnterwasserSchrittOhnePassendeTabelleSchreibtNichts)
{
    cDIBSection dib;
    fuelle(dib, 6, 6);
    const auto vorher = bytes(dib);
    int32_t fy = 0;
    dib.effectVorUnderwater(0, fy);  // no table yet
    int32_t n = 2, w = 0, a = 5;
    dib.WaterFxTable(n, w, a);  // a wave width of 0 builds nothing
    dib.effectVorUnderwater(0, fy);
    int32_t riesig = 2'000'000'000;
    w = 10;
    dib.WaterFxTable(riesig, w, a);  // a cycle too long for memory builds nothing
    dib.effectVorUnderwater(1, fy);
    EXPECT_EQ(bytes(dib), vorher);
    dib.WaterFxTable(n, w, a);
    fy = 3;
    dib.effectVorUnderwater(0, fy);  // a frame outside the table
    dib.effectVorUnderwater(-1, fy);
    EXPECT_EQ(bytes(dib), vorher);
}

TEST(EffektDIB, RippleNebenDerSpiegellinie)
{
    // 100 rows: frame f, y = 0 gives destination row 99 and source row floor(2 × s).
    cDIBSection dib;
    fuelle(dib, 3, 100);
    int32_t n = 12;
    dib.effectRippletable(n);
    for (int32_t f = 0; f <= 12; ++f) {
        const double s = std::sin(100.0 * (100.0 / 14) / 1.0 + f * 6.28318530718 / 12);
        EXPECT_EQ(dib.Welligkeit(f, 99), std::max(0, static_cast<int32_t>(std::floor(2 * s)))) << f;
        EXPECT_LE(std::abs(dib.Welligkeit(f, 99)), 2);
        for (int32_t y = 0; y < 100; ++y) {
            const double sy = std::sin((100.0 - y) * (100.0 / 14) / (y + 1.0) + f * 6.28318530718 / 12);
            const int32_t v = static_cast<int32_t>(std::floor((100.0 / 14) * (y + 28) * sy / 100)) + y;
            ASSERT_EQ(dib.Welligkeit(f, 99 - y), std::clamp(v, 0, 99)) << f << "," << y;
        }
    }
    for (int32_t r = 0; r < 100; ++r)
        EXPECT_EQ(dib.Welligkeit(0, r), dib.Welligkeit(12, r)) << "frame N equals frame 0";
    // Each row of a lake frame is the source row the table names.
    const auto quelle = bytes(dib);
    dib.effectVorWaves(5);
    for (int32_t r = 0; r < 100; ++r)
        EXPECT_EQ(0, std::memcmp(dib.m_lPtr() + r * 12, quelle.data() + dib.Welligkeit(5, r) * 12, 9)) << r;
}

TEST(EffektDIB, RippleOhneFramesBautNichts)
{
    cDIBSection dib;
    fuelle(dib, 4, 4);
    const auto vorher = bytes(dib);
    for (int32_t n : {0, -5, 2'000'000'000}) {
        dib.effectRippletable(n);
        for (int32_t f : {0, 1})
            dib.effectVorWaves(f);
        EXPECT_EQ(bytes(dib), vorher) << n;
    }
}

TEST(EffektDIB, LeeresUndWinzigesBild)
{
    cDIBSection leer;
    leer.effectVorbereitung();
    EXPECT_FALSE(leer.SichtAngebunden());
    int32_t n = 3, w = 1, a = 1, fy = 0;
    leer.WaterFxTable(n, w, a);
    leer.effectVorUnderwater(0, fy);
    leer.effectRippletable(n);
    leer.effectVorWaves(1);
    int32_t anzahl = 10;
    bool gross = false;
    leer.RainFxArray(anzahl, gross, 0);
    leer.effectSnow();
    leer.effectSnowBig();

    cDIBSection eins;
    fuelle(eins, 1, 1);
    const auto vorher = bytes(eins);
    a = 100;
    eins.WaterFxTable(n, w, a);
    for (int32_t f = 0; f <= 3; ++f) {
        fy = f;
        eins.effectVorUnderwater(f, fy);
    }
    eins.effectRippletable(n);
    eins.effectVorWaves(2);
    EXPECT_EQ(bytes(eins), vorher) << "a one-pixel picture maps onto itself";
    eins.effectBeenden();
    EXPECT_FALSE(eins.SichtAngebunden());
}

}  // namespace
