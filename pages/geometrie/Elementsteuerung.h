#pragma once
// What the drag needs of a page's element controls: their place, visibility, a picture's drawn size
// and rotation, a text label's font size and caption, and the measuring of texts. The page window
// implements it over its widgets; tests and benchmarks over plain values. Elements are named by
// kind and number, as the selection names them.

#include <cstdint>

#include "album/Elementart.h"
#include "pages/geometrie/Textziehen.h"
#include "pages/geometrie/Typen.h"
#include "platform/Bildgroesse.h"

namespace geometrie {

class IElementsteuerung {
public:
    virtual ~IElementsteuerung() = default;

    // True when the page has the control of that element loaded.
    [[nodiscard]] virtual bool Vorhanden(album::Elementart typ, int32_t nr) const = 0;
    [[nodiscard]] virtual Steuerlage Lage(album::Elementart typ, int32_t nr) const = 0;
    virtual void SetzeLage(album::Elementart typ, int32_t nr, const Steuerlage& lage) = 0;
    virtual void SetzeSichtbar(album::Elementart typ, int32_t nr, bool sichtbar) = 0;

    // A picture's image box: its drawn size before turning, and its rotation in degrees.
    [[nodiscard]] virtual platform::Bildgroesse Bildgroesse(int32_t nr) const = 0;
    virtual void SetzeBildgroesse(int32_t nr, platform::Bildgroesse mass) = 0;
    [[nodiscard]] virtual int32_t Drehung(int32_t nr) const = 0;
    // Switches turning on when it is off, sets the rotation and returns the one the box accepted.
    virtual int32_t SetzeDrehung(int32_t nr, int32_t grad) = 0;

    // A text's label (place, font size, caption) and the measuring in its font.
    [[nodiscard]] virtual Textlabel Label(int32_t nr) const = 0;
    virtual void SetzeLabel(int32_t nr, const Textlabel& label) = 0;
    [[nodiscard]] virtual Textmesser Messer(int32_t nr) const = 0;
};

}  // namespace geometrie
