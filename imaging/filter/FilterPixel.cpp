// Filters 2, 4, 12 and 14: every pixel of the picture, one at a time. Filter 2 inverts, 12 turns
// grey, 14 scales the brightness by a percentage; these read the pixel alone and run in bands of
// rows. Filter 4 scatters: each pixel takes the colour of a randomly chosen pixel nearby, in
// place, so colours can travel further than the window; its draws and copies keep the scan order
// on one thread.

#include <cstdint>

#include "imaging/filter/Filterfamilien.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace imaging::filter {

template <int S>
void Filter02(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    // The negative reports no step: nothing else can happen while it works.
    JedeZeile(
        a.h, progress,
        [&a](int32_t y) {
            uint8_t* px = a.Zeile(y);
            const int32_t w = a.w;
            for (int32_t x = 0; x < w; ++x, px += S) {
                px[0] = static_cast<uint8_t>(255 - px[0]);
                px[1] = static_cast<uint8_t>(255 - px[1]);
                px[2] = static_cast<uint8_t>(255 - px[2]);
            }
        },
        false);
    progress = 100;
}

template <int S>
void Filter12(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    a.FuelleHelligkeit();
    const auto& tabelle = a.FilterTabelle;
    JederPunkt(a, progress, [&tabelle](uint8_t* px, int32_t) {
        const auto g = static_cast<uint8_t>(tabelle[static_cast<size_t>(px[0] + px[1] + px[2])]);
        px[0] = px[1] = px[2] = g;
    });
}

template <int S>
void Filter14(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    // The factor is held in single precision: with p = −30 it lies just below 0.7, and 5 × f
    // rounds to 3, not 4. The product is clamped as a real, so no parameter can overflow.
    const auto f = static_cast<float>((static_cast<double>(p) + 100.0) / 100.0);
    for (int32_t i = 0; i <= 255; ++i) {
        const double v = platform::RundeHalbGerade(i * static_cast<double>(f));
        a.FilterTabelle[static_cast<size_t>(i)] = v > 255.0 ? 255 : (v < 0.0 ? 0 : static_cast<int32_t>(v));
    }
    const auto& tabelle = a.FilterTabelle;
    JederPunkt(a, progress, [&tabelle](uint8_t* px, int32_t) {
        px[0] = static_cast<uint8_t>(tabelle[px[0]]);
        px[1] = static_cast<uint8_t>(tabelle[px[1]]);
        px[2] = static_cast<uint8_t>(tabelle[px[2]]);
    });
}

template <int S>
void Filter04(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    const double halb = platform::RundeHalbGerade(p / 2.0);
    platform::Zufall& zufall = platform::zufall();
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h; ++y) {
        uint8_t* zeile = a.Zeile(y);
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
            const uint8_t* von = a.Zeile(y + static_cast<int32_t>(dy)) + S * (x - 1 + static_cast<int32_t>(dx));
            uint8_t* nach = zeile + S * (x - 1);
            nach[0] = von[0];
            nach[1] = von[1];
            nach[2] = von[2];
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

BRISORA_FILTER_BEIDE(Filter02);
BRISORA_FILTER_BEIDE(Filter04);
BRISORA_FILTER_BEIDE(Filter12);
BRISORA_FILTER_BEIDE(Filter14);

}  // namespace imaging::filter
