// Tint, the 3D relief and the intensity measure.

#include <algorithm>
#include <array>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// Floor division by 100 with the remainder in [0, 100).
struct Hundertstel {
    int64_t ganz = 0;
    int32_t rest = 0;
};

Hundertstel hundertstel(int64_t n)
{
    int64_t q = n / 100, r = n % 100;
    if (r < 0) {
        --q;
        r += 100;
    }
    return {q, static_cast<int32_t>(r)};
}

// nearest(a + h / 100) for whole a: h / 100 is at least 0.01 away from a half unless the
// remainder is 50, where the half goes to the even neighbour.
uint8_t mitHundertstel(int64_t a, const Hundertstel& h)
{
    int64_t v = a + h.ganz;
    if (h.rest > 50 || (h.rest == 50 && (v & 1)))
        ++v;
    return dib::Byte(v);
}

}  // namespace

double cDIBSection::GetIntensity(uint8_t R, uint8_t G, uint8_t B) const
{
    return (G * 0.59 + R * 0.3) + B * 0.11;
}

void cDIBSection::effectEinfaerben(int32_t& pProgress, int32_t Rot, int32_t Gruen, int32_t Blau,
                                   int32_t Helligkeit, int32_t Farberhaltung)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    const int64_t M = static_cast<int64_t>(platform::RundeHalbGerade((int64_t{Rot} + Gruen + Blau) / 3.0));
    const double grauAnteil = (Farberhaltung - 100.0) / -100.0;
    std::array<int64_t, 766> Q{};
    for (int s = 0; s < 766; ++s)
        Q[static_cast<size_t>(s)] = static_cast<int64_t>(platform::RundeHalbGerade((s / 3.0) * grauAnteil));
    // (v × Farberhaltung) / 100 for every byte value.
    std::array<Hundertstel, 256> eigen{};
    for (int v = 0; v < 256; ++v)
        eigen[static_cast<size_t>(v)] = hundertstel(int64_t{v} * Farberhaltung);
    const int64_t basis[3] = {int64_t{Blau} + Helligkeit - M, int64_t{Gruen} + Helligkeit - M,
                              int64_t{Rot} + Helligkeit - M};

    dib::JedeZeile(
        bild.hoehe,
        [&](int32_t y) {
            uint8_t* p = bild.Zeile(y);
            for (int32_t k = 0; k < bild.breite; ++k, p += 3) {
                const int64_t q = Q[static_cast<size_t>(p[0] + p[1] + p[2])];
                for (int c = 0; c < 3; ++c)
                    p[c] = mitHundertstel(q + basis[c], eigen[p[c]]);
            }
        },
        [&](int32_t y) { dib::Melde(pProgress, dib::Anteil(y, bild.hoehe)); });
    dib::Melde(pProgress, 100);
}

void cDIBSection::effect3D(int32_t& pProgress, int32_t Intensitaet)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    const int32_t W = bild.breite, H = bild.hoehe;
    // An intensity of 0 would divide by zero; it counts as 1.
    const double F = (W / 300.0) / (Intensitaet == 0 ? 1 : Intensitaet);
    std::array<double, 766> laenge{};
    for (int s = 0; s < 766; ++s)
        laenge[static_cast<size_t>(s)] = s * F;

    // Row by row from the bottom, each pixel paints its colour down to row T; a higher row paints
    // over a lower one. So a pixel of rows 1 … H − 2 ends with the original colour of the highest
    // row above it whose streak reaches it. That row is found per column from the top down, each
    // pixel being assigned once, in bands of columns whose original colours are kept aside. The
    // columns do not meet, so the bands run on the thread pool.
    constexpr int32_t kBand = 64;
    const int32_t baender = (W + kBand - 1) / kBand;
    auto spaltenband = [&](int32_t b) {
        const dib::GeradeRundung rundung;
        std::vector<uint8_t> original;
        std::vector<int32_t> quelle;
        const int32_t k0 = b * kBand, n = std::min(kBand, W - k0);
        const size_t breite = 3 * static_cast<size_t>(n);
        original.resize(breite * static_cast<size_t>(H));
        quelle.resize(static_cast<size_t>(n) * static_cast<size_t>(H));
        for (int32_t y = 0; y < H; ++y)
            std::copy_n(bild.Zeile(y) + 3 * static_cast<size_t>(k0), breite, original.data() + breite * y);

        for (int32_t k = 0; k < n; ++k) {
            int32_t* von = quelle.data() + static_cast<size_t>(k) * H;
            for (int32_t z = 0; z < H; ++z)
                von[z] = z;
            int32_t tiefste = H;  // rows from here up to the current row are assigned
            for (int32_t y = H - 1; y >= 1; --y) {
                const uint8_t* p = original.data() + breite * y + 3 * static_cast<size_t>(k);
                const double t = rundung.Runde(y - laenge[static_cast<size_t>(p[0] + p[1] + p[2])]);
                const int32_t T = t < 1 ? 1 : static_cast<int32_t>(t);
                const int32_t oben = std::min(y - 1, tiefste - 1);
                for (int32_t z = T; z <= oben; ++z)
                    von[z] = y;
                tiefste = std::min(tiefste, T);
            }
        }
        for (int32_t z = 1; z + 1 < H; ++z) {
            uint8_t* ziel = bild.Zeile(z) + 3 * static_cast<size_t>(k0);
            for (int32_t k = 0; k < n; ++k) {
                const int32_t y = quelle[static_cast<size_t>(k) * H + z];
                if (y != z) {
                    const uint8_t* p = original.data() + breite * y + 3 * static_cast<size_t>(k);
                    std::copy_n(p, 3, ziel + 3 * k);
                }
            }
        }
    };
    int32_t gemeldet = 1;  // the next row whose progress is due
    platform::VerteileZeilen(
        baender,
        [&](const platform::Band& b) {
            for (int32_t i = b.von; i < b.bis; ++i)
                spaltenband(i);
        },
        [&](int32_t b) {
            // The rows' progress values, in order, spread over the bands.
            const int32_t bis = 1 + static_cast<int32_t>(int64_t{H - 1} * (b + 1) / baender);
            for (; gemeldet < bis; ++gemeldet)
                dib::Melde(pProgress, dib::Anteil(gemeldet, H));
        });
    dib::Melde(pProgress, 100);
}

}  // namespace imaging
