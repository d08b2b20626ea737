// Filters that work pixel by pixel or on direct neighbours: edges and relief (7–11, 13), negative,
// grey, brightness and scatter (2, 4, 12, 14), channel exchange, noise, saturation and gamma
// (16, 29–31), contrast with its spreading clamp and the level stretch (17, 28).

#include <algorithm>
#include <climits>

#include "FilterHilfe.h"
#include "imaging/filter/Filterfamilien.h"

namespace {

using namespace filtertest;

// Builds small pictures in memory, runs one filter on them by its number through Wende, reads the
// pixels back and compares them with values worked out by hand. Wende changes the given picture in
// place and returns the reported progress, so a test that needs the input again keeps a copy or
// rebuilds it. Pixels are listed blue, green, red, while a colour passed as parameter holds red in
// its low byte. The random filters draw from one shared generator, which has to be seeded anew
// before each run that is to be compared. Only the spreading clamp is called directly, without a
// picture.
class FilterPunktTest : public FilterTest {};

// Red 96, green 64, blue 32 as a colour value (red in the low byte).
constexpr int32_t kFarbe = 96 | (64 << 8) | (32 << 16);

// A single-coloured picture. The default 5 × 4 leaves inner pixels even when a filter skips one
// row and column on each side, and unequal sides reveal swapped coordinates.
platform::HBitmap Flach(Farbe f, int32_t w = 5, int32_t h = 4)
{
    return Bild(w, h, [f](int32_t, int32_t) { return f; });
}

// One pixel per listed colour, in a row.
platform::HBitmap Zeile(const std::vector<Farbe>& farben)
{
    return Bild(static_cast<int32_t>(farben.size()), 1, [&](int32_t x, int32_t) { return farben[static_cast<size_t>(x)]; });
}

// Reads the top row only, which is the whole picture for one made by Zeile.
std::vector<Farbe> ZeileVon(const platform::HBitmap& b)
{
    return Pixel(b)[0];
}

// Neighbour differences cancel out on an even area, so just the parameter colour is left there,
// whatever the grey value. Pixels without the neighbours a filter needs must keep their input.
TEST_F(FilterPunktTest, KantenfilterGebenFlachenFlaechenDieParameterfarbe)
{
    const struct {
        int32_t nummer;
        int32_t rand;  // rows and columns kept at the left/top and at the right/bottom
        // 1 when the first row and column are kept too, 0 when the filter starts at the very first
        // pixel. Filters 8 and 10 compare with the lower-right neighbour and so lose only the last
        // row and column.
        int32_t randVorn;
    } faelle[] = {{7, 1, 1}, {9, 1, 1}, {11, 1, 1}, {8, 1, 0}, {10, 1, 0}};
    for (const auto& f : faelle) {
        for (const uint8_t v : {uint8_t{0}, uint8_t{200}}) {
            const platform::HBitmap b = Flach(Grau(v));
            Wende(f.nummer, b, kFarbe);
            for (int32_t y = 0; y < 4; ++y)
                for (int32_t x = 0; x < 5; ++x) {
                    // For filter 7 the changed area is x 1 … 3 and y 1 … 2; for filter 8 it is x 0
                    // … 3 and y 0 … 2.
                    const bool innen = x >= f.randVorn && y >= f.randVorn && x < 5 - f.rand && y < 4 - f.rand;
                    // The expected triple is kFarbe turned round: blue 32, green 64, red 96.
                    EXPECT_EQ(Pixel(b, x, y), (innen ? Farbe{32, 64, 96} : Grau(v))) << f.nummer << " " << x << "," << y;
                }
        }
    }
}

// In a 3 × 3 picture only the centre has all eight neighbours, so one pixel carries the whole
// calculation. The coloured cases show that the parameter is added before clamping: filter 9 gives
// 120 − 185 + 100 = 35 in blue, where clamping first would give 100.
TEST_F(FilterPunktTest, KantenfilterRechnenMitDemFenster)
{
    // C = 60, S8 = 405, left column 120, right column 185; the colour adds 100 to blue only.
    const std::vector<std::vector<uint8_t>> ein = {{10, 20, 30}, {40, 60, 60}, {70, 80, 95}};
    constexpr int32_t kBlau100 = 100 << 16;
    const struct {
        int32_t nummer;
        int32_t parameter;
        Farbe mitte;
    } faelle[] = {
        {7, 0, Grau(75)},                 // 8 × 60 − 405
        {7, kBlau100, Farbe{175, 75, 75}},
        {9, 0, Grau(0)},                  // 120 − 185 clamps to 0
        {9, kBlau100, Farbe{35, 0, 0}},
        {11, 0, Grau(65)},                // 185 − 120
        {11, kBlau100, Farbe{165, 65, 65}},
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b = GrauBild(ein);
        Wende(f.nummer, b, f.parameter);
        EXPECT_EQ(Pixel(b, 1, 1), f.mitte) << f.nummer << " " << f.parameter;
        // The corner lies in the untouched border and still holds its input.
        EXPECT_EQ(Pixel(b, 2, 2), Grau(95)) << f.nummer;
    }
}

TEST_F(FilterPunktTest, ReliefAufMittelgrau)
{
    for (const auto& [v, erwartet] : std::vector<std::pair<uint8_t, uint8_t>>{{0, 50}, {255, 177}, {100, 100}}) {
        const platform::HBitmap b = Flach(Grau(v));
        Wende(13, b);
        EXPECT_EQ(Pixel(b, 2, 2), Grau(erwartet)) << int{v};
        EXPECT_EQ(Pixel(b, 0, 0), Grau(v));
    }
    // (2·TL + T + L + C − R − B − 2·BR) = −3 halves toward zero: 49, not 48.
    const platform::HBitmap b = GrauBild({{0, 0, 0}, {0, 0, 3}, {0, 0, 0}});
    // Only the right neighbour is set, to 3, which makes the sum −3. Halved toward zero that is
    // −1, and 50 − 1 = 49; rounding down would give −2 and 48.
    Wende(13, b);
    EXPECT_EQ(Pixel(b, 1, 1), Grau(49));
}

// The parameter's channel is added to the signed difference and the absolute value is taken last.
// Filters 8 and 10 subtract in opposite directions, which shows only once a colour is added: −20 +
// 25 gives 5, 20 + 25 gives 45. With −1, blue is |−20 + 255| = 235 and red |−20 − 1| = 21.
TEST_F(FilterPunktTest, DiagonaleDifferenzNimmtDenBetragNachDemFarbanteil)
{
    const struct {
        int32_t nummer;
        int32_t parameter;
        Farbe erwartet;
    } faelle[] = {
        {8, 0, Grau(20)},
        {10, 0, Grau(20)},
        {8, 25, Farbe{20, 20, 5}},   // |10 − 30 + 25|
        {10, 25, Farbe{20, 20, 45}},  // |30 − 10 + 25|
        {8, -1, Farbe{235, 235, 21}},  // −1: red −1, green and blue 255
    };
    for (const auto& f : faelle) {
        // The zeros to the right and below must not enter the result; a difference with either of
        // them would be 10 instead of 20.
        const platform::HBitmap b = GrauBild({{10, 0}, {0, 30}});
        Wende(f.nummer, b, f.parameter);
        EXPECT_EQ(Pixel(b, 0, 0), f.erwartet) << f.nummer << " " << f.parameter;
        EXPECT_EQ(Pixel(b, 1, 1), Grau(30));
    }
}

TEST_F(FilterPunktTest, NegativZweimalStelltHerUndPumptNicht)
{
    const platform::HBitmap b = Bild(5, 3, [](int32_t x, int32_t y) {
        return Farbe{static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 90), 7};
    });
    const auto vorher = Pixel(b);
    const Lauf lauf = Wende(2, b);
    EXPECT_EQ(Pixel(b, 1, 2), (Farbe{205, 75, 248}));
    EXPECT_EQ(lauf.progress, 100);
    // Filter 2 ends at progress 100 without having reported any step on the way.
    EXPECT_TRUE(lauf.gemeldet.empty());
    Wende(2, b);
    EXPECT_EQ(Pixel(b), vorher);
}

