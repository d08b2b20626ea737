// Filters 21, 22 and 23: error-diffusion dithering to pure black and white (Floyd–Steinberg,
// Burkes, Stucki). Each pixel's brightness plus the error carried to it is compared with the
// picture's mean brightness; the difference to the value it got is shared out over pixels not
// yet processed, by whole-number shares worked out for every possible error before the scan. The
// parameter weighs the carried error by 10 / parameter. The carried error makes the scan order
// part of the result: the scan runs on one thread (the mean brightness is summed in bands).

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "imaging/filter/Filterfamilien.h"

namespace imaging::filter {

namespace {

// Where a share goes: `zeile` error rows below the current one, `dx` columns to the side.
struct Ziel {
    int32_t gewicht;
    int32_t zeile;
    int32_t dx;
};

struct Verfahren {
    std::vector<Ziel> ziele;  // in share order: the right-hand neighbours first, then row by row
    int32_t teiler;
    int32_t fortschrittVorher;  // progress reported before the mean pass
};

// Error rows carry two spare places on each side, so shares that would fall outside the picture
// land there and are never read: the inner loop needs no edge tests.
constexpr int32_t kRand = 2;

template <int S>
void Streue(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p, const Verfahren& v)
{
    if (p == 0) {  // the carried error would be divided by zero
        Fertig(progress);
        return;
    }
    const auto& hell = a.FilterTabelle;

    // anteil[k][e + 255] = (weight k × e) \ divisor.
    const size_t k = v.ziele.size();
    std::vector<std::array<int32_t, 511>> anteil(k);
    for (size_t j = 0; j < k; ++j)
        for (int32_t e = -255; e <= 255; ++e)
            anteil[j][static_cast<size_t>(e + 255)] = v.ziele[j].gewicht * e / v.teiler;

    const int32_t w = a.w;
    const int32_t h = a.h;
    int32_t zeilen = 1;
    for (const Ziel& z : v.ziele)
        zeilen = std::max(zeilen, z.zeile + 1);
    std::vector<std::vector<int32_t>> fehler(static_cast<size_t>(zeilen),
                                             std::vector<int32_t>(static_cast<size_t>(w + 2 * kRand), 0));
    Melde(progress, v.fortschrittVorher);

    const int64_t mittel = MittlereHelligkeit(a);
    Melde(progress, 10);

    for (int32_t y = 1; y <= h; ++y) {
        uint8_t* px = a.Zeile(y);
        for (int32_t x = 0; x < w; ++x, px += S) {
            const int32_t stelle = x + kRand;
            int32_t lum = hell[static_cast<size_t>(px[0] + px[1] + px[2])] +
                          fehler[0][static_cast<size_t>(stelle)] * 10 / p;
            lum = lum < 0 ? 0 : (lum > 255 ? 255 : lum);
            const int32_t wert = lum < mittel ? 0 : 255;
            px[0] = px[1] = px[2] = static_cast<uint8_t>(wert);
            const auto e = static_cast<size_t>(lum - wert + 255);
            for (size_t j = 0; j < k; ++j) {
                const Ziel& z = v.ziele[j];
                fehler[static_cast<size_t>(z.zeile)][static_cast<size_t>(stelle + z.dx)] += anteil[j][e];
            }
        }
        // The next picture row's errors move up; the freed row starts again at 0.
        for (size_t r = 1; r < fehler.size(); ++r)
            std::swap(fehler[r - 1], fehler[r]);
        std::fill(fehler.back().begin(), fehler.back().end(), 0);
        Melde(progress, Prozent(y, h, 90, 10));
    }
    Fertig(progress);
}

}  // namespace

template <int S>
void Filter21(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    static const Verfahren kFloydSteinberg{{{7, 0, 1}, {3, 1, -1}, {5, 1, 0}, {1, 1, 1}}, 16, 2};
    Streue(a, progress, p, kFloydSteinberg);
}

template <int S>
void Filter22(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    static const Verfahren kBurkes{
        {{8, 0, 1}, {4, 0, 2}, {2, 1, -2}, {4, 1, -1}, {8, 1, 0}, {4, 1, 1}, {2, 1, 2}}, 32, 3};
    Streue(a, progress, p, kBurkes);
}

template <int S>
void Filter23(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    static const Verfahren kStucki{{{8, 0, 1},
                                    {4, 0, 2},
                                    {2, 1, -2},
                                    {4, 1, -1},
                                    {8, 1, 0},
                                    {4, 1, 1},
                                    {2, 1, 2},
                                    {1, 2, -2},
                                    {2, 2, -1},
                                    {4, 2, 0},
                                    {2, 2, 1},
                                    {1, 2, 2}},
                                   42,
                                   3};
    Streue(a, progress, p, kStucki);
}

BRISORA_FILTER_BEIDE(Filter21);
BRISORA_FILTER_BEIDE(Filter22);
BRISORA_FILTER_BEIDE(Filter23);

}  // namespace imaging::filter
