// The filter module's entry: busy flag and re-entry, the dispatch bounds, the working arrays, the
// copy in and out of bitmaps of different layouts, and parameters without a defined result.

#include <climits>
#include <stdexcept>
#include <thread>
#include <utility>

#include "FilterHilfe.h"
#include "imaging/cDIBSection.h"

namespace {

using namespace filtertest;

class FilterModulTest : public FilterTest {};

// A picture with a different colour at every pixel.
platform::HBitmap Muster(int32_t w, int32_t h)
{
    return Bild(w, h, [](int32_t x, int32_t y) {
        return Farbe{static_cast<uint8_t>(37 * x + 11 * y), static_cast<uint8_t>(200 - 13 * y + 5 * x),
                     static_cast<uint8_t>(91 * x * y + 3)};
    });
}

TEST_F(FilterModulTest, ZerlegeFarbeLongTeiltDieBytesUndBehaeltDasVorzeichenDesRots)
{
    const struct {
        int32_t farbe;
        int32_t rot, gruen, blau;
    } faelle[] = {
        {0x00123456, 0x56, 0x34, 0x12},
        {-1, -1, 255, 255},
        {-256, 0, 255, 255},
        {0x7F0000FF, 255, 0, 0},  // the top byte is ignored
        {0x00FFFFFF, 255, 255, 255},
    };
    for (const auto& f : faelle) {
        int32_t r = 0, g = 0, b = 0;
        imaging::ZerlegeFarbeLong(f.farbe, r, g, b);
        EXPECT_EQ(r, f.rot) << f.farbe;
        EXPECT_EQ(g, f.gruen) << f.farbe;
        EXPECT_EQ(b, f.blau) << f.farbe;
    }
}

TEST_F(FilterModulTest, NummerAusserhalbLaesstBildUndFortschrittUnberuehrt)
{
    for (const int32_t nummer : {0, 32, -1, INT_MAX, INT_MIN}) {
        const platform::HBitmap b = Muster(6, 5);
        const auto vorher = Pixel(b);
        const Lauf lauf = Wende(nummer, b, 7);
        EXPECT_EQ(Pixel(b), vorher) << nummer;
        EXPECT_EQ(lauf.progress, -1) << nummer;
        EXPECT_TRUE(lauf.gemeldet.empty()) << nummer;
    }
}

TEST_F(FilterModulTest, OhneBitmapGeschiehtNichts)
{
    int32_t progress = -1;
    imaging::WendeFilterAn(2, nullptr, 0, progress);
    EXPECT_EQ(progress, -1);
    EXPECT_FALSE(imaging::FilterStand().FilterAktiv);
}

TEST_F(FilterModulTest, AufrufAusDemSchrittbeobachterWirdAbgewiesen)
{
    const platform::HBitmap b = Muster(7, 6);
    const platform::HBitmap andere = Muster(4, 4);
    const auto andereVorher = Pixel(andere);
    const platform::HBitmap erwartet = Muster(7, 6);
    Wende(3, erwartet);

    int32_t progress = 0;
    int32_t innen = -1;
    int aufrufe = 0;
    bool aktivGesehen = true;
    platform::SetzeSchrittbeobachter([&] {
        ++aufrufe;
        aktivGesehen = aktivGesehen && imaging::FilterStand().FilterAktiv;
        // A click on another filter button, on the same picture and on another one.
        imaging::WendeFilterAn(2, b, 0, innen);
        imaging::WendeFilterAn(12, andere, 0, innen);
    });
    imaging::WendeFilterAn(3, b, 0, progress);
    platform::SetzeSchrittbeobachter({});

    EXPECT_GT(aufrufe, 0);
    EXPECT_TRUE(aktivGesehen);
    EXPECT_EQ(innen, -1);
    EXPECT_EQ(progress, 100);
    EXPECT_EQ(Pixel(b), Pixel(erwartet));
    EXPECT_EQ(Pixel(andere), andereVorher);
}

// A list run beside the window and a preview on the window's thread filter at the same time: the
// one busy is no reason for the other to leave its picture as it was.
TEST_F(FilterModulTest, EinFilterAufEinemAnderenFadenLaeuftWaehrendDieserFiltert)
{
    const platform::HBitmap b = Muster(7, 6);
    const platform::HBitmap andere = Bild(2, 1, [](int32_t, int32_t) { return Farbe{1, 2, 3}; });
    int32_t progress = 0;
    int32_t dort = -1;
    bool einmal = false;
    platform::SetzeSchrittbeobachter([&] {
        if (std::exchange(einmal, true))
            return;
        std::thread([&] { imaging::WendeFilterAn(2, andere, 0, dort); }).join();
    });
    imaging::WendeFilterAn(3, b, 0, progress);
    platform::SetzeSchrittbeobachter({});
    EXPECT_TRUE(einmal);
    EXPECT_EQ(dort, 100);
    EXPECT_EQ(Pixel(andere, 1, 0), (Farbe{254, 253, 252}));
    EXPECT_EQ(progress, 100);
}

TEST_F(FilterModulTest, NachJedemAufrufIstKeineArbeitskopieMehrDaUndDasModulFrei)
{
    const struct {
        int32_t nummer;
        int32_t parameter;
        int bits;
    } aufrufe[] = {{5, 0, 24}, {1, -8, 24}, {40, 0, 24}, {28, 0, 32}, {21, 0, 24}, {12, 0, 16}, {3, 0, 8}};
    for (const auto& a : aufrufe) {
        size_t waehrendDesLaufs = 0;
        const platform::Schrittbeobachter vorher =
            platform::SetzeSchrittbeobachter([&] { waehrendDesLaufs = imaging::FilterStand().ArbeitsBytes; });
        int32_t progress = 0;
        imaging::WendeFilterAn(a.nummer, platform::Bitmap::Erzeuge(9, 8, a.bits), a.parameter, progress);
        platform::SetzeSchrittbeobachter(vorher);
        const imaging::FilterModulStand stand = imaging::FilterStand();
        EXPECT_FALSE(stand.FilterAktiv) << a.nummer;
        EXPECT_EQ(stand.ArbeitsBytes, 0u) << a.nummer;
        // Only a bitmap of another depth than 24 or 32 bits is filtered in a (24-bit) copy.
        EXPECT_EQ(waehrendDesLaufs, a.bits == 24 || a.bits == 32 ? 0u : size_t{28 * 8}) << a.nummer;
    }
    // And the next call runs.
    const platform::HBitmap b = Bild(2, 1, [](int32_t, int32_t) { return Farbe{1, 2, 3}; });
    Wende(2, b);
    EXPECT_EQ(Pixel(b, 1, 0), (Farbe{254, 253, 252}));
}

TEST_F(FilterModulTest, EinFehlerImFilterGibtDasModulWiederFrei)
{
    // An error raised in the middle of a filter reaches the caller; the filter stops after the
    // row it was raised after (the first inner row), the flag and the working memory are reset,
    // and the next call runs.
    const platform::HBitmap b = Muster(7, 6);
    const auto vorher = Pixel(b);
    const platform::HBitmap erwartet = Muster(7, 6);
    platform::SetzeSchrittbeobachter([] { throw std::runtime_error("abgebrochen"); });
    int32_t progress = 0;
    EXPECT_THROW(imaging::WendeFilterAn(3, b, 0, progress), std::runtime_error);
    platform::SetzeSchrittbeobachter({});
    Wende(3, erwartet);
    for (int32_t y = 0; y < 6; ++y)
        EXPECT_EQ(Pixel(b)[static_cast<size_t>(y)], Pixel(y == 1 ? erwartet : Muster(7, 6))[static_cast<size_t>(y)]) << y;
    const imaging::FilterModulStand stand = imaging::FilterStand();
    EXPECT_FALSE(stand.FilterAktiv);
    EXPECT_EQ(stand.ArbeitsBytes, 0u);
    Wende(2, b);
    EXPECT_EQ(Pixel(b, 0, 0), (Farbe{static_cast<uint8_t>(255 - vorher[0][0][0]), static_cast<uint8_t>(255 - vorher[0][0][1]),
                                     static_cast<uint8_t>(255 - vorher[0][0][2])}));
}

TEST_F(FilterModulTest, ParameterOhneErgebnisLaufenKeinenFilter)
{
    // Divisors of 0 (filters 1, 6, 21–23), block size 0 (15), gamma of 0 or below (31).
    const struct {
        int32_t nummer;
        int32_t parameter;
    } faelle[] = {{1, -8}, {6, -1}, {21, 0}, {22, 0}, {23, 0}, {15, 0}, {31, 0}, {31, -50}, {31, INT_MIN}};
    for (const auto& f : faelle) {
        const platform::HBitmap b = Muster(8, 7);
        const auto vorher = Pixel(b);
        const Lauf lauf = Wende(f.nummer, b, f.parameter);
        EXPECT_EQ(Pixel(b), vorher) << f.nummer << " " << f.parameter;
        EXPECT_EQ(lauf.progress, 100) << f.nummer;
        EXPECT_EQ(lauf.gemeldet, std::vector<int32_t>{100}) << f.nummer;
    }
}

TEST_F(FilterModulTest, ZeileEinsIstDieObersteInJedemBitmapFormat)
{
    // Filter 20 on black leaves one white pixel per 4 × 4 tile, at its upper left corner.
    for (const int bits : {24, 32}) {
        const platform::HBitmap b = Bild(6, 6, [](int32_t, int32_t) { return Grau(0); }, bits);
        Wende(20, b);
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 6; ++x) {
                const uint8_t erwartet = (x % 4 == 0 && y % 4 == 0) ? 255 : 0;
                EXPECT_EQ(Pixel(b, x, y), Grau(erwartet)) << bits << " bits, " << x << "," << y;
            }
    }
}

