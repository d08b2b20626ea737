#pragma once
// A rectangle of whole numbers: its left and top edge and its size, in the pixels (or twips) of
// the surface it lies on.

#include <cstdint>

namespace platform {

struct Rechteck {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const Rechteck&) const = default;
};

}  // namespace platform
