// Filters 15 and 24 to 27: each output pixel from a window of input pixels, channel by channel, so
// no result depends on pixels written in the same pass, and all run in bands of rows: mosaic
// blocks, Kuwahara smoothing over a 5 × 5 window, and the 3 × 3 maximum, minimum and
// pixel-minus-minimum.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "imaging/filter/Filterfamilien.h"

namespace imaging::filter {

namespace {

template <int S>
inline uint8_t Groesster(const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i)
{
    const uint8_t a = std::max(std::max(o[i - S], o[i]), o[i + S]);
    const uint8_t b = std::max(std::max(m[i - S], m[i]), m[i + S]);
    const uint8_t c = std::max(std::max(u[i - S], u[i]), u[i + S]);
    return std::max(std::max(a, b), c);
}

template <int S>
inline uint8_t Kleinster(const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i)
{
    const uint8_t a = std::min(std::min(o[i - S], o[i]), o[i + S]);
    const uint8_t b = std::min(std::min(m[i - S], m[i]), m[i + S]);
    const uint8_t c = std::min(std::min(u[i - S], u[i]), u[i + S]);
    return std::min(std::min(a, b), c);
}

}  // namespace

template <int S>
void Filter25(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    Fenster3x3(a, progress, [](const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i) {
        return Groesster<S>(o, m, u, i);
    });
}

template <int S>
void Filter26(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    Fenster3x3(a, progress, [](const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i) {
        return Kleinster<S>(o, m, u, i);
    });
}

template <int S>
void Filter27(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    Fenster3x3(a, progress, [](const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i) {
        return static_cast<uint8_t>(m[i] - Kleinster<S>(o, m, u, i));
    });
}

template <int S>
void Filter24(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    ImFenster(a, progress, 3, a.h - 2, 2, 2, [&a](auto& band, int32_t y) {
        band.Vor(y);
        const uint8_t* zeilen[5] = {band.Eingabe(y - 2, y), band.Eingabe(y - 1, y), band.Eingabe(y, y),
                                    band.Eingabe(y + 1, y), band.Eingabe(y + 2, y)};
        uint8_t* aus = a.Zeile(y);
        const int32_t w = a.w;
        for (int32_t x = 3; x <= w - 2; ++x) {
            for (int32_t c = 0; c < 3; ++c) {
                // The 5 × 5 window of this channel; quadrant q covers rows and columns starting at
                // 0 or 2 (upper left, upper right, lower left, lower right), each holding the centre.
                int32_t v[5][5];
                const int32_t i = S * (x - 3) + c;
                for (int r = 0; r < 5; ++r)
                    for (int s = 0; s < 5; ++s)
                        v[r][s] = zeilen[r][i + S * s];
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
                aus[S * (x - 1) + c] = static_cast<uint8_t>(gewaehlt);
            }
        }
    });
}

template <int S>
void Filter15(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    if (p == 0) {  // no block size: nothing to average over
        Fertig(progress);
        return;
    }
    const int32_t w = a.w;
    const int32_t h = a.h;
    // A negative size has empty blocks, whose means stay 0: every row becomes black.
    const int64_t n = p > 0 ? p : 1;
    auto setze = [&a, w](int32_t y, const std::vector<int32_t>& mittel, int64_t breite) {
        uint8_t* aus = a.Zeile(y);
        for (int32_t x = 0; x < w; ++x) {
            const size_t k = breite > 0 ? static_cast<size_t>(x / breite) : 0;
            for (size_t c = 0; c < 3; ++c)
                aus[S * x + static_cast<int32_t>(c)] = static_cast<uint8_t>(mittel[3 * k + c]);
        }
    };
    // Bands of whole blocks: a block's means come from its own rows, before they are written. Every
    // row of a block would give the same means, so they are worked out once: mittel[3k + c] for
    // the block in block column k.
    const auto bloecke = static_cast<int32_t>((h + n - 1) / n);
    platform::Verteile(
        platform::Baender(bloecke),
        [&](const platform::Band& b) {
            std::vector<int32_t> mittel(p > 0 ? 3 * static_cast<size_t>((w + n - 1) / n) : 3, 0);
            for (int32_t j = b.von; j < b.bis; ++j) {
                const auto y0 = static_cast<int32_t>(j * n + 1);
                const auto yEnde = static_cast<int32_t>(std::min<int64_t>(y0 + n - 1, h));
                if (p > 0)
                    for (int64_t x0 = 1, k = 0; x0 <= w; x0 += n, ++k) {
                        const int64_t xEnde = std::min<int64_t>(x0 + n - 1, w);
                        int64_t summe[3] = {0, 0, 0};
                        for (int32_t yy = y0; yy <= yEnde; ++yy) {
                            const uint8_t* px = a.Zeile(yy) + S * (x0 - 1);
                            for (int64_t xx = x0; xx <= xEnde; ++xx, px += S)
                                for (int c = 0; c < 3; ++c)
                                    summe[c] += px[c];
                        }
                        const int64_t anzahl = (yEnde - y0 + 1) * (xEnde - x0 + 1);
                        for (int c = 0; c < 3; ++c)
                            mittel[static_cast<size_t>(3 * k + c)] = static_cast<int32_t>(summe[c] / anzahl);
                    }
                for (int32_t y = y0; y <= yEnde; ++y)
                    setze(y, mittel, p > 0 ? n : 0);
            }
        },
        [&](const platform::Band& b) {
            const auto bis = static_cast<int32_t>(std::min<int64_t>(b.bis * n, h));
            for (auto y = static_cast<int32_t>(b.von * n + 1); y <= bis; ++y)
                Melde(progress, Prozent(y, h));
        });
    Fertig(progress);
}

BRISORA_FILTER_BEIDE(Filter15);
BRISORA_FILTER_BEIDE(Filter24);
BRISORA_FILTER_BEIDE(Filter25);
BRISORA_FILTER_BEIDE(Filter26);
BRISORA_FILTER_BEIDE(Filter27);

}  // namespace imaging::filter
