// Neighbourhood filters: the in-place 3 × 3 family (1, 3, 5, 6), whose results depend on the scan
// order, and the window filters that read the unchanged input (15, 24–27).

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "FilterHilfe.h"

namespace {

using namespace filtertest;
using Werte = std::vector<std::vector<uint8_t>>;

class FilterNachbarschaftTest : public FilterTest {};

// 4 × 3, all 0 but `mitte` at the second column of the second row.
Werte Punkt(uint8_t mitte)
{
    return {{0, 0, 0, 0}, {0, mitte, 0, 0}, {0, 0, 0, 0}};
}

TEST_F(FilterNachbarschaftTest, InPlaceFilterSehenSchonErsetzteNachbarn)
{
    const struct {
        const char* name;
        int32_t nummer;
        int32_t parameter;
        uint8_t mitte;
        Werte erwartet;
    } faelle[] = {
        // Column 3 sees the 0 already written at column 2.
        {"Weichzeichnen Filter03", 3, 0, 80, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"Weichzeichnen Filter05", 5, 0, 80, {{0, 0, 0, 0}, {0, 16, 3, 0}, {0, 0, 0, 0}}},
        // (24 × 40) \ 8 = 120; then (0 − 2 × 120) \ 8 = −30 clamps to 0.
        {"Schaerfen Filter01", 1, 0, 40, {{0, 0, 0, 0}, {0, 120, 0, 0}, {0, 0, 0, 0}}},
        {"Schaerfen Filter01 klemmt", 1, 0, 100, {{0, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 0, 0}}},
        // (9 × 20) \ 1 = 180; then (0 − 180) \ 1 clamps to 0.
        {"Schaerfen Filter06", 6, 0, 20, {{0, 0, 0, 0}, {0, 180, 0, 0}, {0, 0, 0, 0}}},
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b = GrauBild(Punkt(f.mitte));
        const Lauf lauf = Wende(f.nummer, b, f.parameter);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Kanal(b, c), f.erwartet) << f.name << " channel " << c;
        EXPECT_EQ(lauf.gemeldet, (std::vector<int32_t>{66, 100})) << f.name;
    }
}

TEST_F(FilterNachbarschaftTest, InPlaceMittelSchneidenJedenKanalAb)
{
    // 4 × 3, black but one pixel in the second row. Filter 5 at column 2: blue (9 + 0) \ 5 = 1, green
    // 14 \ 5 = 2, red 4 \ 5 = 0; column 3 sees those and gives 0. Filter 3 at column 2 sees the
    // pixel at column 3 only: blue 15 \ 8 = 1, green 23 \ 8 = 2, red 7 \ 8 = 0; column 3 sees them.
    const Farbe schwarz{0, 0, 0};
    const struct {
        int32_t nummer;
        int32_t spalte;  // where the coloured pixel lies, 0-based
        Farbe farbe;
        std::vector<Farbe> zeile;  // the second row after the filter
    } faelle[] = {
        {5, 1, {9, 14, 4}, {schwarz, {1, 2, 0}, schwarz, schwarz}},
        {3, 2, {15, 23, 7}, {schwarz, {1, 2, 0}, schwarz, schwarz}},
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b =
            Bild(4, 3, [&](int32_t x, int32_t y) { return (x == f.spalte && y == 1) ? f.farbe : schwarz; });
        Wende(f.nummer, b);
        EXPECT_EQ(Pixel(b)[1], f.zeile) << f.nummer;
    }
}

using Farbwerte = std::vector<std::vector<Farbe>>;

Farbwerte Zufallsbild(int32_t w, int32_t h, int hoechstens)
{
    Farbwerte werte(static_cast<size_t>(h));
    for (auto& zeile : werte)
        for (int32_t x = 0; x < w; ++x) {
            Farbe f{};
            for (uint8_t& kanal : f)
                kanal = static_cast<uint8_t>(platform::zufall().Unter(static_cast<uint32_t>(hoechstens) + 1));
            zeile.push_back(f);
        }
    return werte;
}

platform::HBitmap BildAus(const Farbwerte& werte)
{
    return Bild(static_cast<int32_t>(werte[0].size()), static_cast<int32_t>(werte.size()),
                [&](int32_t x, int32_t y) { return werte[static_cast<size_t>(y)][static_cast<size_t>(x)]; });
}

