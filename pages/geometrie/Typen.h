#pragma once
// The small value types of page geometry: workspace points, the place of an element control, and
// the kind names by which the page window names its elements. All positions and sizes are
// workspace pixels.

#include <array>
#include <cstdint>

#include "album/Elementart.h"

namespace geometrie {

// The kind names of the selection, compared exactly.
inline constexpr const char* kBild = album::Artname(album::Elementart::Bild);
inline constexpr const char* kText = album::Artname(album::Elementart::Text);
inline constexpr const char* kPanorama = album::Artname(album::Elementart::Panorama);
inline constexpr const char* kSuchmaschine = album::Artname(album::Elementart::Suchmaschine);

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
