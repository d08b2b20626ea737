// Black-and-white filters: thresholds (18), sharpened threshold with carry (19), the ordered 4 × 4
// matrix (20) and error diffusion (21 Floyd–Steinberg, 22 Burkes, 23 Stucki). The diffusion is
// checked against a plain per-pixel rendering of the weights, places and conditions.

#include <algorithm>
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

TEST_F(FilterSchwarzweissTest, GeordneteMatrixNimmtDieHelligkeitAllerDreiKanaele)
{
    // Each pixel's channel sum lies at the lower edge of a brightness level, heaped on blue first:
    // in the white 4 × 4 tiles 48(M − 1) + 2, whose level M is not below the threshold M; in the
    // black tiles 48(M − 1) − 1, whose truncated brightness 16(M − 1) − 1 is one level lower.
    const int kMatrix[4][4] = {{1, 13, 4, 16}, {9, 5, 12, 8}, {3, 15, 2, 14}, {11, 7, 10, 6}};
    auto schwarz = [&](int32_t x, int32_t y) { return (x / 4 + y / 4) % 2 == 0 && kMatrix[y % 4][x % 4] > 1; };
    const platform::HBitmap b = Bild(10, 9, [&](int32_t x, int32_t y) {
        const int m = kMatrix[y % 4][x % 4];
        const int summe = schwarz(x, y) ? 48 * (m - 1) - 1 : 48 * (m - 1) + 2;
        const int blau = std::min(255, summe), gruen = std::min(255, summe - blau);
        return Farbe{static_cast<uint8_t>(blau), static_cast<uint8_t>(gruen), static_cast<uint8_t>(summe - blau - gruen)};
    });
    Wende(20, b);
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 10; ++x)
            EXPECT_EQ(Pixel(b, x, y), Grau(schwarz(x, y) ? 0 : 255)) << x << "," << y;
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

    // The centre (blue 60) sharpens to blue 300, limited to 255, and green and red 0: brightness 85,
    // exactly the mean (4 × 170 + 66 + 20) \ 9, so white. The carry reaching it is 0: the top row
    // gives 170 → 255 (−21), 149 → 255 (−26), 144 → 255 (−27), and the black pixel before it 0.
    // After it: 128 → 255 (−31), 35 → 0 (8), 8 → 0 (2), 2 → 0.
    const Farbe hell{0, 255, 255}, schwarz{0, 0, 0};
    const std::vector<std::vector<Farbe>> farben = {
        {hell, hell, hell}, {schwarz, {60, 0, 0}, hell}, {{0, 200, 0}, schwarz, schwarz}};
    const platform::HBitmap mitte =
        Bild(3, 3, [&](int32_t x, int32_t y) { return farben[static_cast<size_t>(y)][static_cast<size_t>(x)]; });
    Wende(19, mitte);
    EXPECT_EQ(Pixel(mitte), (std::vector<std::vector<Farbe>>{{Grau(255), Grau(255), Grau(255)},
                                                             {Grau(0), Grau(255), Grau(255)},
                                                             {Grau(0), Grau(0), Grau(0)}}));
}

// Filter 19 as written: outside the outermost rows and columns each channel is sharpened
// (10 × itself − its eight neighbours) \ 2 and limited; the brightness of the three plus the carry
// is thresholded at the mean brightness of the unsharpened input, and a quarter of the error runs on
// to the next pixel in scan order, across row ends.
std::vector<std::vector<uint8_t>> SchaerfeSchwelleWoertlich(const std::vector<std::vector<Farbe>>& ein)
{
    const int h = static_cast<int>(ein.size()), w = static_cast<int>(ein[0].size());
    auto v = [&ein](int x, int y, size_t c) { return int{ein[static_cast<size_t>(y)][static_cast<size_t>(x)][c]}; };
    long summe = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            summe += (v(x, y, 0) + v(x, y, 1) + v(x, y, 2)) / 3;
    const long mittel = summe / (w * h);
    std::vector<std::vector<uint8_t>> aus(static_cast<size_t>(h), std::vector<uint8_t>(static_cast<size_t>(w)));
    int uebertrag = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int kanaele = 0;
            for (size_t c = 0; c < 3; ++c) {
                if (x < 1 || y < 1 || x >= w - 1 || y >= h - 1) {
                    kanaele += v(x, y, c);
                    continue;
                }
                int nachbarn = -v(x, y, c);
                for (int yy = y - 1; yy <= y + 1; ++yy)
                    for (int xx = x - 1; xx <= x + 1; ++xx)
                        nachbarn += v(xx, yy, c);
                kanaele += std::clamp((10 * v(x, y, c) - nachbarn) / 2, 0, 255);
            }
            const int lum = std::clamp(kanaele / 3 + uebertrag, 0, 255);
            const int wert = lum >= mittel ? 255 : 0;
            aus[static_cast<size_t>(y)][static_cast<size_t>(x)] = static_cast<uint8_t>(wert);
            uebertrag = (lum - wert) / 4;
        }
    return aus;
}

