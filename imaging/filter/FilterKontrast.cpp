// Filters 17 and 28: tone changes from statistics of the whole picture, gathered in a first pass
// before any pixel is written; both passes run in bands of rows. Filter 17 spreads every
// channel's distance from the mean brightness by a percentage and passes a channel's overflow on
// to the other two; filter 28 stretches each channel so its smallest value becomes 0 and its
// largest 255.

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>

#include "imaging/filter/Filterfamilien.h"
#include "platform/Zahlen.h"

namespace imaging::filter {

namespace {

// One step of the spreading clamp for channel `k` against the other two.
void Verteile(int64_t& k, int64_t& a, int64_t& b)
{
    int64_t d = 0;
    if (k < 0) {
        d = k / 2;
        k = 0;
    } else if (k > 255) {
        d = (k - 255) / 2;
        k = 255;
    } else {
        return;
    }
    a += d;
    b += d;
}

}  // namespace

// Brings (b, g, r) into 0 … 255: all below → 0, all above → 255, else each out-of-range channel
// (blue, then green, then red) is clamped and half its excess, truncated, goes to each other one.
// Each pass at least halves the excess, so the loop ends. 64 bits take any 32-bit inputs.
void SpreizendeKlemme(int64_t& b, int64_t& g, int64_t& r)
{
    auto imBereich = [](int64_t v) { return v >= 0 && v <= 255; };
    while (!(imBereich(b) && imBereich(g) && imBereich(r))) {
        if (b <= 0 && g <= 0 && r <= 0) {
            b = g = r = 0;
        } else if (b >= 255 && g >= 255 && r >= 255) {
            b = g = r = 255;
        } else {
            Verteile(b, g, r);
            Verteile(g, b, r);
            Verteile(r, b, g);
        }
    }
}

template <int S>
void Filter17(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    const int64_t m = MittlereHelligkeit(a);

    // The curve: entries may lie outside 0 … 255 (the clamp takes care of them); a parameter so
    // large that an entry leaves the 32-bit range saturates there instead of overflowing.
    const auto f = static_cast<float>((static_cast<double>(p) + 100.0) / 100.0);
    std::array<int64_t, 256> kurve{};
    for (int32_t i = 0; i <= 255; ++i) {
        kurve[static_cast<size_t>(i)] =
            platform::Runde32(static_cast<double>(i - m) * static_cast<double>(f) + static_cast<double>(m));
        a.FilterTabelle[static_cast<size_t>(i)] = static_cast<int32_t>(kurve[static_cast<size_t>(i)]);
    }
    Melde(progress, 5);

    JedeZeile(
        a.h, progress,
        [&a, &kurve](int32_t y) {
            uint8_t* px = a.Zeile(y);
            const int32_t w = a.w;
            for (int32_t x = 0; x < w; ++x, px += S) {
                int64_t b = kurve[px[0]], g = kurve[px[1]], r = kurve[px[2]];
                SpreizendeKlemme(b, g, r);
                px[0] = static_cast<uint8_t>(b);
                px[1] = static_cast<uint8_t>(g);
                px[2] = static_cast<uint8_t>(r);
            }
        },
        true, 95, 5);
    Fertig(progress);
}

template <int S>
void Filter28(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    std::array<int32_t, 3> kleinst{255, 255, 255};
    std::array<int32_t, 3> groesst{0, 0, 0};
    std::mutex lock;
    JedeZeile(
        a.h, progress,
        [&](int32_t y) {
            std::array<int32_t, 3> k{255, 255, 255};
            std::array<int32_t, 3> g{0, 0, 0};
            const uint8_t* px = a.Zeile(y);
            for (int32_t x = 0; x < a.w; ++x, px += S)
                for (size_t c = 0; c < 3; ++c) {
                    k[c] = std::min<int32_t>(k[c], px[c]);
                    g[c] = std::max<int32_t>(g[c], px[c]);
                }
            const std::lock_guard gesperrt(lock);
            for (size_t c = 0; c < 3; ++c) {
                kleinst[c] = std::min(kleinst[c], k[c]);
                groesst[c] = std::max(groesst[c], g[c]);
            }
        },
        true, 10);
    Melde(progress, 10);

    // One stretch table per channel. A constant channel has no stretch (0 / 0): it keeps its values.
    std::array<std::array<uint8_t, 256>, 3> streckung{};
    for (size_t c = 0; c < 3; ++c) {
        const int32_t s = kleinst[c];
        const int32_t spanne = groesst[c] - s;
        for (int32_t v = 0; v <= 255; ++v) {
            double neu = v;
            if (spanne > 0)
                neu = platform::RundeHalbGerade(static_cast<double>((v - s) * 255) / spanne);
            streckung[c][static_cast<size_t>(v)] = static_cast<uint8_t>(neu < 0 ? 0 : (neu > 255 ? 255 : neu));
        }
    }
    JedeZeile(
        a.h, progress,
        [&a, &streckung](int32_t y) {
            uint8_t* px = a.Zeile(y);
            const int32_t w = a.w;
            for (int32_t x = 0; x < w; ++x, px += S)
                for (size_t c = 0; c < 3; ++c)
                    px[c] = streckung[c][px[c]];
        },
        true, 90, 10);
    Fertig(progress);
}

BRISORA_FILTER_BEIDE(Filter17);
BRISORA_FILTER_BEIDE(Filter28);

}  // namespace imaging::filter
