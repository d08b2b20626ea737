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
    uint64_t* s = mSumme.data();
    int32_t letzteBreite = 0;
    uint64_t anzahl = 0, halb = 0;
    double kehrwert = 0;
    for (const auto& [von, bis] : mBereiche) {
        // The blocks' sizes repeat: the division is a multiplication by the reciprocal, corrected
        // to the exact rounded quotient (the sums stay far below 2^53).
        if (bis - von != letzteBreite) {
            letzteBreite = bis - von;
            anzahl = static_cast<uint64_t>(zeilen) * static_cast<uint64_t>(letzteBreite);
            halb = anzahl / 2;
            kehrwert = 1.0 / static_cast<double>(anzahl);
        }
        for (size_t k = 0; k < 3; ++k) {
            const uint64_t zaehler = s[k] + halb;
            auto q = static_cast<uint64_t>(static_cast<double>(zaehler) * kehrwert);
            if (q * anzahl > zaehler)
                --q;
            else if ((q + 1) * anzahl <= zaehler)
                ++q;
            ziel[k] = static_cast<uint8_t>(q);
            s[k] = 0;
        }
        s += 3;
        ziel += mPx;
    }
}

}  // namespace platform