TEST_F(FilterPunktTest, PunktfilterTabelle)
{
    // Brightness multiplies by 1 + p/100 and rounds halves to even: 1 × 1.5 gives 2, 3 × 1.5 = 4.5
    // gives 4. Black therefore stays black even for INT_MAX. Saturation scales the distance from
    // the mean of the channels: at +100 the mean 110 turns 200 into 290, limited to 255, and 30
    // into −50, limited to 0. Gamma raises v/255 to the power 100/p: at 200, 64 becomes 128; at 50
    // it becomes 16.
    const struct {
        const char* name;
        int32_t nummer;
        int32_t parameter;
        std::vector<Farbe> ein;
        std::vector<Farbe> aus;
    } faelle[] = {
        {"Grau", 12, 0, {{10, 20, 31}}, {Grau(20)}},
        {"Helligkeit +50", 14, 50, {Grau(1), Grau(3), Grau(171), Grau(0)}, {Grau(2), Grau(4), Grau(255), Grau(0)}},
        // f is stored just below 0.7: 5 × f gives 3 where 0.7 exactly would give 4.
        {"Helligkeit -30 einfach genau", 14, -30, {Grau(5)}, {Grau(3)}},
        {"Helligkeit -100", 14, -100, {Grau(255)}, {Grau(0)}},
        {"Helligkeit -200", 14, -200, {Grau(200)}, {Grau(0)}},
        {"Helligkeit riesig", 14, INT_MAX, {Grau(1), Grau(0)}, {Grau(255), Grau(0)}},
        {"Tausch 1", 16, 1, {{10, 20, 30}}, {{20, 30, 10}}},
        {"Tausch 2", 16, 2, {{10, 20, 30}}, {{30, 10, 20}}},
        {"Tausch 3", 16, 3, {{10, 20, 30}}, {{20, 10, 30}}},
        {"Tausch 4", 16, 4, {{10, 20, 30}}, {{30, 20, 10}}},
        {"Tausch 5", 16, 5, {{10, 20, 30}}, {{10, 30, 20}}},
        {"Tausch 0", 16, 0, {{10, 20, 30}}, {{10, 20, 30}}},
        {"Tausch 6", 16, 6, {{10, 20, 30}}, {{10, 20, 30}}},
        {"Saettigung +100", 30, 100, {{200, 100, 30}}, {{255, 90, 0}}},
        {"Saettigung -50", 30, -50, {{200, 100, 30}}, {{155, 105, 70}}},
        {"Saettigung -100", 30, -100, {{200, 100, 30}}, {Grau(110)}},
        {"Saettigung 0", 30, 0, {{200, 100, 30}}, {{200, 100, 30}}},
        {"Gamma 200", 31, 200, {Grau(64), Grau(128), Grau(0), Grau(255)}, {Grau(128), Grau(181), Grau(0), Grau(255)}},
        {"Gamma 50", 31, 50, {Grau(128), Grau(64)}, {Grau(64), Grau(16)}},
        {"Gamma 100", 31, 100, {{3, 77, 250}}, {{3, 77, 250}}},
    };
    for (const auto& f : faelle) {
        // These filters look at no neighbour, so several independent inputs fit into one row.
        const platform::HBitmap b = Zeile(f.ein);
        Wende(f.nummer, b, f.parameter);
        EXPECT_EQ(ZeileVon(b), f.aus) << f.name;
    }
}

