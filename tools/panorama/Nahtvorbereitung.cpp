#include "tools/panorama/Nahtvorbereitung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Baender.h"
#include "platform/Zahlen.h"

namespace panowerk {
namespace nahtvorbereitung {

// Columns in one band per thread: the bands run over every row, so few and wide ones keep each
// thread's share of a row together.
std::vector<platform::Band> Spaltenbaender(int32_t spalten)
{
    const int32_t anzahl = std::clamp(platform::Faeden(), 1, std::max(spalten, 1));
    std::vector<platform::Band> baender;
    for (int32_t i = 0; i < anzahl; ++i)
        baender.push_back({static_cast<int32_t>(int64_t{spalten} * i / anzahl),
                           static_cast<int32_t>(int64_t{spalten} * (i + 1) / anzahl)});
    return baender;
}

}  // namespace nahtvorbereitung

void Kippe(imaging::cDIBSection& A, int32_t NahtX, int32_t g, int32_t d)
{
    const int64_t letzte = int64_t{NahtX} + g - 1;
    if (d == 0 || letzte <= 0 || !A.m_lPtr())
        return;
    const double L = 3.0 * static_cast<double>(letzte);
    const int32_t spalten = static_cast<int32_t>(std::min<int64_t>(letzte + 1, A.Width()));
    const int32_t h = A.Height();
    std::vector<int32_t> s(static_cast<size_t>(spalten));
    for (int32_t c = 0; c < spalten; ++c)
        s[static_cast<size_t>(c)] = platform::Runde32(static_cast<double>(d) / L * (3.0 * c));
    const size_t stride = static_cast<size_t>(A.BytesPerScanLine());
    uint8_t* basis = A.m_lPtr();
    // Every column moves on its own, so the columns are split in bands over the threads. Within a
    // band, row by row in the order in which no row is read after it was written: from the top
    // down when the content moves up, from the bottom up when it moves down.
    const auto zeile = [&](int32_t y, const platform::Band& band) {
        uint8_t* ziel = basis + static_cast<size_t>(y) * stride;
        for (int32_t c = band.von; c < band.bis; ++c) {
            const int32_t quelle = y - s[static_cast<size_t>(c)];
            if (quelle < 0 || quelle >= h || quelle == y)
                continue;
            std::copy_n(basis + static_cast<size_t>(quelle) * stride + 3 * static_cast<size_t>(c), 3,
                        ziel + 3 * static_cast<size_t>(c));
        }
    };
    platform::Verteile(nahtvorbereitung::Spaltenbaender(spalten), [&](const platform::Band& band) {
        if (d > 0)
            for (int32_t y = h - 1; y >= 0; --y)
                zeile(y, band);
        else
            for (int32_t y = 0; y < h; ++y)
                zeile(y, band);
    });
}

void Mische(imaging::cDIBSection& A, const imaging::cDIBSection& B, int32_t NahtX, int32_t g, int32_t dPrev,
            int32_t dCur)
{
    if (g <= 0 || !A.m_lPtr() || !B.m_lPtr())
        return;
    const int32_t padPrev = dPrev <= 0 ? -dPrev : 0;
    const int32_t padCur = dCur <= 0 ? -dCur : 0;
    const int64_t von = std::max<int64_t>(int64_t{dPrev} + padPrev, 0);
    const int64_t bis = std::min<int64_t>(int64_t{A.Height()} - 1 - dCur + padCur, A.Height() - 1);
    const size_t strideA = static_cast<size_t>(A.BytesPerScanLine());
    const size_t strideB = static_cast<size_t>(B.BytesPerScanLine());
    if (bis < von)
        return;
    // Rows blend on their own: bands of rows over the threads.
    platform::VerteileZeilen(static_cast<int32_t>(bis - von + 1), [&](const platform::Band& band) {
        for (int64_t y = von + band.von; y < von + band.bis; ++y) {
            const int64_t yb = y - dPrev + dCur;
            if (yb < 0 || yb >= B.Height())
                continue;
            uint8_t* za = A.m_lPtr() + static_cast<size_t>(y) * strideA;
            const uint8_t* zb = B.m_lPtr() + static_cast<size_t>(yb) * strideB;
            for (int32_t k = 0; k < g; ++k) {
                const int64_t a = int64_t{NahtX} - 1 + k;
                if (a < 0 || a >= A.Width() || k >= B.Width())
                    continue;
                const double wA = g - 1 - k;
                const double wB = k + 1;
                for (int ch = 0; ch < 3; ++ch) {
                    uint8_t& p = za[3 * static_cast<size_t>(a) + static_cast<size_t>(ch)];
                    const double q = zb[3 * static_cast<size_t>(k) + static_cast<size_t>(ch)];
                    p = static_cast<uint8_t>(platform::RundeHalbGerade((p * wA + q * wB) / g));
                }
            }
        }
    });
}

}  // namespace panowerk
