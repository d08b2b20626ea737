// Black-and-white filters: thresholds (18), sharpened threshold with carry (19), the ordered 4 × 4
// matrix (20) and error diffusion (21 Floyd–Steinberg, 22 Burkes, 23 Stucki). The diffusion is
// checked against a plain per-pixel rendering of the weights, places and conditions.

#include <climits>

#include "FilterHilfe.h"

namespace {

using namespace filtertest;

class FilterSchwarzweissTest : public FilterTest {};

platform::HBitmap Flach(uint8_t v, int32_t w = 8, int32_t h = 8)
{
    return Bild(w, h, [v](int32_t, int32_t) { return Grau(v); });
}

bool UeberallGrau(const platform::HBitmap& b, uint8_t v)
{
    for (const auto& zeile : Pixel(b))
        for (const Farbe& px : zeile)
            if (px != Grau(v))
                return false;
    return true;
}

TEST_F(FilterSchwarzweissTest, SchwelleAnEinerFarbe)
{
    const struct {
        int32_t farbe;
        Farbe ein;
        uint8_t erwartet;
    } faelle[] = {
        {0, Grau(0), 255},                 // nothing lies below 0
        {-1, Grau(0), 255},                // a negative colour has a red of 0 or below
        {0xFFFFFF, Grau(254), 0},
        {0xFFFFFF, Farbe{254, 255, 0}, 255},  // one channel at 255 is enough
        {0x808080, Grau(127), 0},
        {0x808080, Farbe{128, 0, 0}, 255},
        {0x000080, Farbe{0, 0, 10}, 255},  // green and blue thresholds are 0
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b = Bild(1, 1, [&](int32_t, int32_t) { return f.ein; });
        Wende(18, b, f.farbe);
        EXPECT_EQ(Pixel(b, 0, 0), Grau(f.erwartet)) << f.farbe;
    }
}

TEST_F(FilterSchwarzweissTest, SchwarzWirdWeissWeissBleibt)
{
    for (const int32_t nummer : {19, 21, 22, 23}) {
        const platform::HBitmap schwarz = Flach(0);
        Wende(nummer, schwarz, 10);
        EXPECT_TRUE(UeberallGrau(schwarz, 255)) << nummer;
        const platform::HBitmap weiss = Flach(255);
        Wende(nummer, weiss, 10);
        EXPECT_TRUE(UeberallGrau(weiss, 255)) << nummer;
    }
}

TEST_F(FilterSchwarzweissTest, GeordneteMatrix)
{
    // Level 1 (black) is below every threshold but M(0, 0) = 1; level 9 (128) is below the seven
    // thresholds 10 … 16; level 16 (white) below none.
    const uint8_t kMatrix[4][4] = {{1, 13, 4, 16}, {9, 5, 12, 8}, {3, 15, 2, 14}, {11, 7, 10, 6}};
    for (const auto& [v, stufe] : std::vector<std::pair<uint8_t, int>>{{0, 1}, {128, 9}, {255, 16}, {47, 3}}) {
        const platform::HBitmap b = Flach(v, 9, 6);
        Wende(20, b);
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 9; ++x)
                EXPECT_EQ(Pixel(b, x, y), Grau(stufe < kMatrix[y % 4][x % 4] ? 0 : 255)) << int{v} << " " << x << "," << y;
    }
}

TEST_F(FilterSchwarzweissTest, SchaerfenUndUebertragVorDerSchwelle)
{
    // Mean brightness (5 × 100 + 220) \ 6 = 120. Unsharpened border everywhere (height 2): the row
    // 100, 220, 100 with carries: 100 → 0 (carry 25), 245 → 255 (carry −2), 98 → 0 (carry 24),
    // and on into the next row: 124 → 255 (carry −32), 68 → 0 (17), 117 → 0.
    const platform::HBitmap b = GrauBild({{100, 220, 100}, {100, 100, 100}});
    const Lauf lauf = Wende(19, b);
    EXPECT_EQ(Kanal(b), (std::vector<std::vector<uint8_t>>{{0, 255, 0}, {255, 0, 0}}));
    EXPECT_EQ(lauf.gemeldet, (std::vector<int32_t>{5, 52, 100, 100}));
}