TEST_F(FilterPunktTest, StreuungBleibtImBildUndFolgtDemStartwert)
{
    // Blue holds the column and green the row, so each output pixel tells which input pixel it
    // came from.
    const auto muster = [](int32_t x, int32_t y) { return Farbe{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9}; };
    {
        // Window 0 leaves no room to move, so the picture must come out unchanged.
        const platform::HBitmap b = Bild(6, 5, muster);
        Wende(4, b, 0);
        EXPECT_EQ(Pixel(b), Pixel(Bild(6, 5, muster)));
    }
    // Window 1: each pixel takes the input of itself or its right, lower or lower-right neighbour.
    const platform::HBitmap b = Bild(6, 5, muster);
    Wende(4, b, 1);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const Farbe px = Pixel(b, x, y);
            // This holds for whatever numbers are drawn, so the result does not hang on a seed.
            EXPECT_TRUE(px[0] - x == 0 || px[0] - x == 1) << x << "," << y;
            EXPECT_TRUE(px[1] - y == 0 || px[1] - y == 1) << x << "," << y;
        }
    // The same seed gives the same picture; huge windows only cancel offsets.
    for (const int32_t p : {7, 1000, INT_MAX, -5}) {
        // Both runs need the same starting state; without the second seeding, zwei would continue
        // the sequence where eins stopped. Only repeatability is checked for these parameters, not
        // the pixels themselves.
        platform::zufall().Setze(99);
        const platform::HBitmap eins = Bild(7, 6, muster);
        Wende(4, eins, p);
        platform::zufall().Setze(99);
        const platform::HBitmap zwei = Bild(7, 6, muster);
        Wende(4, zwei, p);
        EXPECT_EQ(Pixel(eins), Pixel(zwei)) << p;
    }
}

