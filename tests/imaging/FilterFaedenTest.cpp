// The numbered filters with 1, 2 and 7 threads: the same bytes and the same progress values as
// with one thread, on pictures from awkward to large enough for bands of several rows, including a
// single pixel, one row, one column, an odd width and fewer rows than threads.

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "FilterHilfe.h"
#include "platform/Baender.h"

namespace {

using namespace filtertest;

struct Groesse {
    int32_t w, h;
    const char* name;
};

constexpr Groesse kGroessen[] = {
    {0, 0, "kein Bild"},       {1, 1, "ein Punkt"},       {9, 1, "eine Zeile"},
    {1, 9, "eine Spalte"},     {7, 5, "ungerade Breite"}, {11, 3, "weniger Zeilen als Faeden"},
    {53, 1000, "hoch"},         {401, 67, "breit"},
};

// Each filter with a parameter that makes it do real work.
struct Aufruf {
    int32_t nummer, parameter;
};

constexpr Aufruf kAufrufe[] = {
    {1, 0},   {2, 0},   {3, 0},   {4, 5},         {5, 0},   {6, 2},   {7, 0x203040}, {8, 0x102030},
    {9, 0x40}, {10, 25}, {11, 0x300000}, {12, 0}, {13, 0}, {14, 50}, {15, 3}, {15, -2},
    {16, 2},  {17, 40}, {18, 0x808080}, {19, 0}, {20, 0}, {21, 10}, {22, 7},  {23, 20},
    {24, 0},  {25, 0},  {26, 0},  {27, 0},        {28, 0},  {29, 20}, {30, 60}, {31, 150},
};

// nullptr for 0 × 0: no bitmap has that size.
platform::HBitmap Zufallsbild(int32_t w, int32_t h, int bits, unsigned saat)
{
    std::mt19937 g(saat);
    const platform::HBitmap b = platform::Bitmap::Erzeuge(w, h, bits);
    for (size_t i = 0; b && i < b->Groesse(); ++i)
        b->Daten()[i] = static_cast<uint8_t>(g());
    return b;
}

struct Ergebnis {
    std::vector<uint8_t> bytes;
    std::vector<int32_t> gemeldet;
    int32_t progress;
};

Ergebnis LaufMit(const Aufruf& a, const Groesse& g, int bits, int faeden)
{
    platform::SetzeFaeden(faeden);
    platform::zufall().Setze(99);
    const platform::HBitmap b = Zufallsbild(g.w, g.h, bits, static_cast<unsigned>(g.w * 1000 + g.h));
    const filtertest::Lauf lauf = Wende(a.nummer, b, a.parameter);
    if (!b)
        return {{}, lauf.gemeldet, lauf.progress};
    return {{b->Daten(), b->Daten() + b->Groesse()}, lauf.gemeldet, lauf.progress};
}

class FilterFaedenTest : public FilterTest {
protected:
    void TearDown() override
    {
        platform::SetzeFaeden(0);
        FilterTest::TearDown();
    }
};

TEST_F(FilterFaedenTest, JedeFadenzahlGibtDieBytesUndMeldungenEinesFadens)
{
    for (const int bits : {24, 32})
        for (const Groesse& g : kGroessen)
            for (const Aufruf& a : kAufrufe) {
                const Ergebnis einer = LaufMit(a, g, bits, 1);
                for (const int faeden : {2, 7}) {
                    const Ergebnis mehrere = LaufMit(a, g, bits, faeden);
                    const std::string fall = "filter " + std::to_string(a.nummer) + " p " + std::to_string(a.parameter) +
                                             ", " + g.name + " " + std::to_string(bits) + " bits, " +
                                             std::to_string(faeden) + " threads";
                    EXPECT_TRUE(mehrere.bytes == einer.bytes) << fall;
                    EXPECT_EQ(mehrere.gemeldet, einer.gemeldet) << fall;
                    EXPECT_EQ(mehrere.progress, einer.progress) << fall;
                }
            }
}

TEST_F(FilterFaedenTest, DieFensterfilterSehenAuchAnBandgrenzenNurDieEingabe)
{
    // Maximum and minimum of a 3 × 3 window, worked out here from a copy of the input, on a picture
    // tall enough for bands of several rows.
    for (const int faeden : {1, 2, 7}) {
        platform::SetzeFaeden(faeden);
        for (const int32_t nummer : {25, 26}) {
            const platform::HBitmap b = Zufallsbild(13, 300, 24, 5);
            const auto ein = Kanal(b, 1);
            Wende(nummer, b);
            const auto aus = Kanal(b, 1);
            for (size_t y = 1; y + 1 < ein.size(); ++y)
                for (size_t x = 1; x + 1 < ein[y].size(); ++x) {
                    uint8_t erwartet = ein[y][x];
                    for (size_t r = y - 1; r <= y + 1; ++r)
                        for (size_t s = x - 1; s <= x + 1; ++s)
                            erwartet = nummer == 25 ? std::max(erwartet, ein[r][s]) : std::min(erwartet, ein[r][s]);
                    ASSERT_EQ(aus[y][x], erwartet) << nummer << " at " << x << "," << y << ", " << faeden << " threads";
                }
        }
    }
}

}  // namespace
