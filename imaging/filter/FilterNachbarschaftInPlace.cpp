// Filters 1, 3, 5 and 6: each inner pixel becomes a weighted sum of its 3 × 3 neighbourhood over
// the sum of the weights, in one pass over the rows in place. The neighbours above and to the left
// hold this pass's results already, so the outcome depends on the scan order (rows down, columns
// right), which must not change: these filters run on one thread. The outermost rows and columns
// keep their values.

#include <cstdint>
#include <vector>

#include "imaging/filter/Filterfamilien.h"
#include "platform/Teiler.h"

namespace imaging::filter {

namespace {

// The in-place 3 × 3 sums: every channel of every inner pixel becomes teile(vorher(C, S8', S4') +
// k × L), where C is the centre, L the left neighbour's new value and S8', S4' the sums of the
// eight and of the four orthogonal neighbours without the left one. Only the left neighbour
// changes while a row is worked (the row above is done, the rest is still the input), so
// `vorher` is worked out for the whole row first, and the left neighbour's new value is carried
// from pixel to pixel, one chain per channel.
template <int S, typename Zahl, typename Vorher, typename Teile>
void InPlace3x3(FilterArbeitsbild<S>& a, int32_t& progress, Vorher vorher, Zahl k, Teile teile)
{
    const int32_t h = a.h;
    const int32_t w = a.w;
    std::vector<Zahl> basis(a.Zeilenbytes());
    for (int32_t y = 2; y <= h - 1; ++y) {
        const uint8_t* oben = a.Zeile(y - 1);
        uint8_t* mitte = a.Zeile(y);
        const uint8_t* unten = a.Zeile(y + 1);
        Kanalbytes<S>(2, w - 1, [&](int32_t i) {
            const int32_t s4 = oben[i] + mitte[i + S] + unten[i];
            const int32_t s8 = s4 + oben[i - S] + oben[i + S] + unten[i - S] + unten[i + S];
            basis[static_cast<size_t>(i)] = vorher(mitte[i], s8, s4);
        });
        if (w >= 3) {
            int32_t blau = mitte[0], gruen = mitte[1], rot = mitte[2];
            auto schritt = [&](size_t m, int32_t& links) {
                links = teile(basis[m] + k * links);
                mitte[m] = static_cast<uint8_t>(links);
            };
            for (int32_t x = 2; x <= w - 1; ++x) {
                const auto i = static_cast<size_t>(S * (x - 1));
                schritt(i, blau);
                schritt(i + 1, gruen);
                schritt(i + 2, rot);
            }
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

// ((gewicht × C − faktor × S8) \ teiler), limited to 0 … 255.
template <int S>
void Schaerfe(FilterArbeitsbild<S>& a, int32_t& progress, int64_t gewicht, int32_t faktor, int64_t teiler)
{
    if (teiler == 0) {  // no defined result: leave the picture as it is
        Fertig(progress);
        return;
    }
    constexpr int64_t kSicher = int64_t{1} << 22;  // × 255, plus the neighbour term, fits in 32 bits
    if (gewicht > -kSicher && gewicht < kSicher && teiler > -kSicher && teiler < kSicher) {
        // The numerators stay below 2^31 in size, so the division can go by multiplication.
        const auto g = static_cast<int32_t>(gewicht);
        const platform::Teiler t(teiler);
        InPlace3x3(
            a, progress, [g, faktor](int32_t c, int32_t s8, int32_t) { return g * c - faktor * s8; }, -faktor,
            [&t](int32_t n) { return t.TeileAufByte(n); });
    } else {
        // Parameters near the ends of the 32-bit range would overflow 32-bit products.
        InPlace3x3(
            a, progress,
            [gewicht, faktor](int32_t c, int32_t s8, int32_t) { return gewicht * c - int64_t{faktor} * s8; },
            int64_t{-faktor}, [teiler](int64_t n) {
                const int64_t v = n / teiler;
                return static_cast<int32_t>(v > 255 ? 255 : (v < 0 ? 0 : v));
            });
    }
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
    InPlace3x3(
        a, progress, [](int32_t, int32_t s8, int32_t) { return s8; }, 1, [](int32_t n) { return n / 8; });
}

template <int S>
void Filter05(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    InPlace3x3(
        a, progress, [](int32_t c, int32_t, int32_t s4) { return c + s4; }, 1, [](int32_t n) { return n / 5; });
}

BRISORA_FILTER_BEIDE(Filter01);
BRISORA_FILTER_BEIDE(Filter03);
BRISORA_FILTER_BEIDE(Filter05);
BRISORA_FILTER_BEIDE(Filter06);

}  // namespace imaging::filter
