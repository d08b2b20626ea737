#pragma once
// Where a navigation button's picture goes in its preview frame: shrunk by a whole divisor when
// it is too big for the frame, centred, and shifted down by 4 % of the frame's height.

#include <cstdint>

#include "platform/Rechteck.h"

namespace navigation {

struct Buttonplatz {
    platform::Pixelrechteck platz;  // in the preview frame
    bool gestreckt = false;         // the picture is drawn at this size rather than its own
    bool operator==(const Buttonplatz&) const = default;
};

// The picture w × h in the frame W × H. Wider than 80 % of the frame: the divisor
// n = w × 1.2 / W + 1 (rounded) divides both sides; then, still higher than 80 % of the frame, the
// divisor becomes n + h × 1.2 / H + 1, the sum rounded, and divides the sides once more. Rounding
// halves to even. A frame without area leaves the picture at its size, placed at the top left.
[[nodiscard]] Buttonplatz PasseButtonEin(int32_t rahmenBreite, int32_t rahmenHoehe, int32_t breite, int32_t hoehe);

}  // namespace navigation
