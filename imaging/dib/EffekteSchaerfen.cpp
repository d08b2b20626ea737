// Sharpening along the rows, sharpening with a 3 × 3 kernel and softening with a five-point mean.
// All three work in place: a pixel reads neighbours this run has already changed (the left one,
// and for the kernels the row below in memory order). The kernels therefore keep their order on
// one thread; the sharpening along the rows only reads its own row, so the rows run in bands.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Teiler.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// Runs an in-place kernel over pixel columns 2 … W − 2 of rows 2 … H − 2, bottom row first, left
// to right, with progress and a yield after each row: each channel becomes teile(vorher(p, s) +
// k × L), p pointing at the byte, s being the stride and L the new value of the same channel of
// the left neighbour. Only that neighbour changes while a row is worked (the row below in memory
// is done, the rest is still the input), so `vorher` is worked out for the whole row first and the
// left neighbour's value is carried from pixel to pixel, one chain per channel.
template <class Zahl, class Vorher, class Teile>
void innenKern(const dib::Pixelsicht& bild, int32_t& pProgress, Vorher vorher, Zahl k, Teile teile)
{
    const int32_t W = bild.breite, H = bild.hoehe;
    const std::ptrdiff_t s = static_cast<std::ptrdiff_t>(bild.stride);
    std::vector<Zahl> basis(bild.Bildbytes());
    for (int32_t y = 2; y <= H - 2; ++y) {
        uint8_t* zeile = bild.Zeile(y);
        for (int32_t i = 6; i < 3 * (W - 1); ++i)
            basis[static_cast<size_t>(i)] = vorher(zeile + i, s);
        if (W >= 4) {
            int32_t blau = zeile[3], gruen = zeile[4], rot = zeile[5];
            auto schritt = [&](size_t i, int32_t& links) {
                links = teile(basis[i] + k * links);
                zeile[i] = static_cast<uint8_t>(links);
            };
            for (int32_t x = 2; x <= W - 2; ++x) {
                const auto i = static_cast<size_t>(3 * x);
                schritt(i, blau);
                schritt(i + 1, gruen);
                schritt(i + 2, rot);
            }
        }
        dib::Melde(pProgress, dib::Anteil(y, H));
    }
    dib::Melde(pProgress, 100);
}

// Sum of one channel over the eight neighbours of the byte at p, without the left one.
inline int ohneLinks(const uint8_t* p, std::ptrdiff_t s)
{
    return p[3] + p[-s - 3] + p[-s] + p[-s + 3] + p[s - 3] + p[s] + p[s + 3];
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
    // Each byte reads its left neighbour in the same row only, so the rows can run one by one, in
    // bands, and give the column-by-column result. The columns' progress values follow, in order,
    // once the rows are done.
    dib::JedeZeile(H, [&](int32_t y) {
        uint8_t* p = bild.Zeile(y);
        for (int32_t x = 3; x <= letzte; ++x)
            p[x] = neu[static_cast<size_t>(p[x]) * 256 + p[x - 3]];
    });
    for (int32_t x = 3; x <= letzte; ++x)
        dib::Melde(pProgress, dib::Anteil(x, L));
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
    // While 255 × C fits in 32 bits the division goes by multiplication; the result is the same.
    if (C > -8000000 && C < 8000000) {
        const auto c32 = static_cast<int32_t>(C);
        const platform::Teiler teiler(D);
        innenKern(
            bild, pProgress, [c32](const uint8_t* p, std::ptrdiff_t s) { return p[0] * c32 - 2 * ohneLinks(p, s); },
            int32_t{-2}, [&teiler](int32_t n) { return teiler.TeileAufByte(n); });
    } else {
        innenKern(
            bild, pProgress, [C](const uint8_t* p, std::ptrdiff_t s) { return p[0] * C - 2 * int64_t{ohneLinks(p, s)}; },
            int64_t{-2}, [D](int64_t n) { return static_cast<int32_t>(dib::Byte(n / D)); });
    }
}

void cDIBSection::effectWeichzeichnen(int32_t& pProgress, int32_t /*Factor*/)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    innenKern(
        bild, pProgress, [](const uint8_t* p, std::ptrdiff_t s) { return p[0] + p[3] + p[-s] + p[s]; }, int32_t{1},
        [](int32_t n) { return n / 5; });
}

}  // namespace imaging