TEST_F(FilterModulTest, DerAbschnittDesBildbearbeitersWirdGefiltert)
{
    imaging::cDIBSection dib;
    ASSERT_TRUE(dib.Create(3, 2));
    // Bottom row in memory first: the bottom-left pixel is (10, 20, 30).
    dib.m_lPtr()[0] = 10;
    dib.m_lPtr()[1] = 20;
    dib.m_lPtr()[2] = 30;
    Wende(16, dib.hDib(), 4);
    EXPECT_EQ(dib.m_lPtr()[0], 30);
    EXPECT_EQ(dib.m_lPtr()[1], 20);
    EXPECT_EQ(dib.m_lPtr()[2], 10);
}

TEST_F(FilterModulTest, FensterfilterAendernZuKleineBilderNicht)
{
    const struct {
        int32_t nummer;
        int32_t w, h;
    } faelle[] = {
        {1, 2, 5}, {3, 5, 2}, {5, 2, 2}, {6, 1, 4}, {7, 2, 6}, {9, 6, 2}, {11, 2, 3}, {13, 3, 2},
        {25, 2, 4}, {26, 4, 2}, {27, 1, 1}, {24, 4, 9}, {24, 9, 4}, {8, 1, 5}, {10, 5, 1},
    };
    for (const auto& f : faelle) {
        const platform::HBitmap b = Muster(f.w, f.h);
        const auto vorher = Pixel(b);
        const Lauf lauf = Wende(f.nummer, b, 0x102030);
        EXPECT_EQ(Pixel(b), vorher) << f.nummer << " " << f.w << "x" << f.h;
        EXPECT_EQ(lauf.progress, 100) << f.nummer;
    }
}

}  // namespace
