#pragma once
// A sound's length from its frame count, as libsndfile reports it: a file whose end it cannot find
// (a truncated Ogg file) says the largest count there is, which is no length at all.

#include <cstdint>
#include <limits>
#include <optional>

namespace platform {

// Milliseconds of `frames` at `rate` frames a second; none when the count or the rate says
// nothing (no rate, a negative count, libsndfile's largest count for "unknown"). Never overflows.
[[nodiscard]] inline std::optional<int64_t> KlanglaengeMs(int64_t frames, int rate)
{
    if (rate <= 0 || frames < 0 || frames == std::numeric_limits<int64_t>::max())
        return std::nullopt;
    const int64_t sekunden = frames / rate;
    if (sekunden > std::numeric_limits<int64_t>::max() / 1000 - 1)
        return std::nullopt;
    return sekunden * 1000 + frames % rate * 1000 / rate;
}

}  // namespace platform
