// Filters 18, 19 and 20: pure black and white without error spread over rows. Each writes 0 or
// 255 into all three channels of every pixel. Filters 18 and 20 look at the pixel alone and run in
// bands of rows; filter 19 carries a part of each pixel's error to the next one and so keeps the
// scan order on one thread.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imaging/filter/Filterfamilien.h"
#include "imaging/filter/mFilterG.h"

namespace imaging::filter {

namespace {

void Setze(uint8_t* px, uint8_t wert)
{
    px[0] = px[1] = px[2] = wert;
}

}  // namespace

template <int S>
void Filter18(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    int32_t rot = 0, gruen = 0, blau = 0;
    ZerlegeFarbeLong(p, rot, gruen, blau);
    JederPunkt(a, progress, [&](uint8_t* px, int32_t) {
        Setze(px, px[2] < rot && px[1] < gruen && px[0] < blau ? 0 : 255);
    });
}

template <int S>
void Filter19(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    const int64_t mittel = MittlereHelligkeit(a);
    const auto& hell = a.FilterTabelle;
    const int32_t h = a.h;
    const int32_t w = a.w;
    Melde(progress, 5);

    // The input of the row above and of the current row, kept before they are overwritten; the
    // row below is still unwritten.
    std::vector<uint8_t> vorige(a.Zeilenbytes());
    std::vector<uint8_t> jetzige(a.Zeilenbytes());
    // The carry runs on from the last pixel of a row to the first of the next.
    int32_t uebertrag = 0;
    for (int32_t y = 1; y <= h; ++y) {
        vorige.swap(jetzige);
        std::memcpy(jetzige.data(), a.Zeile(y), a.Zeilenbytes());
        const uint8_t* o = vorige.data();
        const uint8_t* m = jetzige.data();
        const uint8_t* u = y < h ? a.Zeile(y + 1) : nullptr;
        uint8_t* aus = a.Zeile(y);
        const bool randzeile = y < 2 || y >= h;
        for (int32_t x = 1; x <= w; ++x) {
            const int32_t i = S * (x - 1);
            int32_t summeKanaele = m[i] + m[i + 1] + m[i + 2];
            if (!randzeile && x >= 2 && x < w) {
                summeKanaele = 0;
                for (int32_t c = 0; c < 3; ++c) {
                    const int32_t j = i + c;
                    const int32_t nachbarn =
                        o[j - S] + o[j] + o[j + S] + m[j - S] + m[j + S] + u[j - S] + u[j] + u[j + S];
                    const int32_t v = (10 * m[j] - nachbarn) / 2;
                    summeKanaele += v > 255 ? 255 : (v < 0 ? 0 : v);
                }
            }
            int32_t lum = hell[static_cast<size_t>(summeKanaele)] + uebertrag;
            lum = lum < 0 ? 0 : (lum > 255 ? 255 : lum);
            const int32_t wert = lum >= mittel ? 255 : 0;
            Setze(aus + i, static_cast<uint8_t>(wert));
            uebertrag = (lum - wert) / 4;
        }
        Melde(progress, Prozent(y, h, 95, 5));
    }
    Fertig(progress);
}

template <int S>
void Filter20(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    // Threshold per (row − 1) Mod 4, (column − 1) Mod 4; 1 … 16 each once, 1 at the top left.
    static constexpr std::array<std::array<int32_t, 4>, 4> kMatrix = {{
        {1, 13, 4, 16},
        {9, 5, 12, 8},
        {3, 15, 2, 14},
        {11, 7, 10, 6},
    }};
    for (int32_t i = 0; i <= 765; ++i)
        a.FilterTabelle[static_cast<size_t>(i)] = (i / 3) / 16 + 1;
    const auto& stufen = a.FilterTabelle;
    JedeZeile(a.h, progress, [&a, &stufen](int32_t y) {
        const std::array<int32_t, 4>& schwellen = kMatrix[static_cast<size_t>((y - 1) % 4)];
        uint8_t* px = a.Zeile(y);
        const int32_t w = a.w;
        for (int32_t x = 0; x < w; ++x, px += S) {
            const int32_t stufe = stufen[static_cast<size_t>(px[0] + px[1] + px[2])];
            Setze(px, stufe < schwellen[static_cast<size_t>(x % 4)] ? 0 : 255);
        }
    });
    Fertig(progress);
}

BRISORA_FILTER_BEIDE(Filter18);
BRISORA_FILTER_BEIDE(Filter19);
BRISORA_FILTER_BEIDE(Filter20);

}  // namespace imaging::filter
