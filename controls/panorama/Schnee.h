#pragma once
// Snow over the still view of the panorama control: on the first tick after a view change the
// surface is captured and one flake per 100 surface pixels (plus one) is scattered over it; every
// tick puts each flake's pixel back from the capture, moves the flake 1 or 2 pixels down and up to
// one pixel sideways and paints it white. A flake below the bottom comes back at row 1; one that
// drifts off the sides stays out of sight until it drifts back.

#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Zufall.h"

namespace panorama {

class Schnee {
public:
    // False: the next tick captures the surface and scatters new flakes. Every view change clears it.
    bool SnowReady = false;

    // The buffers for a surface of W × H (the resize handling): the capture (W + 1) × (H + 1) and
    // nearest(W × H / 100) + 1 flakes. Until then a tick draws nothing.
    void Dimensioniere(int32_t breite, int32_t hoehe);
    // One tick on a 32-bit surface.
    void Tick(platform::Bitmap& flaeche, platform::Zufall& zufall);

    [[nodiscard]] size_t Flocken() const { return mX.size(); }
    [[nodiscard]] int32_t FlockeX(size_t i) const { return mX[i]; }
    [[nodiscard]] int32_t FlockeY(size_t i) const { return mY[i]; }
    [[nodiscard]] int32_t SnowWidth() const { return mBreite; }
    [[nodiscard]] int32_t SnowHeight() const { return mHoehe; }

private:
    [[nodiscard]] bool ImHintergrund(int32_t x, int32_t y) const;

    int32_t mBreite = 0, mHoehe = 0;  // at the capture
    int32_t mDimBreite = -1, mDimHoehe = -1;
    std::vector<uint32_t> mHintergrund;  // (mDimBreite + 1) × (mDimHoehe + 1), row by row
    std::vector<int32_t> mX, mY;
};

}  // namespace panorama
