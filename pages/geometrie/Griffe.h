#pragma once
// The nine selection handles by number: corners 0, 2, 4, 6 (clockwise from top left), edge middles
// 1, 3, 5, 7 and the centre 8, which moves the selection.

namespace geometrie {

inline constexpr int kMittelgriff = 8;

// The handle opposite handle h (0..7).
[[nodiscard]] constexpr int Gegenueber(int h) { return (h + 4) % 8; }

// Which edges a drag of the handle moves.
[[nodiscard]] constexpr bool BewegtLinks(int h) { return h == 0 || h == 6 || h == 7; }
[[nodiscard]] constexpr bool BewegtRechts(int h) { return h == 2 || h == 3 || h == 4; }
[[nodiscard]] constexpr bool BewegtOben(int h) { return h == 0 || h == 1 || h == 2; }
[[nodiscard]] constexpr bool BewegtUnten(int h) { return h == 4 || h == 5 || h == 6; }

}  // namespace geometrie
