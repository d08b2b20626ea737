// Filters 1, 3, 5 and 6: each inner pixel becomes a weighted sum of its 3 × 3 neighbourhood over
// the sum of the weights, in one pass over the rows in place. The neighbours above and to the left
// hold this pass's results already, so the outcome depends on the scan order (rows down, columns
// right), which must not change: these filters run on one thread. The outermost rows and columns
// keep their values.

#include <cstdint>

#include "imaging/filter/Filterfamilien.h"

namespace imaging::filter {

namespace {

// Runs `wert(C, S8, S4)` for every channel of every inner pixel, in place; C is the centre, S8 the
// sum of its eight neighbours, S4 the sum of the four orthogonal ones.
template <int S, typename Wert>
void InPlace3x3(FilterArbeitsbild<S>& a, int32_t& progress, Wert wert)
{
    const int32_t h = a.h;
    for (int32_t y = 2; y <= h - 1; ++y) {
        const uint8_t* oben = a.Zeile(y - 1);
        uint8_t* mitte = a.Zeile(y);
        const uint8_t* unten = a.Zeile(y + 1);
        const int32_t w = a.w;
        for (int32_t x = 2; x <= w - 1; ++x) {
            const int32_t i = S * (x - 1);
            for (int32_t c = 0; c < 3; ++c) {
                const int32_t l = i - S + c, m = i + c, r = i + S + c;
                const int32_t s4 = oben[m] + mitte[l] + mitte[r] + unten[m];
                const int32_t s8 = s4 + oben[l] + oben[r] + unten[l] + unten[r];
                mitte[m] = static_cast<uint8_t>(wert(mitte[m], s8, s4));
            }
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

// ((gewicht × C − faktor × S8) \ teiler), clamped to 0 … 255. Parameters near the ends of the
// 32-bit range would overflow 32-bit products, so those run in 64 bits.
template <typename Zahl, int S>
void Schaerfe(FilterArbeitsbild<S>& a, int32_t& progress, int64_t gewicht, int32_t faktor, int64_t teiler)
{
    const auto g = static_cast<Zahl>(gewicht);
    const auto t = static_cast<Zahl>(teiler);
    InPlace3x3(a, progress, [g, t, faktor](int32_t c, int32_t s8, int32_t) {
        const Zahl v = (g * c - faktor * s8) / t;
        return v > 255 ? 255 : (v < 0 ? 0 : static_cast<int32_t>(v));
    });
}

template <int S>
void Schaerfe(FilterArbeitsbild<S>& a, int32_t& progress, int64_t gewicht, int32_t faktor, int64_t teiler)
{
    if (teiler == 0) {  // no defined result: leave the picture as it is
        Fertig(progress);
        return;
    }
    constexpr int64_t kSicher = int64_t{1} << 22;  // × 255, plus the neighbour term, fits in 32 bits
    if (gewicht > -kSicher && gewicht < kSicher && teiler > -kSicher && teiler < kSicher)
        Schaerfe<int32_t, S>(a, progress, gewicht, faktor, teiler);
    else
        Schaerfe<int64_t, S>(a, progress, gewicht, faktor, teiler);
}

}  // namespace

template <int S>
void Filter01(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    Schaerfe(a, progress, int64_t{p} + 24, 2, int64_t{p} + 8);
}

template <int S>
void Filter06(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    Schaerfe(a, progress, int64_t{p} + 9, 1, int64_t{p} + 1);
}

template <int S>
void Filter03(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    InPlace3x3(a, progress, [](int32_t, int32_t s8, int32_t) { return s8 / 8; });
}

template <int S>
void Filter05(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    InPlace3x3(a, progress, [](int32_t c, int32_t, int32_t s4) { return (c + s4) / 5; });
}

BRISORA_FILTER_BEIDE(Filter01);
BRISORA_FILTER_BEIDE(Filter03);
BRISORA_FILTER_BEIDE(Filter05);
BRISORA_FILTER_BEIDE(Filter06);

}  // namespace imaging::filter
