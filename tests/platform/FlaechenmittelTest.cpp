// The area mean against plain division: blocks below, at and above 2^16 pixels, small odd ones and
// a row whose block widths change, each with the sums on either side of every rounding step.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Flaechenmittel.h"

namespace {

// The block sums worth checking for a block of `a` pixels: none, all white, and for every mean q
// the largest sum that still rounds to q and, for a few, the smallest that rounds up.
std::vector<uint64_t> grenzsummen(uint64_t a)
{
    const uint64_t halb = a / 2;
    std::vector<uint64_t> summen{0, 255 * a};
    for (uint64_t q = 0; q < 255; ++q)
        summen.push_back((q + 1) * a - 1 - halb);
    for (const uint64_t q : {0, 127, 254})
        summen.push_back(q * a + a - halb);
    return summen;
}

TEST(Zeilenmittel, RundetWieDieDivisionUnterAnUndUeber65536Pixeln)
{
    constexpr size_t kPx = 3;
    struct Fall {
        std::vector<size_t> breiten;  // of the blocks side by side in a row
        size_t zeilen;
    };
    const Fall faelle[] = {
        {{3, 5, 3}, 1},       // small, odd, the width changing back
        {{257}, 255},         // 65,535 pixels
        {{256}, 256},         // 65,536
        {{65537}, 1},         // 65,537
        {{400}, 250},         // 100,000
        {{52429}, 5},         // 262,145
        {{65536, 65537}, 1},  // the size changes above the bound
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breiten.front()) + " x " + std::to_string(f.zeilen));
        std::vector<std::pair<int32_t, int32_t>> bereiche;
        std::vector<std::vector<uint64_t>> summen;
        size_t breite = 0, runden = 0;
        for (const size_t b : f.breiten) {
            bereiche.emplace_back(static_cast<int32_t>(breite), static_cast<int32_t>(breite + b));
            breite += b;
            summen.push_back(grenzsummen(b * f.zeilen));
            runden = std::max(runden, (summen.back().size() + kPx - 1) / kPx);
        }
        platform::Zeilenmittel mittel(bereiche, kPx);
        std::vector<uint8_t> bild(breite * f.zeilen * kPx);
        std::vector<uint8_t> ziel(f.breiten.size() * kPx);
        for (size_t runde = 0; runde < runden; ++runde) {
            // Each channel of each block gets one sum: its first pixels white, the next the rest.
            std::vector<uint64_t> soll;
            for (size_t k = 0; k < f.breiten.size(); ++k) {
                const auto [von, bis] = bereiche[k];
                for (size_t kanal = 0; kanal < kPx; ++kanal)
                    soll.push_back(summen[k][(runde * kPx + kanal) % summen[k].size()]);
                size_t i = 0;  // the pixel's place in its block
                for (size_t y = 0; y < f.zeilen; ++y) {
                    uint8_t* p = bild.data() + (y * breite + static_cast<size_t>(von)) * kPx;
                    for (int32_t x = von; x < bis; ++x, ++i, p += kPx)
                        for (size_t kanal = 0; kanal < kPx; ++kanal) {
                            const uint64_t summe = soll[k * kPx + kanal], weiss = summe / 255;
                            p[kanal] = static_cast<uint8_t>(i < weiss ? 255 : i == weiss ? summe % 255 : 0);
                        }
                }
            }
            for (size_t y = 0; y < f.zeilen; ++y)
                mittel.Addiere(bild.data() + y * breite * kPx);
            mittel.Schreibe(ziel.data(), static_cast<int32_t>(f.zeilen));
            for (size_t i = 0; i < soll.size(); ++i) {
                const uint64_t a = f.breiten[i / kPx] * f.zeilen;
                ASSERT_EQ(ziel[i], (soll[i] + a / 2) / a) << "block " << i / kPx << ", sum " << soll[i];
            }
        }
    }
}

}  // namespace
