#pragma once
// What a key on the focused handle does with the selection. The arrow keys replay a whole handle
// gesture (press at (100, 100), one move, release) so a key acts exactly as a mouse drag of that
// handle: without modifier or with Ctrl (five steps) the centre handle moves the selection; with
// Shift (Shift+Ctrl: five steps) the right or bottom edge handle resizes it, ten (twenty) steps for
// a text, which then scales its font. Alt (Shift+Alt: five degrees) with Left or Right turns a
// focused picture; Enter opens the focused element's properties. A step is the grid spacing while
// snapping is on.

#include <cstdint>

#include "album/Elementart.h"
#include "pages/geometrie/Fangraster.h"

namespace geometrie {

inline constexpr int16_t kTasteEnter = 13;
inline constexpr int16_t kTasteLinks = 37;
inline constexpr int16_t kTasteOben = 38;
inline constexpr int16_t kTasteRechts = 39;
inline constexpr int16_t kTasteUnten = 40;
// Modifier mask of the key and mouse events.
inline constexpr int16_t kUmschalt = 1;
inline constexpr int16_t kStrg = 2;
inline constexpr int16_t kAlt = 4;

// The point every replayed gesture presses and releases at.
inline constexpr float kGestenStart = 100;

struct Tastenwirkung {
    enum class Art { Nichts, Geste, Drehen, Eigenschaften };
    Art art = Art::Nichts;
    int griff = 0;         // Geste: the handle pressed
    float x = kGestenStart;  // Geste: the move's point
    float y = kGestenStart;
    bool textSkalieren = false;  // Geste: the focused text's `Groessenmodus` becomes 1 after the press
    int32_t grad = 0;            // Drehen: degrees added to the picture's rotation
    bool operator==(const Tastenwirkung&) const = default;
};

[[nodiscard]] Tastenwirkung Fokus_KeyDown(int16_t keyCode, int16_t shift, album::Elementart fokusTyp,
                                          const tRaster& raster);

}  // namespace geometrie
