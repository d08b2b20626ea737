// Noise reduction: an inner pixel that stands out from its eight neighbours by more than the
// lower and less than the upper threshold is replaced by a mean of them (or painted green in the
// test mode). Methods 1 and 4 read the section as it is being changed, 2 and 3 a working copy.

#include <array>
#include <cstdlib>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/dib/Pixelsicht.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

constexpr uint8_t kMarke[3] = {0, 255, 0};  // blue, green, red

// The byte offsets of the eight neighbours: {row offset −1/0/+1, pixel offset}.
constexpr int kNachbarn[8][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

void cDIBSection::EffectReduceNoise(int32_t& pProgress, int32_t Radius, int32_t Schwellwertunten,
                                    int32_t SchwellwertOben, int32_t Methode, bool Testb)
{
    pProgress = 0;
    const dib::Pixelsicht bild = dib::Sicht(*this);
    if (bild.Leer()) {
        pProgress = 100;
        return;
    }
    const int32_t W = bild.breite, H = bild.hoehe;
    cDIBSection kopie;
    if (!kopie.Create(W, H)) {
        pProgress = 100;
        return;
    }
    PaintPicture(kopie.hdc());
    const dib::Pixelsicht alt = dib::Sicht(kopie);
    // A negative radius would let a pixel with no qualifying neighbour through and divide by 0.
    const int32_t radius = Radius < 0 ? 0 : Radius;

    if (Methode >= 1 && Methode <= 4) {
        std::array<bool, 256> auffaellig{};
        for (int d = 0; d < 256; ++d)
            auffaellig[static_cast<size_t>(d)] = Schwellwertunten < d && d < SchwellwertOben;
        // mittel[n][s] = s / n rounded, for n = 1 … 8 neighbours and channel sums s up to 8 × 255.
        std::vector<std::array<uint8_t, 2041>> mittel(9);
        for (int n = 1; n <= 8; ++n)
            for (int s = 0; s <= 2040; ++s)
                mittel[static_cast<size_t>(n)][static_cast<size_t>(s)] =
                    static_cast<uint8_t>(platform::RundeHalbGerade(static_cast<double>(s) / n));

        const bool mitAllen = Methode <= 2;
        const dib::Pixelsicht& quelle = (Methode == 2 || Methode == 3) ? alt : bild;
        const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(bild.stride);
        auto zeile = [&](int32_t y) {
            uint8_t* ziel = bild.Zeile(y);
            const uint8_t* q = quelle.Zeile(y);
            for (int32_t k = 1; k + 1 < W; ++k) {
                uint8_t* p = ziel + 3 * k;
                const uint8_t* mitte = q + 3 * k;
                // The pixel itself: methods 1 and 2 take it from the section (still unchanged).
                const uint8_t* selbst = mitAllen ? p : mitte;
                int summe[3] = {0, 0, 0};
                bool ersetzen = false;
                uint8_t neu[3];
                if (mitAllen) {
                    for (const auto& n : kNachbarn) {
                        const uint8_t* np = mitte + n[0] * stride + 3 * n[1];
                        summe[0] += np[0];
                        summe[1] += np[1];
                        summe[2] += np[2];
                    }
                    for (int c = 0; c < 3; ++c) {
                        neu[c] = mittel[8][static_cast<size_t>(summe[c])];
                        ersetzen = ersetzen || auffaellig[static_cast<size_t>(std::abs(selbst[c] - neu[c]))];
                    }
                } else {
                    int anzahl = 0;
                    for (const auto& n : kNachbarn) {
                        const uint8_t* np = mitte + n[0] * stride + 3 * n[1];
                        if (auffaellig[static_cast<size_t>(std::abs(selbst[0] - np[0]))] ||
                            auffaellig[static_cast<size_t>(std::abs(selbst[1] - np[1]))] ||
                            auffaellig[static_cast<size_t>(std::abs(selbst[2] - np[2]))]) {
                            ++anzahl;
                            summe[0] += np[0];
                            summe[1] += np[1];
                            summe[2] += np[2];
                        }
                    }
                    ersetzen = anzahl > radius;
                    if (ersetzen)
                        for (int c = 0; c < 3; ++c)
                            neu[c] = mittel[static_cast<size_t>(anzahl)][static_cast<size_t>(summe[c])];
                }
                if (ersetzen) {
                    const uint8_t* farbe = Testb ? kMarke : neu;
                    p[0] = farbe[0];
                    p[1] = farbe[1];
                    p[2] = farbe[2];
                }
            }
        };
        // Methods 2 and 3 read the copy alone, so their rows run in bands; 1 and 4 read pixels this
        // run has already changed and keep the order.
        auto melde = [&](int32_t y) { dib::Melde(pProgress, dib::Anteil(y, H)); };
        if (quelle.basis == alt.basis) {
            dib::JedeZeile(
                H - 2, [&](int32_t i) { zeile(i + 1); }, [&](int32_t i) { melde(i + 1); });
        } else {
            for (int32_t y = 1; y + 1 < H; ++y) {
                zeile(y);
                melde(y);
            }
        }
    }
    dib::Melde(pProgress, 100);
}

}  // namespace imaging
