#pragma once
// A rectangle: its left and top edge and its size, in the unit it is measured in. The unit is part
// of the type, so that a rectangle in twips cannot be handed to code that wants pixels (or the
// other way round) without one of the conversions in `platform/Bildschirm.h`. Stored records and
// Qt keep their own numbers; the rectangle is made from them and turned back where they are met.

#include <cstdint>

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
};

using Pixelrechteck = Rechteck<Pixel>;
using Twipsrechteck = Rechteck<Twips>;

}  // namespace platform
