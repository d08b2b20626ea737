#include "platform/Flaechenmittel.h"

#include <algorithm>

namespace platform {

std::pair<int32_t, int32_t> Flaechenblock(int64_t d, int64_t start, int64_t n, int64_t m, int32_t grenze)
{
    const int64_t von = std::clamp<int64_t>(start + d * n / m, 0, grenze - 1);
    const int64_t bis = std::clamp<int64_t>(start + (d + 1) * n / m, von + 1, grenze);
    return {static_cast<int32_t>(von), static_cast<int32_t>(bis)};
}

Zeilenmittel::Zeilenmittel(std::vector<std::pair<int32_t, int32_t>> bereiche, size_t px)
    : mBereiche(std::move(bereiche)), mPx(px), mSumme(mBereiche.size() * 3, 0)
{
}

void Zeilenmittel::Addiere(const uint8_t* zeile)
{
    uint64_t* s = mSumme.data();
    for (const auto& [von, bis] : mBereiche) {
        const uint8_t* p = zeile + mPx * static_cast<size_t>(von);
        uint64_t b = 0, g = 0, r = 0;
        for (int32_t x = von; x < bis; ++x, p += mPx) {
            b += p[0];
            g += p[1];
            r += p[2];
        }
        s[0] += b;
        s[1] += g;
        s[2] += r;
        s += 3;
    }
}

void Zeilenmittel::Schreibe(uint8_t* ziel, int32_t zeilen)
{
    // The blocks' sizes repeat: the rounded quotient (s + a/2) / a is taken as a multiplication
    // by ceil(2^40 / a) and a shift, exact while (s + a/2) · a < 2^40, which holds for every block
    // below 2^16 pixels (s ≤ 255 · a); larger blocks divide.
    constexpr int kStellen = 40;
    constexpr uint64_t kKlein = uint64_t{1} << 16;
    uint64_t* s = mSumme.data();
    int32_t letzteBreite = 0;
    uint64_t anzahl = 0, halb = 0, kehrwert = 0;
    for (const auto& [von, bis] : mBereiche) {
        if (bis - von != letzteBreite) {
            letzteBreite = bis - von;
            anzahl = static_cast<uint64_t>(zeilen) * static_cast<uint64_t>(letzteBreite);
            halb = anzahl / 2;
            kehrwert = anzahl < kKlein ? ((uint64_t{1} << kStellen) + anzahl - 1) / anzahl : 0;
        }
        for (size_t k = 0; k < 3; ++k) {
            const uint64_t zaehler = s[k] + halb;
            ziel[k] = static_cast<uint8_t>(kehrwert ? (zaehler * kehrwert) >> kStellen : zaehler / anzahl);
            s[k] = 0;
        }
        s += 3;
        ziel += mPx;
    }
}

}  // namespace platform
