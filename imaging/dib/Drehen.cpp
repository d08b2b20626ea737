// Quarter turns. The turn into a second section copies tiles of source columns at a time (the
// column-by-column order of the steps is cache-hostile on wide pictures), the bands of source
// columns (rows of the turned picture) on the thread pool; the progress values and yields after
// each source column follow in step order as the bands are done.

#include <algorithm>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

constexpr int32_t kKachel = 64;

// Progress after source column k of w: nearest(3k × 100 / (3w − 3)); 100 for one column.
int32_t spaltenAnteil(int32_t k, int32_t w)
{
    if (w <= 1)
        return 100;
    return platform::Runde32(3.0 * k * 100.0 / (3.0 * w - 3.0));
}

// The integer part of the same ratio, as the in-place turn reports it.
int32_t spaltenAnteilGanz(int32_t k, int32_t w)
{
    if (w <= 1)
        return 100;
    return static_cast<int32_t>(platform::Int(3.0 * k * 100.0 / (3.0 * w - 3.0)));
}

}  // namespace

void cDIBSection::effectBildDrehen90power(int32_t Richtung, cDIBSection& destdib, int32_t& pProgress) const
{
    pProgress = 0;
    if (!m_lPtr() || &destdib == this || !destdib.Create(Height(), Width())) {
        pProgress = 100;
        return;
    }
    const dib::Pixelsicht q = dib::Sicht(*this);
    const dib::Pixelsicht z = dib::Sicht(destdib);
    const int32_t w = q.breite, h = q.hoehe;
    const bool kopieren = Richtung == 0 || Richtung == 1;

    auto spalten = [&](const platform::Band& b) {
        if (!kopieren)
            return;
        for (int32_t c0 = b.von; c0 < b.bis; c0 += kKachel) {
            const int32_t c1 = std::min(b.bis, c0 + kKachel);
            for (int32_t r0 = 0; r0 < h; r0 += kKachel) {
                const int32_t r1 = std::min(h, r0 + kKachel);
                for (int32_t c = c0; c < c1; ++c) {
                    // Clockwise: (c, r) -> (r, w - 1 - c); counter-clockwise: (c, r) -> (h - 1 - r, c).
                    uint8_t* zeile = z.Zeile(Richtung == 0 ? w - 1 - c : c);
                    const size_t qx = 3 * static_cast<size_t>(c);
                    for (int32_t r = r0; r < r1; ++r) {
                        const uint8_t* p = q.Zeile(r) + qx;
                        uint8_t* d = zeile + 3 * static_cast<size_t>(Richtung == 0 ? r : h - 1 - r);
                        d[0] = p[0];
                        d[1] = p[1];
                        d[2] = p[2];
                    }
                }
            }
        }
    };
    platform::VerteileZeilen(w, spalten, [&](int32_t k) { dib::Melde(pProgress, spaltenAnteil(k, w)); });
    dib::Melde(pProgress, 100);
}

void cDIBSection::effectBildDrehen90(int32_t& BW, int32_t& BH, int32_t Richtung, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    // Only the square clockwise case is defined; the others would reach outside the section.
    if (bild.Leer() || Richtung != 0 || BW != BH || BW != bild.breite || BH != bild.hoehe) {
        pProgress = 100;
        return;
    }
    const int32_t n = bild.breite;
    const size_t zeilenBytes = 3 * static_cast<size_t>(n);
    std::vector<uint8_t> arbeit(zeilenBytes * static_cast<size_t>(n));
    auto arbeitsPixel = [&](int32_t c, int32_t r) { return arbeit.data() + r * zeilenBytes + 3 * size_t(c); };

    // Mirror left to right into the work array, then transpose back into the section; in each step
    // a column is written by its own band only.
    auto melde = [&](int32_t c) { dib::Melde(pProgress, spaltenAnteilGanz(c, n)); };
    platform::VerteileZeilen(
        n,
        [&](const platform::Band& b) {
            for (int32_t c = b.von; c < b.bis; ++c)
                for (int32_t r = 0; r < n; ++r) {
                    const uint8_t* p = bild.Zeile(r) + 3 * static_cast<size_t>(n - 1 - c);
                    std::copy(p, p + 3, arbeitsPixel(c, r));
                }
        },
        melde);
    platform::VerteileZeilen(
        n,
        [&](const platform::Band& b) {
            for (int32_t c = b.von; c < b.bis; ++c)
                for (int32_t r = 0; r < n; ++r) {
                    const uint8_t* p = arbeitsPixel(r, c);
                    std::copy(p, p + 3, bild.Zeile(r) + 3 * static_cast<size_t>(c));
                }
        },
        melde);
    dib::Melde(pProgress, 100);
}

}  // namespace imaging
