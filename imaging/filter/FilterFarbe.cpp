// Filters 16, 29, 30 and 31: each output pixel from the same input pixel alone (channels blue,
// green, red, in place): channel exchange, random noise, saturation and gamma. Filter 29 draws its
// numbers in scan order from the shared generator and so runs on one thread; the others run in
// bands of rows.

#include <array>
#include <cmath>
#include <cstdint>

#include "imaging/filter/Filterfamilien.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace imaging::filter {

namespace {

uint8_t Begrenzt(double v)
{
    return static_cast<uint8_t>(v > 255.0 ? 255 : (v < 0.0 ? 0 : static_cast<int32_t>(v)));
}

}  // namespace

template <int S>
void Filter16(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    // For each way: which input channel (0 blue, 1 green, 2 red) the new blue, green, red take.
    static constexpr std::array<std::array<int, 3>, 5> kWege = {{
        {1, 2, 0},  // 1: G R B
        {2, 0, 1},  // 2: R B G
        {1, 0, 2},  // 3: G B R
        {2, 1, 0},  // 4: R G B
        {0, 2, 1},  // 5: B R G
    }};
    if (p < 1 || p > 5) {
        // Another way writes nothing, but the rows are still run through and reported.
        JederPunkt(a, progress, [](uint8_t*, int32_t) {});
        return;
    }
    const std::array<int, 3> weg = kWege[static_cast<size_t>(p - 1)];
    JederPunkt(a, progress, [&weg](uint8_t* px, int32_t) {
        const uint8_t b = px[weg[0]], g = px[weg[1]], r = px[weg[2]];
        px[0] = b;
        px[1] = g;
        px[2] = r;
    });
}

template <int S>
void Filter29(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    // Three draws a pixel, blue first; the span is worked out as a real so no p overflows.
    const double spanne = 2.0 * p + 1.0;
    platform::Zufall& zufall = platform::zufall();
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h; ++y) {
        uint8_t* px = a.Zeile(y);
        const int32_t w = a.w;
        for (int32_t x = 0; x < w; ++x, px += S)
            for (int c = 0; c < 3; ++c) {
                const double r = zufall.Rnd();
                px[c] = Begrenzt(platform::RundeHalbGerade(spanne * r - p + px[c]));
            }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

template <int S>
void Filter30(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    a.FuelleHelligkeit();
    const auto f = static_cast<float>(p / 100.0);
    const auto& tabelle = a.FilterTabelle;
    JederPunkt(a, progress, [f, &tabelle](uint8_t* px, int32_t) {
        const int32_t grau = tabelle[static_cast<size_t>(px[0] + px[1] + px[2])];
        for (int c = 0; c < 3; ++c) {
            const int32_t v = px[c];
            px[c] = Begrenzt(platform::RundeHalbGerade((v - grau) * static_cast<double>(f) + v));
        }
    });
}

template <int S>
void Filter31(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    const auto g = static_cast<float>(p / 100.0);
    if (!(g > 0.0f)) {  // an exponent of 1 / 0 or below 0 has no defined result
        Fertig(progress);
        return;
    }
    // The curve depends on the byte value alone, so it is worked out once per value.
    const double exponent = 1.0 / static_cast<double>(g);
    std::array<uint8_t, 256> kurve{};
    for (int v = 0; v <= 255; ++v)
        kurve[static_cast<size_t>(v)] = Begrenzt(platform::RundeHalbGerade(std::pow(v / 255.0, exponent) * 255.0));
    JederPunkt(a, progress, [&kurve](uint8_t* px, int32_t) {
        px[0] = kurve[px[0]];
        px[1] = kurve[px[1]];
        px[2] = kurve[px[2]];
    });
}

BRISORA_FILTER_BEIDE(Filter16);
BRISORA_FILTER_BEIDE(Filter29);
BRISORA_FILTER_BEIDE(Filter30);
BRISORA_FILTER_BEIDE(Filter31);

}  // namespace imaging::filter
