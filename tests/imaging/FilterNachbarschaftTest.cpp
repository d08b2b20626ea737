// Neighbourhood filters: the in-place 3 × 3 family (1, 3, 5, 6), whose results depend on the scan
// order, and the window filters that read the unchanged input (15, 24–27).

#include <climits>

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
