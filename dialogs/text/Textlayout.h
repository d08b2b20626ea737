#pragma once
// The text dialog's layout in twips: the tab control grows with the window, the two multi-line
// boxes grow with the tab control, and the three buttons stay at the lower right. The margins are
// taken once, from the design positions at the window's size at load, which is also the smallest
// size the window may take.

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

class Textlayout {
public:
    // The layout numbers for a window of this size at load.
    Textlayout(double breite = kDesignBreite, double hoehe = kDesignHoehe);

    [[nodiscard]] Textanordnung Ordne(double breite, double hoehe) const;

    [[nodiscard]] double MinBreite() const { return mMinBreite; }
    [[nodiscard]] double MinHoehe() const { return mMinHoehe; }

private:
    double mTabOben;
    double mTabLinks;
    double mRechterRand;   // also the gap between the buttons
    double mUntererRand;   // below the tab control
    double mKnopfRand;     // below the buttons
    double mMinBreite;
    double mMinHoehe;
};

}  // namespace textdialog
