// The tone mapping of float pictures, taken as their rows arrive in pieces, makes the picture
// FreeImage's tone mapping made of the whole: colour within 2 levels (each pixel kept in 4 bytes
// until the picture is whole), grey to the level.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "imaging/FreeImageHuelle.h"
#include "imaging/Tonabbildung.h"

namespace {

using imaging::Tonabbildung;

constexpr int kTonBreite = 160, kTonHoehe = 90;

struct Rgb {
    float rot, gruen, blau;
};

// The largest difference of a level between the tone mapping's rows and FreeImage's bitmap of 24
// bits (rows from the bottom) or 8 bits of grey.
int groessterUnterschied(const Tonabbildung& ton, FIBITMAP* erwartet)
{
    int groesster = 0;
    const bool grau = FreeImage_GetBPP(erwartet) == 8;
    for (int y = 0; y < kTonHoehe; ++y) {
        const uint8_t* ist = ton.Zeile(y);
        const BYTE* soll = FreeImage_GetScanLine(erwartet, kTonHoehe - 1 - y);
        for (int x = 0; x < kTonBreite; ++x)
            for (int c = 0; c < 3; ++c)
                groesster = std::max(groesster, std::abs(ist[3 * x + c] - soll[grau ? x : 3 * x + c]));
    }
    return groesster;
}

// `wert` as FreeImage's float picture.
imaging::FiBitmap alsFreeImage(const std::function<Rgb(int, int)>& wert)
{
    imaging::FiBitmap dib(FreeImage_AllocateT(FIT_RGBF, kTonBreite, kTonHoehe));
    for (int y = 0; y < kTonHoehe; ++y) {
        auto* z = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(dib.get(), kTonHoehe - 1 - y));
        for (int x = 0; x < kTonBreite; ++x) {
            const Rgb w = wert(x, y);
            z[x] = FIRGBF{w.rot, w.gruen, w.blau};
        }
    }
    return dib;
}

// `wert` as the tone mapping's, in pieces of `stueck` pixels taken in tiles of `kachel`, the tiles
// of a row from the right and the rows from the bottom.
Tonabbildung getont(const std::function<Rgb(int, int)>& wert, int stueck, int kachel)
{
    Tonabbildung ton({kTonBreite, kTonHoehe}, Tonabbildung::Art::Farbe, stueck);
    std::vector<float> zeile(3 * kTonBreite);
    for (int y = kTonHoehe - 1; y >= 0; --y) {
        for (int x = 0; x < kTonBreite; ++x) {
            const Rgb w = wert(x, y);
            zeile[3 * size_t(x)] = w.rot;
            zeile[3 * size_t(x) + 1] = w.gruen;
            zeile[3 * size_t(x) + 2] = w.blau;
        }
        for (int x0 = (kTonBreite - 1) / kachel * kachel; x0 >= 0; x0 -= kachel)
            ton.Nimm(x0, y, std::min(kachel, kTonBreite - x0), zeile.data() + 3 * size_t(x0));
    }
    ton.Fertig();
    return ton;
}

std::vector<Rgb> mitNegativenNullen(std::vector<Rgb> bild)
{
    for (size_t i = 0; i < bild.size(); i += 3)
        bild[i].gruen = -0.0F;
    return bild;
}

