// Filters 2, 4, 12 and 14: every pixel of the picture, one at a time. Filter 2 inverts, 12 turns
// grey, 14 scales the brightness by a percentage, and 4 scatters: each pixel takes the colour of
// a randomly chosen pixel nearby, in place, so colours can travel further than the window.

#include <cstdint>

#include "imaging/filter/Filterfamilien.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace imaging::filter {

void Filter02(FilterArbeitsbild& a, int32_t& progress, int32_t)
{
    // The negative never runs the event pump: nothing else can happen while it works.
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h; ++y) {
        uint8_t* zeile = a.Ziel(y);
        const int32_t w = a.w;
        for (int32_t x = 0; x < w; ++x)
            for (int32_t c = 0; c < 3; ++c)
                zeile[4 * x + c] = static_cast<uint8_t>(255 - zeile[4 * x + c]);
        progress = Prozent(y, h);
    }
    progress = 100;
}

void Filter12(FilterArbeitsbild& a, int32_t& progress, int32_t)
{
    a.FuelleHelligkeit();
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h; ++y) {
        uint8_t* px = a.Ziel(y);
        const int32_t w = a.w;
        for (int32_t x = 0; x < w; ++x, px += 4) {
            const auto g = static_cast<uint8_t>(a.FilterTabelle[static_cast<size_t>(px[0] + px[1] + px[2])]);
            px[0] = px[1] = px[2] = g;
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

void Filter14(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    // The factor is held in single precision: with p = −30 it lies just below 0.7, and 5 × f
    // rounds to 3, not 4. The product is clamped as a real, so no parameter can overflow.
    const auto f = static_cast<float>((static_cast<double>(p) + 100.0) / 100.0);
    for (int32_t i = 0; i <= 255; ++i) {
        const double v = platform::RundeHalbGerade(i * static_cast<double>(f));
        a.FilterTabelle[static_cast<size_t>(i)] = v > 255.0 ? 255 : (v < 0.0 ? 0 : static_cast<int32_t>(v));
    }
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h; ++y) {
        const uint8_t* ein = a.Quelle(y);
        uint8_t* aus = a.Ziel(y);
        const int32_t w = a.w;
        for (int32_t x = 0; x < w; ++x)
            for (int32_t c = 0; c < 3; ++c)
                aus[4 * x + c] = static_cast<uint8_t>(a.FilterTabelle[ein[4 * x + c]]);
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

void Filter04(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    const double halb = platform::RundeHalbGerade(p / 2.0);
    platform::Zufall& zufall = platform::zufall();
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h; ++y) {
        uint8_t* zeile = a.Ziel(y);
        const int32_t w = a.w;
        for (int32_t x = 1; x <= w; ++x) {
            const float r1 = zufall.Rnd();
            const float r2 = zufall.Rnd();
            // Offsets as reals: a huge window cannot overflow the position arithmetic.
            double dx = platform::RundeHalbGerade(static_cast<double>(r1) * p - halb);
            double dy = platform::RundeHalbGerade(static_cast<double>(r2) * p - halb);
            if (x + dx < 1)
                dx = 0;
            if (x + dx > w)
                dx = 0;
            if (y + dy < 1)
                dy = 0;
            if (y + dy > h)
                dy = 0;
            const uint8_t* von = a.Ziel(y + static_cast<int32_t>(dy)) + 4 * (x - 1 + static_cast<int32_t>(dx));
            uint8_t* nach = zeile + 4 * (x - 1);
            nach[0] = von[0];
            nach[1] = von[1];
            nach[2] = von[2];
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

}  // namespace imaging::filter