// The in-place family as written: inner pixels from the top left, each channel from the 3 × 3
// neighbourhood as the pass has left it, the three channels stored together.
Farbwerte InPlaceWoertlich(Farbwerte b, int32_t nummer, int32_t p)
{
    const int h = static_cast<int>(b.size()), w = static_cast<int>(b[0].size());
    auto v = [&b](int x, int y, size_t c) { return int{b[static_cast<size_t>(y)][static_cast<size_t>(x)][c]}; };
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x) {
            Farbe neu{};
            for (size_t c = 0; c < 3; ++c) {
                const int C = v(x, y, c);
                const int s4 = v(x - 1, y, c) + v(x + 1, y, c) + v(x, y - 1, c) + v(x, y + 1, c);
                const int s8 = s4 + v(x - 1, y - 1, c) + v(x + 1, y - 1, c) + v(x - 1, y + 1, c) + v(x + 1, y + 1, c);
                int wert = 0;
                switch (nummer) {
                case 1: wert = ((p + 24) * C - 2 * s8) / (p + 8); break;
                case 6: wert = ((p + 9) * C - s8) / (p + 1); break;
                case 3: wert = s8 / 8; break;
                default: wert = (C + s4) / 5; break;
                }
                neu[c] = static_cast<uint8_t>(std::clamp(wert, 0, 255));
            }
            b[static_cast<size_t>(y)][static_cast<size_t>(x)] = neu;
        }
    return b;
}

TEST_F(FilterNachbarschaftTest, InPlaceFilterGleichWoertlich)
{
    const struct {
        int32_t nummer;
        int32_t p;
    } faelle[] = {{1, 0}, {1, 5}, {1, -5}, {1, -7}, {1, -9}, {1, 100}, {6, 0}, {6, 3}, {6, -2}, {6, -4}, {3, 0}, {5, 0}};
    const struct {
        int32_t w, h;
    } groessen[] = {{3, 3}, {4, 3}, {7, 5}, {6, 9}, {2, 6}};
    for (const auto& f : faelle)
        for (const auto& g : groessen)
            for (const int hoechstens : {255, 9}) {
                const Farbwerte ein = Zufallsbild(g.w, g.h, hoechstens);
                const platform::HBitmap b = BildAus(ein);
                Wende(f.nummer, b, f.p);
                ASSERT_EQ(Pixel(b), InPlaceWoertlich(ein, f.nummer, f.p))
                    << f.nummer << " p=" << f.p << " " << g.w << "x" << g.h << " up to " << hoechstens;
            }
}

TEST_F(FilterNachbarschaftTest, EinfarbigeBilderBleibenFuerJedenZulaessigenParameter)
{
    const struct {
        int32_t nummer;
        int32_t parameter;
    } faelle[] = {{1, 0},       {1, 40},      {1, -9},  {1, INT_MAX}, {1, INT_MIN}, {6, 0},  {6, -2},
                  {6, INT_MAX}, {6, INT_MIN}, {3, 0},   {5, 0},       {24, 0},      {25, 0}, {26, 0}};
    for (const auto& f : faelle) {
        const platform::HBitmap b = Bild(6, 5, [](int32_t, int32_t) { return Farbe{17, 130, 254}; });
        Wende(f.nummer, b, f.parameter);
        for (const auto& zeile : Pixel(b))
            for (const Farbe& px : zeile)
                ASSERT_EQ(px, (Farbe{17, 130, 254})) << f.nummer << " " << f.parameter;
    }
}

TEST_F(FilterNachbarschaftTest, Filter24WaehltDenGleichmaessigstenQuadranten)
{
    // Lower right 3 × 3 is 100 with the centre 91 (mean 99, deviation 16); the rest alternates
    // between 0 and 255. Only the centre of a 5 × 5 picture is computed.
    Werte werte(5, std::vector<uint8_t>(5));
    for (size_t y = 0; y < 5; ++y)
        for (size_t x = 0; x < 5; ++x)
            werte[y][x] = (x >= 2 && y >= 2) ? 100 : ((x + y) % 2 ? 255 : 0);
    werte[2][2] = 91;
    const platform::HBitmap b = GrauBild(werte);
    const Lauf lauf = Wende(24, b);
    werte[2][2] = 99;
    EXPECT_EQ(Kanal(b, 1), werte);
    EXPECT_EQ(lauf.gemeldet, (std::vector<int32_t>{60, 100}));
}

