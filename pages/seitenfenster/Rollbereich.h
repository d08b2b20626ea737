#pragma once
// The scroll ranges of the page surface: the steps of the four range buttons beside the scroll
// bars, which shrink or grow the horizontal range up to 8 steps and the vertical one up to 28.

#include <cstdint>

#include "album/Optionen.h"

namespace seitenfenster {

// The options' steps; 200 and 600 while the options hold 0.
[[nodiscard]] int32_t ScrollSchrittH(const album::tOptionen& optionen);
[[nodiscard]] int32_t ScrollSchrittV(const album::tOptionen& optionen);

// The new maximum after a range button: one step less while the maximum is above one step, one
// step more while it is below `grenze` steps; otherwise the maximum as it is.
[[nodiscard]] int32_t KleinererBereich(int32_t maximum, int32_t schritt);
[[nodiscard]] int32_t GroessererBereich(int32_t maximum, int32_t schritt, int32_t grenze);

inline constexpr int32_t kGrenzeH = 8;
inline constexpr int32_t kGrenzeV = 28;

}  // namespace seitenfenster
