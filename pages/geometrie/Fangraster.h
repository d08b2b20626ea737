#pragma once
// Grid snapping of workspace coordinates while elements are edited.

#include <cstdint>

namespace geometrie {

// The editing grid: snapping on, and the spacing in X and in Y (pixels). The options record keeps
// them (its grid fields), so they hold from one start to the next.
struct tRaster {
    bool GridUse = false;
    int32_t GridBreite = 0;
    int32_t GridHoehe = 0;
};

// The nearest grid line to x (a tie goes to the lower line) while snapping is on; x unchanged
// while it is off, and also for a spacing of 0 or less, which has no grid lines.
[[nodiscard]] int32_t RasterX(const tRaster& raster, int32_t x);
[[nodiscard]] int32_t RasterY(const tRaster& raster, int32_t y);

// The step of one arrow key: the grid spacing while snapping is on (at least 1), else 1.
// The editing grid of the program options.
[[nodiscard]] tRaster Editierraster();

[[nodiscard]] int32_t SchrittX(const tRaster& raster);
[[nodiscard]] int32_t SchrittY(const tRaster& raster);

}  // namespace geometrie
