/*
 * Corrects red pixels of a section in place, in one of two ways. One greys whatever passes fixed
 * thresholds inside a rectangle, the other walks outwards from a clicked point and lowers just the
 * red channel of pixels that pass a ratio test. Both reach pixels through one bounds-checked
 * lookup that turns rows counted from the top into the bottom-up layout.
 */
#include "tools/editor/RotAuge.h"

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

// The pixel (x, y) counted from the top, or nullptr outside the picture.
uint8_t* punkt(imaging::cDIBSection& dib, int64_t x, int64_t y)
{
    if (!dib.hdc() || x < 0 || y < 0 || x >= dib.Width() || y >= dib.Height())
        return nullptr;
    return dib.DIBSectionBitsPtr() + static_cast<size_t>(dib.Height() - 1 - y) * dib.BytesPerScanLine() +
           3 * static_cast<size_t>(x);
}

}  // namespace

void RedEyeRemoval(imaging::cDIBSection& dib, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Auswahlwerte& werte)
{
    if (!dib.hdc())
        return;
    const int32_t links = std::max(x1, 0), rechts = std::min(x2, dib.Width());
    const int32_t oben = std::max(y1, 0), unten = std::min(y2, dib.Height());
    for (int32_t y = oben; y < unten; ++y) {
        // Null when `links` is at or past the width, but `rechts` is at most the width, so the
        // inner loop then has no turn.
        uint8_t* p = punkt(dib, links, y);
        for (int32_t x = links; x < rechts; ++x, p += 3) {
            const int32_t b = p[0], g = p[1], r = p[2];
            if (!(r > werte.rot && g < werte.andere && b < werte.andere))
                continue;
            const double mittel = werte.vonRot ? (r + g + b) / 3.0 : (g + b) / 2.0;
            const auto grau = std::clamp(static_cast<int32_t>(std::nearbyint(mittel)) + werte.hell, 0, 255);
            p[0] = p[1] = p[2] = static_cast<uint8_t>(grau);
        }
    }
}

int32_t PruefeRotPixel(uint8_t rot, uint8_t gruen, uint8_t blau, int32_t toleranz)
{
    // Tolerance 9 gives 1, 1 gives 0.6 and 20 gives 1.55: with G + B = 150, red must exceed 150,
    // 250 or about 96.8.
    const double faktor = (toleranz - 9) / 20.0 + 1.0;
    const int32_t summe = int32_t{gruen} + blau;
    if (summe / faktor < rot && rot > gruen && rot > blau)
        return static_cast<int32_t>(std::nearbyint(summe / 2.0));
    return -1;
}

int64_t KlickKorrektur(imaging::cDIBSection& dib, int32_t x0, int32_t y0, int32_t toleranz, int32_t suchweite)
{
    int64_t rest = int64_t{std::max(suchweite, 1)} * 10;
    int64_t besuche = 0;
    // One visit; false once the walk is done.
    auto besuche_punkt = [&](int64_t x, int64_t y) {
        ++besuche;
        if (uint8_t* p = punkt(dib, x, y)) {
            const int32_t neu = PruefeRotPixel(p[2], p[1], p[0], toleranz);
            if (neu >= 0) {
                p[2] = static_cast<uint8_t>(neu);
                return true;
            }
        }
        // Points outside the picture use up the budget too, so the walk ends even there. A
        // corrected pixel no longer exceeds both green and blue, so a second visit counts as not
        // red.
        return --rest > 0;
    };
    if (!besuche_punkt(x0, y0))
        return besuche;
    for (int64_t k = 1;; ++k) {
        const int64_t l = x0 - k, r = x0 + k, o = y0 - k, u = y0 + k;
        for (int64_t x = r; x > l; --x)
            if (!besuche_punkt(x, o))
                return besuche;
        for (int64_t y = o; y < u; ++y)
            if (!besuche_punkt(l, y))
                return besuche;
        for (int64_t x = l; x < r; ++x)
            if (!besuche_punkt(x, u))
                return besuche;
        // `>=` revisits the starting corner: ring k = 1 makes 2 + 2 + 2 + 3 = 9 visits for 8
        // pixels.
        for (int64_t y = u; y >= o; --y)
            if (!besuche_punkt(r, y))
                return besuche;
    }
}

}  // namespace editor