// A draw of the shared generator rounded half to even after adding `v`: v + 0 or v + 1.
int PlusZufall(int v, float r)
{
    // At exactly 0.5 the parity decides: 3 + 0.5 goes to 4, 2 + 0.5 to 2. The test for odd numbers
    // relies on v not being negative, which holds for the offsets and channel values passed here.
    return v + ((r > 0.5f || (r == 0.5f && v % 2 == 1)) ? 1 : 0);
}

TEST_F(FilterPunktTest, ZufallsfilterZiehenInDerBildreihenfolge)
{
    constexpr uint64_t kSaat = 4711;
    constexpr int32_t w = 6, h = 5;
    // Scatter with window 1: per pixel in scan order, the first draw moves right, the second down;
    // a move out of the picture is dropped. Right and lower neighbours are not replaced yet.
    {
        const auto muster = [](int32_t x, int32_t y) { return Farbe{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9}; };
        platform::zufall().Setze(kSaat);
        std::vector<std::vector<Farbe>> erwartet(h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                // Two separate statements fix the order of the draws. Both are taken even when a
                // move is then dropped, otherwise all later pixels would get shifted numbers.
                int32_t dx = PlusZufall(0, platform::zufall().Rnd());
                int32_t dy = PlusZufall(0, platform::zufall().Rnd());
                // Each direction is dropped on its own: in the last column, 5 + 1 is not below 6,
                // so dx becomes 0 while dy may still apply.
                dx = x + dx < w ? dx : 0;
                dy = y + dy < h ? dy : 0;
                erwartet[static_cast<size_t>(y)].push_back(muster(x + dx, y + dy));
            }
        // Back to the starting state, since working out the expectation has used up the draws that
        // the filter must now repeat.
        platform::zufall().Setze(kSaat);
        const platform::HBitmap b = Bild(w, h, muster);
        Wende(4, b, 1);
        EXPECT_EQ(Pixel(b), erwartet);
    }
    // Noise of amplitude 0: three draws a pixel, blue, green, red, each adding 0 or 1.
    {
        const auto muster = [](int32_t x, int32_t y) {
            return Farbe{static_cast<uint8_t>(x * 51), static_cast<uint8_t>(y * 63 + x), static_cast<uint8_t>(250 + x)};
        };
        platform::zufall().Setze(kSaat);
        std::vector<std::vector<Farbe>> erwartet(h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                Farbe f = muster(x, y);
                // Runs through blue, green, red in storage order and draws for a channel already
                // at 255 as well. The limit keeps 255 + 1 from wrapping to 0.
                for (uint8_t& kanal : f)
                    kanal = static_cast<uint8_t>(std::min(255, PlusZufall(kanal, platform::zufall().Rnd())));
                erwartet[static_cast<size_t>(y)].push_back(f);
            }
        platform::zufall().Setze(kSaat);
        const platform::HBitmap b = Bild(w, h, muster);
        Wende(29, b, 0);
        EXPECT_EQ(Pixel(b), erwartet);
    }
}

TEST_F(FilterPunktTest, RauschenBleibtImBereichUndFolgtDemStartwert)
{
    const auto muster = [](int32_t x, int32_t y) {
        return Farbe{static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 80), static_cast<uint8_t>(255 - x)};
    };
    const platform::HBitmap b = Bild(5, 4, muster);
    Wende(29, b, 0);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            for (size_t c = 0; c < 3; ++c) {
                // The subtraction is done in int, so a channel that became darker shows as a
                // negative number and fails. Red is 255 in the first column, which covers the case
                // where nothing can be added.
                const int d = Pixel(b, x, y)[c] - muster(x, y)[c];
                EXPECT_TRUE(d == 0 || (d == 1 && muster(x, y)[c] < 255)) << x << "," << y << " " << c;
            }
    for (const int32_t p : {40, INT_MAX, INT_MIN}) {
        platform::zufall().Setze(5);
        const platform::HBitmap eins = Bild(5, 4, muster);
        Wende(29, eins, p);
        platform::zufall().Setze(5);
        const platform::HBitmap zwei = Bild(5, 4, muster);
        Wende(29, zwei, p);
        EXPECT_EQ(Pixel(eins), Pixel(zwei)) << p;
    }
}

