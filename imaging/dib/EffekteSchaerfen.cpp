// Sharpening along the rows, sharpening with a 3 × 3 kernel and softening with a five-point mean.
// All three work in place: a pixel reads neighbours this run has already changed (the left one,
// and for the kernels the row below in memory order). The kernels therefore keep their order on
// one thread; the sharpening along the rows only reads its own row, so the rows run in bands.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// Runs the kernel `neu(p, stride)` over pixel columns 2 … W − 2 of rows 2 … H − 2, bottom row
// first, left to right, with progress and a yield after each row.
template <class Fn>
void innenKern(const dib::Pixelsicht& bild, int32_t& pProgress, Fn neu)
{
    const int32_t W = bild.breite, H = bild.hoehe;
    const std::ptrdiff_t s = static_cast<std::ptrdiff_t>(bild.stride);
    for (int32_t y = 2; y <= H - 2; ++y) {
        uint8_t* zeile = bild.Zeile(y);
        for (int32_t k = 2; k <= W - 2; ++k)
            neu(zeile + 3 * k, s);
        dib::Melde(pProgress, dib::Anteil(y, H));
    }
    dib::Melde(pProgress, 100);
}

// Sum of one channel over the eight neighbours of the byte at p.
inline int nachbarSumme(const uint8_t* p, std::ptrdiff_t s)
{
    return p[-3] + p[3] + p[-s - 3] + p[-s] + p[-s + 3] + p[s - 3] + p[s] + p[s + 3];
}

template <class Zahl>
void schaerfe(const dib::Pixelsicht& bild, int32_t& pProgress, Zahl C, Zahl D)
{
    innenKern(bild, pProgress, [C, D](uint8_t* p, std::ptrdiff_t s) {
        Zahl neu[3];
        for (int c = 0; c < 3; ++c)
            neu[c] = (p[c] * C - 2 * Zahl{nachbarSumme(p + c, s)}) / D;
        for (int c = 0; c < 3; ++c)
            p[c] = dib::Byte(neu[c]);
    });
}

}  // namespace

void cDIBSection::effectSchaerfenBits(int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    // neu[v × 256 + u] = v + 0.5 × (v − u), rounded and limited.
    std::vector<uint8_t> neu(256 * 256);
    for (int v = 0; v < 256; ++v)
        for (int u = 0; u < 256; ++u)
            neu[static_cast<size_t>(v) * 256 + static_cast<size_t>(u)] =
                dib::Byte(static_cast<int64_t>(platform::RundeHalbGerade(v + 0.5 * (v - u))));

    const int32_t H = bild.hoehe, L = 3 * bild.breite - 3, letzte = L - 3;
    // Each byte reads its left neighbour in the same row only, so a band of byte columns can run
    // row by row, rows in bands, and give the column-by-column result; the columns' progress
    // follows each band of columns.
    constexpr int32_t kBand = 768;
    for (int32_t x0 = 3; x0 <= letzte; x0 += kBand) {
        const int32_t x1 = std::min(letzte + 1, x0 + kBand);
        dib::JedeZeile(H, [&](int32_t y) {
            uint8_t* p = bild.Zeile(y);
            for (int32_t x = x0; x < x1; ++x)
                p[x] = neu[static_cast<size_t>(p[x]) * 256 + p[x - 3]];
        });
        for (int32_t x = x0; x < x1; ++x)
            dib::Melde(pProgress, dib::Anteil(x, L));
    }
    dib::Melde(pProgress, 100);
}

void cDIBSection::effectSchaerfen2(int32_t& pProgress, int32_t Factor)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    const int64_t C = int64_t{Factor} + 24, D = int64_t{Factor} + 8;
    // Factor −8 leaves no divisor: nothing changes.
    if (bild.Leer() || D == 0) {
        dib::Melde(pProgress, 100);
        return;
    }
    // 32-bit arithmetic while 255 × C and the neighbour sums fit in it; the result is the same.
    if (C > -8000000 && C < 8000000)
        schaerfe<int32_t>(bild, pProgress, static_cast<int32_t>(C), static_cast<int32_t>(D));
    else
        schaerfe<int64_t>(bild, pProgress, C, D);
}

void cDIBSection::effectWeichzeichnen(int32_t& pProgress, int32_t /*Factor*/)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    innenKern(bild, pProgress, [](uint8_t* p, std::ptrdiff_t s) {
        int neu[3];
        for (int c = 0; c < 3; ++c)
            neu[c] = (p[c] + p[c - 3] + p[c + 3] + p[c - s] + p[c + s]) / 5;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint8_t>(neu[c]);
    });
}

}  // namespace imaging
