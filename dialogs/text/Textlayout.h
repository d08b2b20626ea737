#pragma once
// The text dialog's layout in twips: the tab control grows with the window, the two multi-line
// boxes grow with the tab control, and the three buttons stay at the lower right. The margins are
// those of the design, whose size is also the smallest the window may take.

#include <cstdint>

#include "platform/Rechteck.h"

namespace textdialog {

// The window's client area at design.
inline constexpr int32_t kDesignBreite = 6105;
inline constexpr int32_t kDesignHoehe = 4710;
// The buttons' size.
inline constexpr int32_t kKnopfBreite = 1350;
inline constexpr int32_t kKnopfHoehe = 435;

// Where everything goes; the multi-line boxes are placed within their tab's page.
struct Textanordnung {
    int32_t breite = 0;  // the window's size after the minimum was applied
    int32_t hoehe = 0;
    platform::Twipsrechteck SSTab1;
    platform::Twipsrechteck txtEingabe;
    platform::Twipsrechteck txtTippDatenbank;
    platform::Twipsrechteck OK;
    platform::Twipsrechteck Abbrechen;
    platform::Twipsrechteck cmdHilfe;
};

// The layout for a window of this size; a window smaller than the design is laid out at the design.
[[nodiscard]] Textanordnung OrdneTextdialog(int32_t breite, int32_t hoehe);

}  // namespace textdialog