TEST(Tonabbildung, FarbeWieFreeImagesToneMappingDesGanzenBildes)
{
    const imaging::FreeImageSitzung sitzung;
    std::mt19937 zufall(7);
    std::uniform_real_distribution<float> anteil(0, 1);
    const auto lognormal = [&](float mitte, float streuung) {
        std::vector<Rgb> bild(size_t(kTonBreite) * kTonHoehe);
        std::lognormal_distribution<float> licht(mitte, streuung);
        for (Rgb& p : bild) {
            const float l = licht(zufall), s = anteil(zufall);
            p = {l * (0.2F + anteil(zufall)), l * (0.2F + anteil(zufall)) * s, l * (0.1F + anteil(zufall)) * s * s};
        }
        return bild;
    };
    const struct {
        const char* name;
        std::vector<Rgb> bild;
        int kachel;
    } faelle[] = {
        {"wie ein Foto", lognormal(-1, 1), kTonBreite},
        {"weit ueber das Licht der Halbfloats hinaus", lognormal(2, 4), kTonBreite},
        {"sehr dunkel", lognormal(-12, 1), kTonBreite},
        // Tiles of 16, four to a piece of 64, each brighter than the one taken before it.
        {"in Kacheln, die spaeteren heller", lognormal(-1, 1), 16},
        {"schwarz", std::vector<Rgb>(size_t(kTonBreite) * kTonHoehe, Rgb{0, 0, 0}), kTonBreite},
        // As lossy codecs leave them.
        {"mit negativen Nullen", mitNegativenNullen(lognormal(-1, 1)), kTonBreite},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto wert = [&f](int x, int y) {
            const Rgb p = f.bild[size_t(y) * kTonBreite + size_t(x)];
            // Across each tile row a piece's tiles from the right grow brighter by 2^10 each.
            const float heller = f.kachel < kTonBreite ? std::ldexp(1.0F, -10 * (x % 64 / 16)) : 1;
            return Rgb{p.rot * heller, p.gruen * heller, p.blau * heller};
        };
        const imaging::FiBitmap erwartet(FreeImage_ToneMapping(alsFreeImage(wert).get(), FITMO_DRAGO03));
        ASSERT_TRUE(erwartet);
        const Tonabbildung ton = getont(wert, f.kachel < kTonBreite ? 64 : kTonBreite, f.kachel);
        ASSERT_TRUE(ton.gut());
        EXPECT_LE(groessterUnterschied(ton, erwartet.get()), 2);
    }
}

// A sample that is not a number counts as 0; an infinite one as the largest half float (FreeImage's
// picture was black all over).
TEST(Tonabbildung, KeineZahlIstSchwarzUnendlichHell)
{
    const imaging::FreeImageSitzung sitzung;
    const auto wert = [](float besonders) {
        return [besonders](int x, int y) {
            if (x == 5 && y == 7)
                return Rgb{besonders, besonders, besonders};
            const float l = 0.01F * float(1 + (x * 7 + y * 3) % 50);
            return Rgb{l, l * 0.5F, l * 0.25F};
        };
    };
    for (const float besonders : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(besonders);
        const Tonabbildung ton = getont(wert(besonders), kTonBreite, kTonBreite);
        const bool hell = std::isinf(besonders);
        const imaging::FiBitmap erwartet(
            FreeImage_ToneMapping(alsFreeImage(wert(hell ? 65504.0F : 0.0F)).get(), FITMO_DRAGO03));
        EXPECT_LE(groessterUnterschied(ton, erwartet.get()), 2);
        const uint8_t* pixel = ton.Zeile(7) + 3 * 5;
        EXPECT_EQ(pixel[0] + pixel[1] + pixel[2], hell ? 3 * 255 : 0);
    }
}

// Grey as FreeImage made a float picture standard: a linear stretch from its least to its largest
// value, but from no more than 255 and to no less than 0, and of a flat picture from 0 to 255.
TEST(Tonabbildung, GrauWieFreeImagesStreckung)
{
    const imaging::FreeImageSitzung sitzung;
    const struct {
        const char* name;
        std::function<float(int, int)> wert;
    } faelle[] = {
        {"von 0,01 bis 68,5", [](int x, int y) { return 0.01F + float(x * y) * 0.0048F; }},
        {"mit negativen Werten", [](int x, int y) { return float(x - y) * 0.37F; }},
        {"von 300 bis 400", [](int x, int y) { return 300 + float((x + 2 * y) % 101); }},
        {"flach", [](int, int) { return 0.5F; }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        imaging::FiBitmap dib(FreeImage_AllocateT(FIT_FLOAT, kTonBreite, kTonHoehe));
        Tonabbildung ton({kTonBreite, kTonHoehe}, Tonabbildung::Art::Grau, kTonBreite);
        std::vector<float> zeile(kTonBreite);
        for (int y = 0; y < kTonHoehe; ++y) {
            auto* z = reinterpret_cast<float*>(FreeImage_GetScanLine(dib.get(), kTonHoehe - 1 - y));
            for (int x = 0; x < kTonBreite; ++x)
                z[x] = zeile[size_t(x)] = f.wert(x, y);
            ton.Nimm(0, y, kTonBreite, zeile.data());
        }
        ton.Fertig();
        const imaging::FiBitmap erwartet(FreeImage_ConvertToStandardType(dib.get(), TRUE));
        EXPECT_EQ(groessterUnterschied(ton, erwartet.get()), 0);
    }
}

}  // namespace
