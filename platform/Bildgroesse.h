#pragma once
// A size in whole pixels: a picture's own size, the size it is drawn at or is to get, or the
// size a text takes.

#include <cstdint>

namespace platform {

struct Bildgroesse {
    int32_t breite = 0;
    int32_t hoehe = 0;
    bool operator==(const Bildgroesse&) const = default;
};

}  // namespace platform