TEST_F(FilterNachbarschaftTest, Filter24GibtBeiGleicherAbweichungDemErstenQuadrantenDenVorzug)
{
    // Upper left: eight 10s around the centre 19 (mean 11, deviation 16); lower right: eight 28s
    // around it (mean 27, deviation 16); the other two quadrants hold 255s and deviate far more.
    const Werte ein = {{10, 10, 10, 255, 255},
                       {10, 10, 10, 255, 255},
                       {10, 10, 19, 28, 28},
                       {255, 255, 28, 28, 28},
                       {255, 255, 28, 28, 28}};
    const platform::HBitmap b = GrauBild(ein);
    Wende(24, b);
    Werte erwartet = ein;
    erwartet[2][2] = 11;
    EXPECT_EQ(Kanal(b, 0), erwartet);
}

TEST_F(FilterNachbarschaftTest, Filter24SchneidetDenMittelwertJeKanalAb)
{
    // Around 0/255 noise, each channel has one calm quadrant of eight equal values and one a little
    // higher: blue upper left 10 with 18 in its corner (98 \ 9 = 10, not 10.9 rounded), green lower
    // right 20 with 27 (187 \ 9 = 20), red upper right 40 with 47 (367 \ 9 = 40).
    auto kanal = [](int32_t x, int32_t y, int32_t x0, int32_t y0, uint8_t flach, int32_t ex, int32_t ey, uint8_t ecke) {
        if (x == ex && y == ey)
            return ecke;
        if (x >= x0 && x < x0 + 3 && y >= y0 && y < y0 + 3)
            return flach;
        return static_cast<uint8_t>((x + y) % 2 ? 255 : 0);
    };
    auto farbe = [&](int32_t x, int32_t y) {
        return Farbe{kanal(x, y, 0, 0, 10, 0, 0, 18), kanal(x, y, 2, 2, 20, 4, 4, 27), kanal(x, y, 2, 0, 40, 4, 0, 47)};
    };
    const platform::HBitmap b = Bild(5, 5, farbe);
    Wende(24, b);
    EXPECT_EQ(Pixel(b, 2, 2), (Farbe{10, 20, 40}));
    EXPECT_EQ(Pixel(b, 1, 2), farbe(1, 2));
}

// Filter 24 as written: per channel, the truncated mean of the first quadrant (upper left, upper
// right, lower left, lower right) with the strictly smallest sum of absolute differences from it.
Farbwerte KuwaharaWoertlich(const Farbwerte& ein)
{
    Farbwerte aus = ein;
    const int h = static_cast<int>(ein.size()), w = static_cast<int>(ein[0].size());
    for (int y = 2; y <= h - 3; ++y)
        for (int x = 2; x <= w - 3; ++x)
            for (size_t c = 0; c < 3; ++c) {
                int kleinste = 99999, wert = -1;
                for (int q = 0; q < 4; ++q) {
                    const int y0 = y - 2 + (q / 2) * 2, x0 = x - 2 + (q % 2) * 2;
                    int summe = 0;
                    for (int yy = y0; yy < y0 + 3; ++yy)
                        for (int xx = x0; xx < x0 + 3; ++xx)
                            summe += ein[static_cast<size_t>(yy)][static_cast<size_t>(xx)][c];
                    const int mittel = summe / 9;
                    int abweichung = 0;
                    for (int yy = y0; yy < y0 + 3; ++yy)
                        for (int xx = x0; xx < x0 + 3; ++xx)
                            abweichung += std::abs(ein[static_cast<size_t>(yy)][static_cast<size_t>(xx)][c] - mittel);
                    if (abweichung < kleinste) {
                        kleinste = abweichung;
                        wert = mittel;
                    }
                }
                aus[static_cast<size_t>(y)][static_cast<size_t>(x)][c] = static_cast<uint8_t>(wert);
            }
    return aus;
}

