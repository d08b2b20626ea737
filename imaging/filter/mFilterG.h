#pragma once
// `mFilterG`: the numbered whole-image filters of the image editor. `WendeFilterAn` runs filter
// 1 … 31 on a bitmap's own rows when its pixels are 24 or 32 bits (the fourth byte stays as it
// is); a bitmap of another depth is converted into one 24-bit working copy and back. No other
// copy of the picture is made: a filter that reads its input around the pixel it writes keeps
// only the few input rows it still needs. Each thread has a module of its own (a list run beside the
// window and a preview on the window's thread never share one); filters whose pixels depend on the
// input alone run in bands on the thread pool while the calling thread sets the progress and
// reports each step (`platform::MeldeSchritt`). A second call from a step's watcher finds the busy
// flag set and returns at once. The flag and the working memory are reset on every path.

#include <cstddef>
#include <cstdint>

#include "platform/Bitmap.h"

namespace imaging {

// Runs filter `filterNumber` (1 … 31) on the bitmap with `parameter`, which only the filters that
// take one read. `progress` receives 0 … 100 as rows are done, each step reported. Does
// nothing, and leaves `progress` alone, while another call on this thread is running or when the
// handle holds no bitmap. A number outside 1 … 31 changes no pixel (a bitmap of another depth
// is still converted and written back) and leaves `progress` alone. A parameter for which a filter
// has no defined result (a divisor of 0, a gamma of 0 or below, a block size of 0) runs no filter:
// the pixels stay and `progress` ends at 100. An exception raised by the step's watcher ends the
// filter there and reaches the caller; a 24- or 32-bit bitmap keeps the rows
// filtered until then.
void WendeFilterAn(int32_t filterNumber, platform::HBitmap bitmap, int32_t parameter, int32_t& progress);

// Splits a colour value: red = colour Mod 256 (keeping the sign of a negative colour, so −255 … 0
// for one), green = bits 8 … 15, blue = bits 16 … 23.
void ZerlegeFarbeLong(int32_t colour, int32_t& red, int32_t& green, int32_t& blue);

// The module's state, for checks: whether a call is running, and the bytes of the working copy it
// holds (a bitmap of another depth than 24 or 32 bits, while it is filtered; none between calls).
struct FilterModulStand {
    bool FilterAktiv = false;
    size_t ArbeitsBytes = 0;
};
[[nodiscard]] FilterModulStand FilterStand();

}  // namespace imaging
