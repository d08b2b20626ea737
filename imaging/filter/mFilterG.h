#pragma once
// `mFilterG`: the numbered whole-image filters of the image editor. `WendeFilterAn` copies a
// bitmap's pixels (any depth) into the module's two 32-bit top-down working arrays, runs filter
// 1 … 31 on them and writes the result back into the same bitmap. The module is process-wide and
// runs on the user-interface thread: while a filter yields to the event pump, a second call finds
// the busy flag set and returns at once. The flag and the working memory are reset on every path.

#include <cstddef>
#include <cstdint>

#include "platform/Bitmap.h"

namespace imaging {

// Runs filter `filterNumber` (1 … 31) on the bitmap with `parameter`, which only the filters that
// take one read. `progress` receives 0 … 100 as rows are done, with the event pump run after each
// step. Does nothing, and leaves `progress` alone, while another call is running or when the
// handle holds no bitmap. A number outside 1 … 31 writes the bitmap's own pixels back and leaves
// `progress` alone. A parameter for which a filter has no defined result (a divisor of 0, a
// gamma of 0 or below, a block size of 0) runs no filter: the pixels stay and `progress` ends at 100.
void WendeFilterAn(int32_t filterNumber, platform::HBitmap bitmap, int32_t parameter, int32_t& progress);

// Splits a colour value: red = colour Mod 256 (keeping the sign of a negative colour, so −255 … 0
// for one), green = bits 8 … 15, blue = bits 16 … 23.
void ZerlegeFarbeLong(int32_t colour, int32_t& red, int32_t& green, int32_t& blue);

// The module's state between calls, for checks: whether a call is running, and the bytes each
// working array holds (16 between calls, once the first call has run).
struct FilterModulStand {
    bool FilterAktiv = false;
    size_t ZielBytes = 0;
    size_t QuelleBytes = 0;
};
[[nodiscard]] FilterModulStand FilterStand();

}  // namespace imaging
