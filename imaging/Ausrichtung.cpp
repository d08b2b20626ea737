/*
 * Puts a decoded picture upright by copying its rows aside, recreating the section at the upright
 * size and fetching for each target pixel the stored one that belongs there.
 */
#include "imaging/Ausrichtung.h"

#include <cstring>
#include <vector>

namespace imaging {

bool TauschtSeiten(int32_t ausrichtung)
{
    return ausrichtung >= 5 && ausrichtung <= 8;
}

bool RichteAuf(cDIBSection& dib, int32_t ausrichtung)
{
    // A section without pixels also gives true, so false means just that the new section could not
    // be made.
    if (ausrichtung < 2 || ausrichtung > 8 || !dib.hdc())
        return true;
    const int32_t b = dib.Width(), h = dib.Height();
    const size_t quellStride = static_cast<size_t>(dib.BytesPerScanLine());
    // Copied before the section is recreated below, as its old rows are the source.
    std::vector<uint8_t> quelle(dib.DIBSectionBitsPtr(), dib.DIBSectionBitsPtr() + quellStride * static_cast<size_t>(h));
    const bool quer = TauschtSeiten(ausrichtung);
    const int32_t nb = quer ? h : b, nh = quer ? b : h;
    if (!dib.CreateForOverwrite(nb, nh)) {
        dib.ClearUp();
        return false;
    }
    // Rows counted from the top; the sections keep theirs bottom-up.
    const auto quellpunkt = [&](int32_t x, int32_t y) {
        return quelle.data() + static_cast<size_t>(h - 1 - y) * quellStride + 3 * static_cast<size_t>(x);
    };
    for (int32_t y = 0; y < nh; ++y) {
        uint8_t* ziel = dib.DIBSectionBitsPtr() + static_cast<size_t>(nh - 1 - y) * static_cast<size_t>(dib.BytesPerScanLine());
        for (int32_t x = 0; x < nb; ++x, ziel += 3) {
            int32_t sx = x, sy = y;
            // Each case maps a target point back to its stored point: for 6, 4 x 3 stored pixels
            // become 3 x 4, and target (0, 0) reads (0, 2), the stored bottom-left.
            switch (ausrichtung) {
            case 2: sx = b - 1 - x; break;
            case 3: sx = b - 1 - x, sy = h - 1 - y; break;
            case 4: sy = h - 1 - y; break;
            case 5: sx = y, sy = x; break;
            case 6: sx = y, sy = h - 1 - x; break;
            case 7: sx = b - 1 - y, sy = h - 1 - x; break;
            default: sx = b - 1 - y, sy = x; break;  // 8
            }
            std::memcpy(ziel, quellpunkt(sx, sy), 3);
        }
    }
    return true;
}

}  // namespace imaging
