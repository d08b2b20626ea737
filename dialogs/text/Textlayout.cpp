#include "dialogs/text/Textlayout.h"

#include <algorithm>

namespace textdialog {

namespace {

// The design places: the tab control, the first button's top, the boxes' places in their tabs.
constexpr Rechteck kTabDesign{60, 90, 6015, 4005};
constexpr double kKnopfObenDesign = 4170;
constexpr Rechteck kEingabeDesign{105, 495, 5745, 3375};
constexpr Rechteck kTippsDesign{240, 1680, 5535, 2055};

// The margins of the design.
constexpr double kRechterRand = kDesignBreite - kTabDesign.width - kTabDesign.left;  // also between the buttons
constexpr double kUntererRand = kDesignHoehe - kTabDesign.top - kTabDesign.height;   // below the tab control
constexpr double kKnopfRand = kDesignHoehe - kKnopfObenDesign - kKnopfHoehe;         // below the buttons

}  // namespace

Textanordnung OrdneTextdialog(double breite, double hoehe)
{
    Textanordnung a;
    a.breite = std::max(breite, kDesignBreite);
    a.hoehe = std::max(hoehe, kDesignHoehe);
    a.SSTab1 = {kTabDesign.left, kTabDesign.top, a.breite - kTabDesign.left - kRechterRand,
                a.hoehe - kTabDesign.top - kUntererRand};
    a.txtEingabe = {kEingabeDesign.left, kEingabeDesign.top, a.SSTab1.width - 200,
                    a.SSTab1.height - kEingabeDesign.top - 100};
    a.txtTippDatenbank = {kTippsDesign.left, kTippsDesign.top, a.SSTab1.width - 400,
                          a.SSTab1.height - kTippsDesign.top - 100};
    a.cmdHilfe = {a.breite - kRechterRand - kKnopfBreite, a.hoehe - kKnopfRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe};
    a.Abbrechen = {a.cmdHilfe.left - kRechterRand - kKnopfBreite, a.cmdHilfe.top, kKnopfBreite, kKnopfHoehe};
    a.OK = {a.Abbrechen.left - kRechterRand - kKnopfBreite, a.Abbrechen.top, kKnopfBreite, kKnopfHoehe};
    return a;
}

}  // namespace textdialog
