// Random noise, emboss, frosted glass and the dot grid. Random numbers come from the program's one
// generator, platform::zufall(), drawn in the order the loops below visit the pixels: the noise
// and the frosted glass keep that order on one thread. The emboss reads unchanged bytes only and
// runs in bands of rows.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace imaging {

namespace {

// (r × 255) rounded for a fresh random number r.
uint8_t zufallsByte()
{
    return static_cast<uint8_t>(platform::RundeHalbGerade(platform::zufall().Rnd() * 255.0));
}

}  // namespace

void cDIBSection::effectRandomiseBits(int32_t& pProgress, bool bGray)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    platform::zufall().Setze(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const int32_t H = bild.hoehe, L = 3 * bild.breite - 3;
    if (bGray) {
        for (int32_t y = 0; y < H; ++y) {
            uint8_t* p = bild.Zeile(y);
            for (int32_t x = 0; x <= L; x += 3)
                p[x] = p[x + 1] = p[x + 2] = zufallsByte();
            dib::Melde(pProgress, dib::Anteil(y, H));
        }
    } else {
        // Column by column, as the numbers are drawn.
        for (int32_t x = 0; x <= L; x += 3) {
            for (int32_t y = 0; y < H; ++y) {
                uint8_t* p = bild.Zeile(y) + x;
                p[0] = 0;
                p[1] = zufallsByte();
                p[2] = zufallsByte();
            }
            dib::Melde(pProgress, dib::Anteil(x, L));
        }
    }
    dib::Melde(pProgress, 100);
}

void cDIBSection::effectEmbossBits(int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    const int32_t H = bild.hoehe, L = 3 * bild.breite - 3, letzte = 3 * bild.breite - 4;
    // Every byte reads its partner one pixel right and one row up, which the column-by-column
    // order has not reached yet; so the rows can run one by one, bottom first, with the same
    // result, and in bands: the row above a band's last row belongs to the next band, so it is
    // kept before the bands start. The columns' progress values follow, in order, once the rows
    // are done.
    const std::vector<platform::Band> zeilen = platform::Baender(H - 1);
    std::vector<std::vector<uint8_t>> partner(zeilen.size());
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const uint8_t* oben = bild.Zeile(zeilen[i].bis);
        partner[i].assign(oben, oben + bild.Bildbytes());
    }
    platform::Verteile(zeilen, [&](const platform::Band& b) {
        const std::vector<uint8_t>& rand = partner[static_cast<size_t>(&b - zeilen.data())];
        for (int32_t y = b.von; y < b.bis; ++y) {
            uint8_t* p = bild.Zeile(y);
            const uint8_t* oben = (y + 1 < b.bis ? bild.Zeile(y + 1) : rand.data()) + 3;
            for (int32_t x = 3; x <= letzte; ++x) {
                const int v = std::abs(p[x] - oben[x] + 128);
                p[x] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
        }
    });
    for (int32_t x = 3; x <= letzte; ++x)
        dib::Melde(pProgress, dib::Anteil(x, L));
    dib::Melde(pProgress, 100);
}

void cDIBSection::effectFrostglas(int32_t difWert, int32_t& pProgress)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    const int32_t H = bild.hoehe, L = 3 * bild.breite - 3;
    const int32_t span = platform::Runde32((int64_t{H} + L) / 300.0 + difWert - 1);
    const int32_t half = span / 2;
    auto schritt = [&] {
        return static_cast<int64_t>(platform::RundeHalbGerade(platform::zufall().Rnd() * static_cast<double>(span) - half));
    };
    for (int32_t y = 0; y < H; ++y) {
        uint8_t* p = bild.Zeile(y);
        for (int32_t x = 0; x <= L; x += 3) {
            int64_t dy = schritt();
            int64_t dx = 3 * schritt();
            if (x + dx < 0 || x + dx + 2 > L)
                dx = 0;
            if (y + dy < 0 || y + dy > H - 1)
                dy = 0;
            const uint8_t* q = bild.Zeile(static_cast<int32_t>(y + dy)) + x + dx;
            p[x] = q[0];
            p[x + 1] = q[1];
            p[x + 2] = q[2];
        }
        dib::Melde(pProgress, dib::Anteil(y, H));
    }
    dib::Melde(pProgress, 100);
}

void cDIBSection::effectGrid(int32_t Rasterbreite, int32_t Rasterhoehe)
{
    const dib::Pixelsicht bild = dib::Sicht(*this);
    // A step below 1 would never leave the loop (0) or run backwards: no grid.
    if (bild.Leer() || Rasterbreite < 1 || Rasterhoehe < 1)
        return;
    const int32_t W = bild.breite, H = bild.hoehe, L = 3 * W - 3;
    int32_t x0 = platform::Runde32((W - platform::Int(static_cast<double>(W) / Rasterbreite) * Rasterbreite) - 1);
    x0 = x0 < 0 ? 0 : x0;
    for (int64_t y = Rasterhoehe; y <= H - 1; y += Rasterhoehe) {
        uint8_t* zeile = bild.Zeile(static_cast<int32_t>(y));
        for (int64_t x = 3 * int64_t{x0}; x <= L; x += 3 * int64_t{Rasterbreite})
            zeile[x] = zeile[x + 1] = zeile[x + 2] = 0;
    }
}

}  // namespace imaging