TEST_F(FilterNachbarschaftTest, Filter24GleichWoertlich)
{
    // Small values give many equal deviations and means that fall between whole numbers.
    const struct {
        int32_t w, h;
    } groessen[] = {{5, 5}, {6, 7}, {9, 6}, {4, 8}, {11, 5}};
    for (const auto& g : groessen)
        for (const int hoechstens : {255, 6, 2}) {
            const Farbwerte ein = Zufallsbild(g.w, g.h, hoechstens);
            const platform::HBitmap b = BildAus(ein);
            Wende(24, b);
            ASSERT_EQ(Pixel(b), KuwaharaWoertlich(ein)) << g.w << "x" << g.h << " up to " << hoechstens;
        }
}

TEST_F(FilterNachbarschaftTest, Filter24LaesstZweiGlatteHaelftenStehen)
{
    for (const bool senkrecht : {true, false}) {
        const platform::HBitmap b = Bild(9, 8, [senkrecht](int32_t x, int32_t y) {
            return ((senkrecht ? x : y) < 4) ? Farbe{10, 200, 60} : Farbe{240, 5, 90};
        });
        const auto vorher = Pixel(b);
        Wende(24, b);
        EXPECT_EQ(Pixel(b), vorher) << senkrecht;
    }
}

TEST_F(FilterNachbarschaftTest, MaximumMinimumUndKanteImDreierfenster)
{
    const Werte ein = {{9, 1, 7, 3}, {2, 5, 8, 4}, {6, 3, 4, 2}};
    const struct {
        int32_t nummer;
        Werte erwartet;
    } faelle[] = {
        {25, {{9, 1, 7, 3}, {2, 9, 8, 4}, {6, 3, 4, 2}}},
        {26, {{9, 1, 7, 3}, {2, 1, 1, 4}, {6, 3, 4, 2}}},
        {27, {{9, 1, 7, 3}, {2, 4, 7, 4}, {6, 3, 4, 2}}},
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b = GrauBild(ein);
        Wende(f.nummer, b);
        EXPECT_EQ(Kanal(b, 2), f.erwartet) << f.nummer;
    }
}

TEST_F(FilterNachbarschaftTest, Filter27MachtEinfarbigeFlaechenSchwarz)
{
    const platform::HBitmap b = Bild(5, 4, [](int32_t, int32_t) { return Farbe{40, 80, 120}; });
    Wende(27, b);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            const bool rand = x == 0 || y == 0 || x == 4 || y == 3;
            EXPECT_EQ(Pixel(b, x, y), (rand ? Farbe{40, 80, 120} : Farbe{0, 0, 0})) << x << "," << y;
        }
}

TEST_F(FilterNachbarschaftTest, MosaikMitteltJedenBlock)
{
    const Werte ein = {{10, 20, 30, 40, 50}, {60, 70, 80, 90, 100}, {1, 2, 3, 4, 5}};
    const struct {
        const char* name;
        int32_t n;
        Werte erwartet;
    } faelle[] = {
        {"Block 1 laesst alles", 1, ein},
        // (10+20+60+70)\4 = 40, (30+40+80+90)\4 = 60, (50+100)\2 = 75; (1+2)\2 = 1, (3+4)\2 = 3, 5.
        {"Block 2, der letzte schmaler", 2, {{40, 40, 60, 60, 75}, {40, 40, 60, 60, 75}, {1, 1, 3, 3, 5}}},
        // (sum 565) \ 15 = 37.
        {"Block groesser als das Bild", 7, Werte(3, std::vector<uint8_t>(5, 37))},
        {"riesiger Block", INT_MAX, Werte(3, std::vector<uint8_t>(5, 37))},
        {"negativer Block gibt Schwarz", -3, Werte(3, std::vector<uint8_t>(5, 0))},
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b = GrauBild(ein);
        const Lauf lauf = Wende(15, b, f.n);
        EXPECT_EQ(Kanal(b, 0), f.erwartet) << f.name;
        EXPECT_EQ(lauf.gemeldet, (std::vector<int32_t>{33, 66, 100, 100})) << f.name;
    }
}

}  // namespace
