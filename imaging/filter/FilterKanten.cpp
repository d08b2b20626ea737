// Filters 7 to 11 and 13: differences between neighbouring pixels become the picture. Filters 7,
// 9, 11 and 13 read the unchanged input and skip the outermost rows and columns; filters 8 and 10
// read the working image at the pixel and its lower-right neighbour, both still unreplaced, and
// skip only the last row and column. Five of them add the channel's part of a colour parameter,
// so flat areas take that colour.

#include <array>
#include <cstdint>
#include <cstdlib>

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

// Runs `wert(fenster, channel)` for every inner pixel, reading `FilterQuelle`, writing `FilterZiel`.
template <typename Wert>
void AusQuelle3x3(FilterArbeitsbild& a, int32_t& progress, Wert wert)
{
    Fenster3x3(a, progress, [&wert](const uint8_t* o, const uint8_t* m, const uint8_t* u, int32_t i) {
        const Fenster f{o[i - 4], o[i], o[i + 4], m[i - 4], m[i], m[i + 4], u[i - 4], u[i], u[i + 4]};
        return Begrenzt(wert(f, i & 3));
    });
}

// Filters 8 and 10: |vorzeichen × (C − BR) + k|, capped at 255, over x, y = 1 … w − 1, h − 1.
void Diagonal(FilterArbeitsbild& a, int32_t& progress, int32_t p, int32_t vorzeichen)
{
    const std::array<int32_t, 3> k = Farbanteile(p);
    const int32_t h = a.h;
    for (int32_t y = 1; y <= h - 1; ++y) {
        uint8_t* zeile = a.Ziel(y);
        const uint8_t* unten = a.Ziel(y + 1);
        const int32_t w = a.w;
        for (int32_t x = 1; x <= w - 1; ++x) {
            for (int32_t c = 0; c < 3; ++c) {
                const int32_t i = 4 * (x - 1) + c;
                const int32_t v = std::abs(vorzeichen * (zeile[i] - unten[i + 4]) + k[static_cast<size_t>(c)]);
                zeile[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
        }
        Melde(progress, Prozent(y, h));
    }
    Fertig(progress);
}

}  // namespace

void Filter07(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    const std::array<int32_t, 3> k = Farbanteile(p);
    AusQuelle3x3(a, progress, [&k](const Fenster& f, int32_t c) {
        return 8 * f.c - (f.tl + f.t + f.tr + f.l + f.r + f.bl + f.b + f.br) + k[static_cast<size_t>(c)];
    });
}

void Filter09(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    const std::array<int32_t, 3> k = Farbanteile(p);
    AusQuelle3x3(a, progress, [&k](const Fenster& f, int32_t c) {
        return (f.tl + f.l + f.bl) - (f.tr + f.r + f.br) + k[static_cast<size_t>(c)];
    });
}

void Filter11(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    const std::array<int32_t, 3> k = Farbanteile(p);
    AusQuelle3x3(a, progress, [&k](const Fenster& f, int32_t c) {
        return (f.tr + f.r + f.br) - (f.tl + f.l + f.bl) + k[static_cast<size_t>(c)];
    });
}

void Filter13(FilterArbeitsbild& a, int32_t& progress, int32_t)
{
    AusQuelle3x3(a, progress, [](const Fenster& f, int32_t) {
        return (2 * f.tl + f.t + f.l + f.c - f.r - f.b - 2 * f.br) / 2 + 50;
    });
}

void Filter08(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    Diagonal(a, progress, p, 1);
}

void Filter10(FilterArbeitsbild& a, int32_t& progress, int32_t p)
{
    Diagonal(a, progress, p, -1);
}

}  // namespace imaging::filter
