#pragma once
// A rectangle: its left and top edge and its size, in the unit it is measured in. The unit is part
// of the type, so that a rectangle in twips cannot be handed to code that wants pixels (or the
// other way round) without one of the conversions in `platform/Bildschirm.h`. Stored records and
// Qt keep their own numbers; the rectangle is made from them and turned back where they are met.

#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform {

// The units: pixels of the surface the rectangle lies on, twips of the window layouts (at the
// screen's twips per pixel), centimetres of paper.
struct Pixel {};
struct Twips {};
struct Zentimeter {};

template <class Einheit, class Zahl = int32_t>
struct Rechteck {
    Zahl Left = 0;
    Zahl Top = 0;
    Zahl Width = 0;
    Zahl Height = 0;
    bool operator==(const Rechteck&) const = default;

    // The rectangle between the edges left, top, right and bottom.
    [[nodiscard]] static constexpr Rechteck AusKanten(Zahl links, Zahl oben, Zahl rechts, Zahl unten)
    {
        return {links, oben, rechts - links, unten - oben};
    }
    [[nodiscard]] constexpr Zahl Right() const { return Left + Width; }
    [[nodiscard]] constexpr Zahl Bottom() const { return Top + Height; }

    // Whether (x, y) lies strictly inside: a point on an edge is outside, as the hit tests of the
    // page tools have it.
    template <class Wert>
    [[nodiscard]] constexpr bool Contains(Wert x, Wert y) const
    {
        return Left < x && x < Right() && Top < y && y < Bottom();
    }

    // The part both rectangles cover; one that only touches the other gives an overlap of no width
    // or height, one that lies apart (or turned over) none.
    [[nodiscard]] constexpr std::optional<Rechteck> Intersect(const Rechteck& b) const
    {
        const Rechteck r = AusKanten(std::max(Left, b.Left), std::max(Top, b.Top), std::min(Right(), b.Right()),
                                     std::min(Bottom(), b.Bottom()));
        if (r.Width < 0 || r.Height < 0)
            return std::nullopt;
        return r;
    }

    // The smallest rectangle around both.
    [[nodiscard]] constexpr Rechteck United(const Rechteck& b) const
    {
        return AusKanten(std::min(Left, b.Left), std::min(Top, b.Top), std::max(Right(), b.Right()),
                         std::max(Bottom(), b.Bottom()));
    }
};

using Pixelrechteck = Rechteck<Pixel>;
using Twipsrechteck = Rechteck<Twips>;

}  // namespace platform
