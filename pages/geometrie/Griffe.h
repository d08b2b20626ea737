#pragma once
// The nine selection handles by number: corners 0, 2, 4, 6 (clockwise from top left), edge middles
// 1, 3, 5, 7 and the centre 8, which moves the selection.

namespace geometrie {

inline constexpr int kMittelgriff = 8;

// What a handle drag leaves of an element: a dragged side of a panorama, search element or text
// box stops at this many pixels, and this many pixels of the element stay right of and below the
// page's top-left corner.
inline constexpr int kKleinsteSeite = 10;
inline constexpr int kSichtbarerRest = 5;

// The handle opposite handle h (0..7).
[[nodiscard]] constexpr int Gegenueber(int h) { return (h + 4) % 8; }

// Which edges a drag of the handle moves.
[[nodiscard]] constexpr bool BewegtLinks(int h) { return h == 0 || h == 6 || h == 7; }
[[nodiscard]] constexpr bool BewegtRechts(int h) { return h == 2 || h == 3 || h == 4; }
[[nodiscard]] constexpr bool BewegtOben(int h) { return h == 0 || h == 1 || h == 2; }
[[nodiscard]] constexpr bool BewegtUnten(int h) { return h == 4 || h == 5 || h == 6; }

}  // namespace geometrie