// Random colours, each channel from `basis` to `basis + spanne - 1`.
std::vector<std::vector<Farbe>> Farbzufall(int32_t w, int32_t h, uint32_t basis = 0, uint32_t spanne = 256)
{
    auto kanal = [&] { return static_cast<uint8_t>(basis + platform::zufall().Unter(spanne)); };
    std::vector<std::vector<Farbe>> farben(static_cast<size_t>(h));
    for (auto& zeile : farben)
        for (int32_t x = 0; x < w; ++x)
            zeile.push_back({kanal(), kanal(), kanal()});
    return farben;
}

platform::HBitmap FarbBild(const std::vector<std::vector<Farbe>>& farben)
{
    return Bild(static_cast<int32_t>(farben[0].size()), static_cast<int32_t>(farben.size()),
                [&](int32_t x, int32_t y) { return farben[static_cast<size_t>(y)][static_cast<size_t>(x)]; });
}

// Every channel of every pixel holds the value given for the pixel.
bool GrauWie(const platform::HBitmap& b, const std::vector<std::vector<uint8_t>>& werte)
{
    for (size_t y = 0; y < werte.size(); ++y)
        for (size_t x = 0; x < werte[y].size(); ++x)
            if (Pixel(b, static_cast<int32_t>(x), static_cast<int32_t>(y)) != Grau(werte[y][x]))
                return false;
    return true;
}

TEST_F(FilterSchwarzweissTest, SchaerfenUndUebertragInFarbe)
{
    const struct {
        int32_t w, h;
    } groessen[] = {{3, 3}, {5, 4}, {8, 7}, {1, 4}, {4, 2}, {13, 5}};
    // Full-range colours mostly sharpen to 0 or 255; colours close together sharpen to values in
    // between, odd sums halving included, near the mean brightness.
    const struct {
        uint32_t basis, spanne;
    } bereiche[] = {{0, 256}, {90, 30}, {120, 5}};
    for (const auto& g : groessen)
        for (const auto& bereich : bereiche)
            for (int wiederholung = 0; wiederholung < 3; ++wiederholung) {
                const auto farben = Farbzufall(g.w, g.h, bereich.basis, bereich.spanne);
                const platform::HBitmap b = FarbBild(farben);
                Wende(19, b);
                EXPECT_TRUE(GrauWie(b, SchaerfeSchwelleWoertlich(farben)))
                    << g.w << "x" << g.h << " from " << bereich.basis << " over " << bereich.spanne;
            }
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

TEST_F(FilterSchwarzweissTest, FehlerverteilungNimmtDieHelligkeitAllerDreiKanaele)
{
    // The brightness is the truncated mean of blue, green and red; the picture comes out grey.
    const struct {
        int32_t w, h;
    } groessen[] = {{1, 6}, {3, 3}, {17, 11}, {6, 1}};
    for (const int32_t nummer : {21, 22, 23})
        for (const int32_t p : {10, 20, 5, -7})
            for (const auto& g : groessen) {
                const auto farben = Farbzufall(g.w, g.h);
                std::vector<std::vector<uint8_t>> hell(static_cast<size_t>(g.h));
                for (size_t y = 0; y < farben.size(); ++y)
                    for (const Farbe& f : farben[y])
                        hell[y].push_back(static_cast<uint8_t>((f[0] + f[1] + f[2]) / 3));
                const platform::HBitmap b = FarbBild(farben);
                Wende(nummer, b, p);
                EXPECT_TRUE(GrauWie(b, Referenz(nummer, hell, p))) << nummer << " p=" << p << " " << g.w << "x" << g.h;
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
