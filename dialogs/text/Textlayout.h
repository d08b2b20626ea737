#pragma once
// The text dialog's layout in twips: the tab control grows with the window, the two multi-line
// boxes grow with the tab control, and the three buttons stay at the lower right. The margins are
// those of the design, whose size is also the smallest the window may take.

namespace textdialog {

// The window's client area at design.
inline constexpr double kDesignBreite = 6105;
inline constexpr double kDesignHoehe = 4710;
// The buttons' size.
inline constexpr double kKnopfBreite = 1350;
inline constexpr double kKnopfHoehe = 435;

struct Rechteck {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rechteck&) const = default;
};

// Where everything goes; the multi-line boxes are placed within their tab's page.
struct Textanordnung {
    double breite = 0;  // the window's size after the minimum was applied
    double hoehe = 0;
    Rechteck SSTab1;
    Rechteck txtEingabe;
    Rechteck txtTippDatenbank;
    Rechteck OK;
    Rechteck Abbrechen;
    Rechteck cmdHilfe;
};

// The layout for a window of this size; a window smaller than the design is laid out at the design.
[[nodiscard]] Textanordnung OrdneTextdialog(double breite, double hoehe);

}  // namespace textdialog