// The diffusion as written: weights, divisor, places and the conditions under which a share goes.
std::vector<std::vector<uint8_t>> Referenz(int nummer, const std::vector<std::vector<uint8_t>>& hell, int32_t p)
{
    struct Anteil {
        int gewicht, zeile, dx;
    };
    std::vector<Anteil> anteile;
    int teiler = 0;
    if (nummer == 21) {
        anteile = {{7, 0, 1}, {3, 1, -1}, {5, 1, 0}, {1, 1, 1}};
        teiler = 16;
    } else {
        anteile = {{8, 0, 1}, {4, 0, 2}, {2, 1, -2}, {4, 1, -1}, {8, 1, 0}, {4, 1, 1}, {2, 1, 2}};
        teiler = 32;
        if (nummer == 23) {
            anteile.insert(anteile.end(), {{1, 2, -2}, {2, 2, -1}, {4, 2, 0}, {2, 2, 1}, {1, 2, 2}});
            teiler = 42;
        }
    }
    const int h = static_cast<int>(hell.size()), w = static_cast<int>(hell[0].size());
    long summe = 0;
    for (const auto& zeile : hell)
        for (const uint8_t v : zeile)
            summe += v;
    const long mittel = summe / (w * h);
    std::vector<std::vector<int>> fehler(static_cast<size_t>(h + 2), std::vector<int>(static_cast<size_t>(w), 0));
    auto aus = hell;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int lum = hell[static_cast<size_t>(y)][static_cast<size_t>(x)] +
                      fehler[static_cast<size_t>(y)][static_cast<size_t>(x)] * 10 / p;
            lum = std::clamp(lum, 0, 255);
            const int wert = lum < mittel ? 0 : 255;
            aus[static_cast<size_t>(y)][static_cast<size_t>(x)] = static_cast<uint8_t>(wert);
            const int e = lum - wert;
            for (const Anteil& a : anteile) {
                const int zy = y + a.zeile, zx = x + a.dx;
                if (zy < h && zx >= 0 && zx < w)
                    fehler[static_cast<size_t>(zy)][static_cast<size_t>(zx)] += a.gewicht * e / teiler;
            }
        }
    return aus;
}

TEST_F(FilterSchwarzweissTest, FehlerverteilungFolgtGewichtenUndPlaetzen)
{
    const struct {
        int32_t w, h;
    } groessen[] = {{1, 6}, {2, 5}, {3, 3}, {17, 11}, {6, 1}};
    for (const int32_t nummer : {21, 22, 23})
        for (const int32_t p : {10, 20, 5, -7, 3000, INT_MIN})
            for (const auto& g : groessen) {
                std::vector<std::vector<uint8_t>> hell(static_cast<size_t>(g.h));
                for (auto& zeile : hell)
                    for (int32_t x = 0; x < g.w; ++x)
                        zeile.push_back(static_cast<uint8_t>(platform::zufall().Unter(256)));
                const platform::HBitmap b = GrauBild(hell);
                Wende(nummer, b, p);
                EXPECT_EQ(Kanal(b, 1), Referenz(nummer, hell, p))
                    << nummer << " p=" << p << " " << g.w << "x" << g.h;
            }
}

TEST_F(FilterSchwarzweissTest, FehlerverteilungMeldetIhrenFortschritt)
{
    EXPECT_EQ(Wende(21, Flach(90, 4, 3), 10).gemeldet, (std::vector<int32_t>{2, 10, 40, 70, 100, 100}));
    EXPECT_EQ(Wende(22, Flach(90, 4, 3), 10).gemeldet, (std::vector<int32_t>{3, 10, 40, 70, 100, 100}));
    EXPECT_EQ(Wende(23, Flach(90, 4, 3), 10).gemeldet, (std::vector<int32_t>{3, 10, 40, 70, 100, 100}));
}

TEST_F(FilterSchwarzweissTest, GrosserParameterIstEineReineSchwelle)
{
    const std::vector<std::vector<uint8_t>> hell = {{10, 200, 90, 130}, {140, 60, 250, 0}};
    // Mean (10+200+90+130+140+60+250+0) \ 8 = 110.
    for (const int32_t nummer : {21, 22, 23}) {
        const platform::HBitmap b = GrauBild(hell);
        Wende(nummer, b, 2551);
        EXPECT_EQ(Kanal(b), (std::vector<std::vector<uint8_t>>{{0, 255, 0, 255}, {255, 0, 255, 0}})) << nummer;
    }
}

}  // namespace
