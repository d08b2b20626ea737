#pragma once
// The size of a picture in whole pixels: its own size, the size it is drawn at, or the size it is
// to get.

#include <cstdint>

namespace platform {

struct Bildgroesse {
    int32_t breite = 0;
    int32_t hoehe = 0;
    bool operator==(const Bildgroesse&) const = default;
};

}  // namespace platform
