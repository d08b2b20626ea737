// Filters 18, 19 and 20: pure black and white without error spread over rows. Each reads
// `FilterQuelle` and writes 0 or 255 into all three channels of every pixel of `FilterZiel`.

#include <array>
#include <cstdint>

#include "imaging/filter/Filterfamilien.h"
#include "imaging/filter/mFilterG.h"

namespace imaging::filter {

namespace {

void Setze(uint8_t* px, uint8_t wert)
{
    px[0] = px[1] = px[2] = wert;
}

}  // namespace

void Filter18(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    int32_t rot = 0, gruen = 0, blau = 0;
    ZerlegeFarbeLong(p, rot, gruen, blau);
    JederPunkt(a, progress, [&](const uint8_t* ein, uint8_t* aus) {
        Setze(aus, ein[2] < rot && ein[1] < gruen && ein[0] < blau ? 0 : 255);
    });
}

void Filter19(FilterArbeitsbild& a, int32_t& progress, int32_t)
{
    const int64_t mittel = a.MittlereHelligkeit();
    const auto& hell = a.FilterTabelle;
    const int32_t h = a.h;
    const int32_t w = a.w;
    Melde(progress, 5);

    // The carry runs on from the last pixel of a row to the first of the next.
    int32_t uebertrag = 0;
    for (int32_t y = 1; y <= h; ++y) {
        const uint8_t* o = y > 1 ? a.Quelle(y - 1) : nullptr;
        const uint8_t* m = a.Quelle(y);
        const uint8_t* u = y < h ? a.Quelle(y + 1) : nullptr;
        uint8_t* aus = a.Ziel(y);
        const bool randzeile = y < 2 || y >= h;
        for (int32_t x = 1; x <= w; ++x) {
            const int32_t i = 4 * (x - 1);
            int32_t summeKanaele = m[i] + m[i + 1] + m[i + 2];
            if (!randzeile && x >= 2 && x < w) {
                summeKanaele = 0;
                for (int32_t c = 0; c < 3; ++c) {
                    const int32_t j = i + c;
                    const int32_t nachbarn =
                        o[j - 4] + o[j] + o[j + 4] + m[j - 4] + m[j + 4] + u[j - 4] + u[j] + u[j + 4];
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

void Filter20(FilterArbeitsbild& a, int32_t& progress, int32_t)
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
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h; ++y) {
        const std::array<int32_t, 4>& schwellen = kMatrix[static_cast<size_t>((y - 1) % 4)];
        const uint8_t* ein = a.Quelle(y);
        uint8_t* aus = a.Ziel(y);
        const int32_t w = a.w;
        for (int32_t x = 0; x < w; ++x, ein += 4, aus += 4) {
            const int32_t stufe = a.FilterTabelle[static_cast<size_t>(ein[0] + ein[1] + ein[2])];
            Setze(aus, stufe < schwellen[static_cast<size_t>(x % 4)] ? 0 : 255);
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

}  // namespace imaging::filter