// What a channel has beyond 0 … 255 is halved, truncated, and given to each of the other two. 300,
// 200, 100 has 45 too much in blue, so green and red gain 22. A receiver may overflow in turn: in
// 400, 250, 0 green rises to 322 and passes on its own half, and the exchange between blue and
// green repeats until red has reached 136.
TEST_F(FilterPunktTest, SpreizendeKlemmeGibtDenUeberschussWeiter)
{
    const struct {
        int64_t b, g, r;
        int64_t eb, eg, er;
    } faelle[] = {
        {300, 200, 100, 255, 222, 122}, {-50, 10, 20, 0, 0, 0},       {400, 250, 0, 255, 255, 136},
        {-1, -1, 300, 22, 22, 255},     {500, 500, 100, 255, 255, 255}, {0, 128, 255, 0, 128, 255},
        {INT_MAX, INT_MIN, 0, 0, 7, 0},
    };
    for (const auto& f : faelle) {
        // Working copies, because the clamp writes its results into its arguments.
        int64_t b = f.b, g = f.g, r = f.r;
        imaging::filter::SpreizendeKlemme(b, g, r);
        EXPECT_EQ(b, f.eb) << f.b << "," << f.g << "," << f.r;
        EXPECT_EQ(g, f.eg) << f.b << "," << f.g << "," << f.r;
        EXPECT_EQ(r, f.er) << f.b << "," << f.g << "," << f.r;
    }
}

TEST_F(FilterPunktTest, KontrastUmDieMittlereHelligkeit)
{
    const struct {
        const char* name;
        int32_t parameter;
        std::vector<Farbe> ein;
        std::vector<Farbe> aus;
    } faelle[] = {
        // Mean 100; 101.5 and 104.5 go to the even neighbour.
        {"+50", 50, {Grau(101), Grau(99), Grau(103), Grau(97)}, {Grau(102), Grau(98), Grau(104), Grau(96)}},
        // f is stored as 0.699999988…: 105 gives 103.49999994, so 103.
        {"-30 einfach genau", -30, {Grau(105), Grau(95)}, {Grau(103), Grau(97)}},
        {"0", 0, {{10, 200, 30}, {250, 1, 128}}, {{10, 200, 30}, {250, 1, 128}}},
        // Brightness (80 + 90 + 10) \ 3 = 60 and 255: mean 157.
        {"-100", -100, {{80, 90, 10}, Grau(255)}, {Grau(157), Grau(157)}},
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b = Zeile(f.ein);
        Wende(17, b, f.parameter);
        EXPECT_EQ(ZeileVon(b), f.aus) << f.name;
    }
    const platform::HBitmap b = Flach(Grau(90), 3, 2);
    EXPECT_EQ(Wende(17, b, 20).gemeldet, (std::vector<int32_t>{5, 52, 100, 100}));
}

// Each channel is stretched on its own so that its smallest value becomes 0 and its largest 255.
// Blue 51 in a span of 50 … 150 gives 1 × 2.55, so 3, and 100 gives 127.5, so 128. A constant
// channel has a span of 0 to divide by and is left alone.
TEST_F(FilterPunktTest, TonwertspreizungJeKanal)
{
    const struct {
        const char* name;
        std::vector<Farbe> ein;
        std::vector<Farbe> aus;
    } faelle[] = {
        // Blue spans 50 … 150; green already 0 … 255; red is constant and stays.
        {"Beispiel", {{50, 0, 7}, {150, 255, 7}, {51, 10, 7}, {100, 20, 7}}, {{0, 0, 7}, {255, 255, 7}, {3, 10, 7}, {128, 20, 7}}},
        // Steps of 25.5 (blue, 50 … 60), 42.5 (green, 0 … 6) and 8.5 (red, 100 … 130): every odd step
        // lies halfway and goes to the even neighbour, down as often as up.
        {"Haelften gerade",
         {{50, 0, 100}, {60, 6, 130}, {51, 1, 101}, {53, 3, 103}, {55, 5, 105}, {57, 2, 107}, {59, 4, 111}},
         {{0, 0, 0}, {255, 255, 255}, {26, 42, 8}, {76, 128, 26}, {128, 212, 42}, {178, 85, 60}, {230, 170, 94}}},
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b = Zeile(f.ein);
        const Lauf lauf = Wende(28, b);
        EXPECT_EQ(ZeileVon(b), f.aus) << f.name;
        // Both cases are one row high but 4 and 7 pixels wide, so the reports must not depend on
        // the width.
        EXPECT_EQ(lauf.gemeldet, (std::vector<int32_t>{10, 10, 100, 100})) << f.name;
    }
}

}  // namespace
