/*
 * Snaps coordinates to the editing grid, X and Y through one shared helper, and supplies the step
 * for the arrow keys. `Editierraster` copies the program options into a `tRaster`, so the other
 * functions work on the values handed to them and read no global state.
 */
#include "pages/geometrie/Fangraster.h"

#include <algorithm>

#include "album/Kern.h"
#include "platform/Zahlen.h"

namespace geometrie {

namespace {

int32_t einrasten(bool an, int32_t abstand, int32_t wert)
{
    if (!an || abstand <= 0)
        return wert;
    const int64_t rest = static_cast<int64_t>(wert) - static_cast<int64_t>(platform::Int(static_cast<double>(wert) / abstand)) * abstand;
    // With spacing 10, 14 leaves 4 and goes down to 10, 16 leaves 6 and goes up to 20, and the tie
    // at 15 goes down. Rounding up near the top of the 32-bit range can pass it, hence 64 bits
    // here and saturation at the end.
    const int64_t ergebnis = rest <= abstand - rest ? wert - rest : wert + (abstand - rest);
    return platform::Saettige32(ergebnis);
}

}  // namespace

int32_t RasterX(const tRaster& raster, int32_t x)
{
    return einrasten(raster.GridUse, raster.GridBreite, x);
}

int32_t RasterY(const tRaster& raster, int32_t y)
{
    return einrasten(raster.GridUse, raster.GridHoehe, y);
}

int32_t SchrittX(const tRaster& raster)
{
    return raster.GridUse ? std::max<int32_t>(1, raster.GridBreite) : 1;
}

int32_t SchrittY(const tRaster& raster)
{
    return raster.GridUse ? std::max<int32_t>(1, raster.GridHoehe) : 1;
}

tRaster Editierraster()
{
    const album::tOptionen& o = album::kern().ProgrammOptionen;
    return {o.RasterBenutzen != 0, o.RasterBreite, o.RasterHoehe};
}

}  // namespace geometrie
