// Filters 15 and 24 to 27: each output pixel from a window of input pixels, channel by channel,
// read from `FilterQuelle` (so no result depends on pixels written in the same pass) and written
// to `FilterZiel`. Mosaic blocks, Kuwahara smoothing over a 5 × 5 window, and the 3 × 3 maximum,
// minimum and pixel-minus-minimum.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "imaging/filter/Filterfamilien.h"

namespace imaging::filter {

namespace {

uint8_t Groesster(const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i)
{
    return std::max({o[i - 4], o[i], o[i + 4], m[i - 4], m[i], m[i + 4], u[i - 4], u[i], u[i + 4]});
}

uint8_t Kleinster(const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i)
{
    return std::min({o[i - 4], o[i], o[i + 4], m[i - 4], m[i], m[i + 4], u[i - 4], u[i], u[i + 4]});
}

}  // namespace

void Filter25(FilterArbeitsbild& a, int32_t& progress, int32_t)
{
    Fenster3x3(a, progress, Groesster);
}

void Filter26(FilterArbeitsbild& a, int32_t& progress, int32_t)
{
    Fenster3x3(a, progress, Kleinster);
}

void Filter27(FilterArbeitsbild& a, int32_t& progress, int32_t)
{
    Fenster3x3(a, progress, [](const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i) {
        return static_cast<uint8_t>(m[i] - Kleinster(o, m, u, i));
    });
}

void Filter24(FilterArbeitsbild& a, int32_t& progress, int32_t)
{
    const int32_t h = a.h;
    for (int32_t y = 3; y <= h - 2; ++y) {
        const uint8_t* zeilen[5] = {a.Quelle(y - 2), a.Quelle(y - 1), a.Quelle(y), a.Quelle(y + 1), a.Quelle(y + 2)};
        uint8_t* aus = a.Ziel(y);
        const int32_t w = a.w;
        for (int32_t x = 3; x <= w - 2; ++x) {
            for (int32_t c = 0; c < 3; ++c) {
                // The 5 × 5 window of this channel; quadrant q covers rows and columns starting at
                // 0 or 2 (upper left, upper right, lower left, lower right), each holding the centre.
                int32_t v[5][5];
                const int32_t i = 4 * (x - 3) + c;
                for (int r = 0; r < 5; ++r)
                    for (int s = 0; s < 5; ++s)
                        v[r][s] = zeilen[r][i + 4 * s];
                int32_t kleinsteAbweichung = 99999;
                int32_t gewaehlt = 0;
                for (int q = 0; q < 4; ++q) {
                    const int r0 = (q / 2) * 2, s0 = (q % 2) * 2;
                    int32_t summe = 0;
                    for (int r = r0; r < r0 + 3; ++r)
                        for (int s = s0; s < s0 + 3; ++s)
                            summe += v[r][s];
                    const int32_t mittel = summe / 9;
                    int32_t abweichung = 0;
                    for (int r = r0; r < r0 + 3; ++r)
                        for (int s = s0; s < s0 + 3; ++s)
                            abweichung += std::abs(v[r][s] - mittel);
                    // Ties keep the earlier quadrant.
                    if (abweichung < kleinsteAbweichung) {
                        kleinsteAbweichung = abweichung;
                        gewaehlt = mittel;
                    }
                }
                aus[4 * (x - 1) + c] = static_cast<uint8_t>(gewaehlt);
            }
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

void Filter15(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    if (p == 0) {  // no block size: nothing to average over
        Fertig(progress);
        return;
    }
    const int32_t w = a.w;
    const int32_t h = a.h;
    const int64_t n = p;
    // Every row of a block would give the same means, so they are worked out at the block's first
    // row and kept for the others: mittel[3k + c] for the block in block column k. A negative size
    // has empty blocks, whose means stay 0 (black).
    std::vector<int32_t> mittel(n > 0 ? 3 * static_cast<size_t>((w + n - 1) / n) : 3, 0);
    for (int32_t y = 1; y <= h; ++y) {
        if (n > 0 && (y - 1) % n == 0) {
            const int64_t yEnde = std::min<int64_t>(y + n - 1, h);
            for (int64_t x0 = 1, k = 0; x0 <= w; x0 += n, ++k) {
                const int64_t xEnde = std::min<int64_t>(x0 + n - 1, w);
                int64_t summe[3] = {0, 0, 0};
                for (int64_t yy = y; yy <= yEnde; ++yy) {
                    const uint8_t* px = a.Quelle(static_cast<int32_t>(yy)) + 4 * (x0 - 1);
                    for (int64_t xx = x0; xx <= xEnde; ++xx, px += 4)
                        for (int c = 0; c < 3; ++c)
                            summe[c] += px[c];
                }
                const int64_t anzahl = (yEnde - y + 1) * (xEnde - x0 + 1);
                for (int c = 0; c < 3; ++c)
                    mittel[static_cast<size_t>(3 * k + c)] = static_cast<int32_t>(summe[c] / anzahl);
            }
        }
        uint8_t* aus = a.Ziel(y);
        for (int32_t x = 0; x < w; ++x) {
            const size_t k = n > 0 ? static_cast<size_t>(x / n) : 0;
            for (size_t c = 0; c < 3; ++c)
                aus[4 * x + static_cast<int32_t>(c)] = static_cast<uint8_t>(mittel[3 * k + c]);
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

}  // namespace imaging::filter
