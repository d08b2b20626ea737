#pragma once
// Where the nine selection handles sit, as a pure function of what they surround. The places are
// the handles' top-left corners in the parent's pixels and may fall on half pixels; the widgets take
// them rounded half to even.

#include <array>

namespace anwahl {

// Every handle is a square of this many pixels.
inline constexpr int kGriffgroesse = 9;

struct Griffplatz {
    double Left = 0;
    double Top = 0;
    bool operator==(const Griffplatz&) const = default;
};
using Griffplaetze = std::array<Griffplatz, 9>;

// Around a rectangle: corners and edge handles just outside it (8 pixels left of or above it, or
// right on its right or bottom edge), edge middles and the centre handle centred on their edge or
// on the rectangle. Handle order: 0 top left, clockwise to 7 left middle, 8 centre.
[[nodiscard]] Griffplaetze UmRechteck(double left, double top, double width, double height);

// On the points of a turned picture: handles 0..7 centred on the eight points, handle 8 centred on
// the middle of the picture's box.
[[nodiscard]] Griffplaetze AufPunkten(const std::array<Griffplatz, 8>& punkte, double mitteX, double mitteY);

}  // namespace anwahl
