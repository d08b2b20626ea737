#pragma once
// The image box's geometry, free of widgets: the drawn size of a picture by scale method (with
// and without rotation) and where the drawn picture sits in the box. Whole numbers come from
// reals by rounding half to even; ratios the box keeps in single precision are floats.

#include <cstdint>
#include <optional>

#include "platform/Bildgroesse.h"

namespace bildbox {

enum ScaleMethod : int32_t { aiScaled = 0, aiStretch = 1, aiScaleDownOnly = 2, aiActualSize = 3, aiLockScale = 4 };

struct Skalierung {
    int32_t bildBreite = 0;  // the picture's own size; 0 for an empty picture
    int32_t bildHoehe = 0;
    int32_t methode = aiScaled;  // negative: the box's own method; above 4 counts as 4
    platform::Bildgroesse gewuenscht;  // below 1: the box's scale width or height
    bool gedreht = false;        // the size that fits the turned picture
};

// `GetImageScales`: the drawn size for the request, in a box of `box` pixels whose own method is
// `boxMethode`, turned by `rotation` degrees, that draws at `gezeichnet` now. Empty when the
// picture is empty, and when turning a stretched picture into a box without width or height
// (which has no answer).
[[nodiscard]] std::optional<platform::Bildgroesse> GetImageScales(const Skalierung& s, int32_t boxMethode,
                                                                  platform::Bildgroesse box, int32_t rotation,
                                                                  platform::Bildgroesse gezeichnet);

struct Platz {
    int32_t links = 0;
    int32_t oben = 0;
    int32_t diagonale = 0;    // of the drawn size, while rotation is on
    bool eigeneGroesse = false;  // drawn at exactly the picture's size, without rotation
    bool operator==(const Platz&) const = default;
};

// Where the drawn picture sits in a box of `box` pixels.
[[nodiscard]] Platz Lage(platform::Bildgroesse gezeichnet, platform::Bildgroesse bild, platform::Bildgroesse box,
                         bool rotation, int32_t methode);

}  // namespace bildbox
