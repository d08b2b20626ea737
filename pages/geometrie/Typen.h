#pragma once
// The small value types of page geometry: workspace points and the place of an element control.
// All positions and sizes are workspace pixels. Elements are named by their kind
// (`album::Elementart`) and number.

#include <array>
#include <cstdint>

namespace geometrie {

struct tEckPunkt {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const tEckPunkt&) const = default;
};

// Entries 0..7: corners and edge middles of a turned picture in handle order; 8: centre of its box;
// 9: never written.
using EckPunkteFeld = std::array<tEckPunkt, 10>;

// The place of an element control as the control keeps it: reals, so a label may sit on a half
// pixel. Records take it rounded half to even.
struct Steuerlage {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const Steuerlage&) const = default;
};

}  // namespace geometrie
