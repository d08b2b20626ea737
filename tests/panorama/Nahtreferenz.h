#pragma once
// The overlap search written the plain way, loop for loop as the rule reads (shift outside,
// candidate column inside, rows and channels innermost, one 64-bit sum per candidate), with the
// candidates bounded to both pictures. The tests compare the fast search with it, and the
// benchmark measures against it.

#include <algorithm>
#include <cstdint>

#include "imaging/cDIBSection.h"
#include "tools/panorama/Nahtsuche.h"

namespace panotest {

inline panowerk::Nahtfund SucheNahtEinfach(const imaging::cDIBSection& A, const imaging::cDIBSection& B)
{
    const auto px = [](const imaging::cDIBSection& d, int32_t x, int32_t y, int k) {
        return static_cast<int64_t>(d.m_lPtr()[static_cast<size_t>(y) * d.BytesPerScanLine() + 3 * x + k]);
    };
    const int32_t wa = A.Width();
    const int32_t h = std::min(A.Height(), B.Height());
    panowerk::Nahtfund f;
    f.werte = 3 * std::max(0, h - 40);
    double best = 3e140;
    for (int32_t t = 0; t <= 40; ++t)
        for (int32_t c = wa / 3; c <= wa - 1; ++c) {
            int64_t s = 0;
            for (int32_t y = t; y <= h - 41 + t; ++y)
                for (int k = 0; k < 3; ++k) {
                    const int64_t d = px(A, c, y, k) - px(B, 0, y + 20 - t, k);
                    s += d * d;
                }
            if (static_cast<double>(s) < best) {
                best = static_cast<double>(s);
                f = {c, 20 - t, static_cast<uint64_t>(s), f.werte};
            }
        }
    for (int32_t t = 0; t <= 40; ++t)
        for (int32_t k = 0; 3 * k <= 2 * (wa - 1) && k < B.Width(); ++k) {
            int64_t s = 0;
            for (int32_t y = t; y <= h - 41 + t; ++y)
                for (int ch = 0; ch < 3; ++ch) {
                    const int64_t d = px(B, k, y, ch) - px(A, wa - 1, y + 20 - t, ch);
                    s += d * d;
                }
            if (static_cast<double>(s) < best) {
                best = static_cast<double>(s);
                f = {wa - 1 - k, t - 20, static_cast<uint64_t>(s), f.werte};
            }
        }
    return f;
}

}  // namespace panotest
