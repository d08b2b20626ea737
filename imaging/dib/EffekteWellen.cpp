// Wave and ripple displacement: whole rows (and pixel columns) are moved by sine curves. The row
// and byte tables are built first, then every byte is copied from a copy of the picture.

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

int32_t begrenze(int32_t v, int32_t hoechstens)
{
    if (v > hoechstens)
        v = hoechstens;
    return v < 0 ? 0 : v;
}

// Copies every row y of the picture from row quellZeile[y] of a copy taken first; `spalten`
// (byte offsets per byte of a row) moves bytes within the row, or is empty for whole rows. Both
// the copy and the rows run in bands.
void verschiebe(const dib::Pixelsicht& bild, const std::vector<int32_t>& quellZeile,
                const std::vector<int32_t>& spalten)
{
    const std::unique_ptr<uint8_t[]> kopie(new uint8_t[bild.stride * static_cast<size_t>(bild.hoehe)]);
    dib::JedeZeile(bild.hoehe, [&](int32_t y) {
        std::memcpy(kopie.get() + static_cast<size_t>(y) * bild.stride, bild.Zeile(y), bild.stride);
    });
    const size_t n = bild.Bildbytes();
    dib::JedeZeile(bild.hoehe, [&](int32_t y) {
        const uint8_t* q = kopie.get() + static_cast<size_t>(quellZeile[static_cast<size_t>(y)]) * bild.stride;
        uint8_t* z = bild.Zeile(y);
        if (spalten.empty())
            std::memcpy(z, q, n);
        else
            for (size_t i = 0; i < n; ++i)
                z[i] = q[spalten[i]];
    });
}

}  // namespace

void cDIBSection::effectWaves(int32_t RipWertH, int32_t /*prozwert*/, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (!bild.Leer()) {
        const int32_t H = bild.hoehe;
        const double phi = RipWertH * 6.28318530718 / 12;
        const double h14 = H / 14.0;
        std::vector<int32_t> Q(static_cast<size_t>(H));
        for (int32_t i = 0; i < H; ++i) {
            const double s = std::sin((h14 * (H - i)) / (i + 1) + phi);
            const double q = platform::Int(h14 * (i + 28) * s / H) + i;
            Q[static_cast<size_t>(H - 1 - i)] = begrenze(static_cast<int32_t>(q), H - 1);
        }
        verschiebe(bild, Q, {});
    }
    pProgress = 100;
}

void cDIBSection::effectRippleBits(int32_t RipWertH, int32_t RipWertV, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (!bild.Leer()) {
        const int32_t H = bild.hoehe, L = 3 * bild.breite - 3;
        std::vector<int32_t> Q(static_cast<size_t>(H));
        for (int32_t i = 0; i < H; ++i)
            Q[static_cast<size_t>(i)] =
                begrenze(platform::Runde32(RipWertH * std::sin(i / 10.0) + i), H - 1);
        std::vector<int32_t> C(bild.Bildbytes());
        for (int32_t j = 0; j <= L; j += 3) {
            const int64_t c = j + 3 * int64_t{platform::Runde32(std::sin(j / 3.0 / 10.0) * RipWertV)};
            const int32_t cj = static_cast<int32_t>(c > L ? L : (c < 0 ? 0 : c));
            C[static_cast<size_t>(j)] = cj;
            C[static_cast<size_t>(j) + 1] = cj + 1;
            C[static_cast<size_t>(j) + 2] = cj + 2;
        }
        verschiebe(bild, Q, C);
    }
    pProgress = 100;
}

}  // namespace imaging
