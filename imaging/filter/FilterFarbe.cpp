// Filters 16, 29, 30 and 31: each output pixel from the same input pixel alone (read from
// `FilterQuelle`, written to `FilterZiel`, channels blue, green, red): channel exchange, random
// noise, saturation and gamma.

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

void Filter16(FilterArbeitsbild& a, int32_t& progress, int32_t p)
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
        JederPunkt(a, progress, [](const uint8_t*, uint8_t*) {});
        return;
    }
    const std::array<int, 3> weg = kWege[static_cast<size_t>(p - 1)];
    JederPunkt(a, progress, [&weg](const uint8_t* ein, uint8_t* aus) {
        const uint8_t b = ein[weg[0]], g = ein[weg[1]], r = ein[weg[2]];
        aus[0] = b;
        aus[1] = g;
        aus[2] = r;
    });
}

void Filter29(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    // Three draws a pixel, blue first; the span is worked out as a real so no p overflows.
    const double spanne = 2.0 * p + 1.0;
    platform::Zufall& zufall = platform::zufall();
    JederPunkt(a, progress, [&](const uint8_t* ein, uint8_t* aus) {
        for (int c = 0; c < 3; ++c) {
            const double r = zufall.Rnd();
            aus[c] = Begrenzt(platform::RundeHalbGerade(spanne * r - p + ein[c]));
        }
    });
}

void Filter30(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    a.FuelleHelligkeit();
    const auto f = static_cast<float>(p / 100.0);
    const auto& tabelle = a.FilterTabelle;
    JederPunkt(a, progress, [f, &tabelle](const uint8_t* ein, uint8_t* aus) {
        const int32_t grau = tabelle[static_cast<size_t>(ein[0] + ein[1] + ein[2])];
        for (int c = 0; c < 3; ++c) {
            const int32_t v = ein[c];
            aus[c] = Begrenzt(platform::RundeHalbGerade((v - grau) * static_cast<double>(f) + v));
        }
    });
}

void Filter31(FilterArbeitsbild& a, int32_t& progress, int32_t p)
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
    JederPunkt(a, progress, [&kurve](const uint8_t* ein, uint8_t* aus) {
        aus[0] = kurve[ein[0]];
        aus[1] = kurve[ein[1]];
        aus[2] = kurve[ein[2]];
    });
}

}  // namespace imaging::filter
