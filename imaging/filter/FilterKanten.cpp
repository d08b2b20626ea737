// Filters 7 to 11 and 13: differences between neighbouring pixels become the picture. Filters 7,
// 9, 11 and 13 read the input around the pixel and skip the outermost rows and columns; filters 8
// and 10 read the pixel and its lower-right neighbour, both still unreplaced, and skip only the
// last row and column. Five of them add the channel's part of a colour parameter, so flat areas
// take that colour. All read input values only, so they run in bands of rows.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "imaging/filter/Filterfamilien.h"
#include "imaging/filter/mFilterG.h"

namespace imaging::filter {

namespace {

// The offset per channel (blue, green, red) from a colour parameter.
std::array<int32_t, 3> Farbanteile(int32_t p)
{
    int32_t rot = 0, gruen = 0, blau = 0;
    ZerlegeFarbeLong(p, rot, gruen, blau);
    return {blau, gruen, rot};
}

uint8_t Begrenzt(int32_t v)
{
    return static_cast<uint8_t>(v > 255 ? 255 : (v < 0 ? 0 : v));
}

// Neighbours of one channel around the centre, from the unchanged input.
struct Fenster {
    int32_t tl, t, tr, l, c, r, bl, b, br;
};

// The offset of every byte of a row: the channel's part of the colour parameter.
template <int S>
std::vector<int32_t> Farbmuster(int32_t w, int32_t p)
{
    const std::array<int32_t, 3> k = Farbanteile(p);
    std::vector<int32_t> muster(static_cast<size_t>(S) * static_cast<size_t>(w), 0);
    for (size_t i = 0; i < muster.size(); ++i)
        if (i % S < 3)
            muster[i] = k[i % S];
    return muster;
}

// Runs `wert(fenster, i)` for every channel byte i of every inner pixel from its input 3 × 3
// window, in bands.
template <int S, typename Wert>
void AusEingabe3x3(const FilterArbeitsbild<S>& a, int32_t& progress, Wert wert)
{
    Fenster3x3(a, progress, [&wert](const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i) {
        const Fenster f{o[i - S], o[i], o[i + S], m[i - S], m[i], m[i + S], u[i - S], u[i], u[i + S]};
        return Begrenzt(wert(f, i));
    });
}

// Filters 8 and 10: |vorzeichen × (C − BR) + k|, capped at 255, over x, y = 1 … w − 1, h − 1. The
// pixel itself is still the input when it is read; its lower-right neighbour comes from the input.
template <int S>
void Diagonal(const FilterArbeitsbild<S>& a, int32_t& progress, int32_t p, int32_t vorzeichen)
{
    const std::array<int32_t, 3> k = Farbanteile(p);
    ImFenster(a, progress, 1, a.h - 1, 0, 1, [&](auto& band, int32_t y) {
        uint8_t* zeile = a.Zeile(y);
        const uint8_t* unten = band.Eingabe(y + 1, y);
        const int32_t w = a.w;
        for (int32_t x = 1; x <= w - 1; ++x) {
            for (int32_t c = 0; c < 3; ++c) {
                const int32_t i = S * (x - 1) + c;
                const int32_t v = std::abs(vorzeichen * (zeile[i] - unten[i + S]) + k[static_cast<size_t>(c)]);
                zeile[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
        }
    });
}

}  // namespace

template <int S>
void Filter07(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    const std::vector<int32_t> k = Farbmuster<S>(a.w, p);
    AusEingabe3x3(a, progress, [&k](const Fenster& f, int32_t i) {
        return 8 * f.c - (f.tl + f.t + f.tr + f.l + f.r + f.bl + f.b + f.br) + k[static_cast<size_t>(i)];
    });
}

template <int S>
void Filter09(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    const std::vector<int32_t> k = Farbmuster<S>(a.w, p);
    AusEingabe3x3(a, progress, [&k](const Fenster& f, int32_t i) {
        return (f.tl + f.l + f.bl) - (f.tr + f.r + f.br) + k[static_cast<size_t>(i)];
    });
}

template <int S>
void Filter11(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    const std::vector<int32_t> k = Farbmuster<S>(a.w, p);
    AusEingabe3x3(a, progress, [&k](const Fenster& f, int32_t i) {
        return (f.tr + f.r + f.br) - (f.tl + f.l + f.bl) + k[static_cast<size_t>(i)];
    });
}

template <int S>
void Filter13(FilterArbeitsbild<S>& a, int32_t& progress, int32_t)
{
    AusEingabe3x3(a, progress, [](const Fenster& f, int32_t) {
        return (2 * f.tl + f.t + f.l + f.c - f.r - f.b - 2 * f.br) / 2 + 50;
    });
}

template <int S>
void Filter08(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    Diagonal(a, progress, p, 1);
}

template <int S>
void Filter10(FilterArbeitsbild<S>& a, int32_t& progress, int32_t p)
{
    Diagonal(a, progress, p, -1);
}

BRISORA_FILTER_BEIDE(Filter07);
BRISORA_FILTER_BEIDE(Filter08);
BRISORA_FILTER_BEIDE(Filter09);
BRISORA_FILTER_BEIDE(Filter10);
BRISORA_FILTER_BEIDE(Filter11);
BRISORA_FILTER_BEIDE(Filter13);

}  // namespace imaging::filter
