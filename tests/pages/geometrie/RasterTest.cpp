/*
 * Checks the snapping of a coordinate to the nearest grid line and the length of an arrow key's
 * step. Both read the same tRaster, and both must cope with snapping switched on while the spacing
 * is still 0.
 */
#include "pages/geometrie/Fangraster.h"

#include <gtest/gtest.h>

using namespace geometrie;

TEST(Raster, NaechsteLinieGleichstandNachUnten)
{
    struct Fall {
        tRaster raster;
        int32_t x, erwartetX, erwartetY;
    };
    const tRaster aus{false, 10, 10};
    // A tie goes to the lower line, below zero too: with spacing 10, 15 gives 10 and -5 gives -10.
    // The line nearest to INT32_MAX would be 2147483650, which does not fit, so the limit itself
    // comes back.
    for (const auto& f : std::initializer_list<Fall>{
             {aus, -7, -7, -7},
             {aus, 123, 123, 123},
             {{true, 5, 5}, 7, 5, 5},
             {{true, 5, 5}, 8, 10, 10},
             {{true, 5, 5}, 10, 10, 10},
             {{true, 5, 5}, 0, 0, 0},
             {{true, 10, 10}, 5, 0, 0},
             {{true, 10, 10}, 15, 10, 10},
             {{true, 10, 10}, 16, 20, 20},
             {{true, 5, 5}, -7, -5, -5},
             {{true, 5, 5}, -8, -10, -10},
             {{true, 10, 10}, -5, -10, -10},
             {{true, 10, 4}, 6, 10, 4},
             // No spacing yet (snapping switched on from the tool window first): no grid lines.
             {{true, 0, 0}, 37, 37, 37},
             {{true, -10, -3}, 37, 37, 37},
             // Near the limits nothing wraps.
             {{true, 10, 10}, INT32_MAX, INT32_MAX, INT32_MAX},
             {{true, 10, 10}, INT32_MIN, INT32_MIN, INT32_MIN},
         }) {
        EXPECT_EQ(RasterX(f.raster, f.x), f.erwartetX) << f.x;
        EXPECT_EQ(RasterY(f.raster, f.x), f.erwartetY) << f.x;
    }
}

TEST(Raster, TastenschrittNieNull)
{
    EXPECT_EQ(SchrittX(tRaster{false, 10, 4}), 1);
    EXPECT_EQ(SchrittX(tRaster{true, 10, 4}), 10);
    EXPECT_EQ(SchrittY(tRaster{true, 10, 4}), 4);
    // A step of 0 would leave the key without effect, so it falls back to 1.
    EXPECT_EQ(SchrittX(tRaster{true, 0, 0}), 1);
}
