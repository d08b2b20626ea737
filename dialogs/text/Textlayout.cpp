#include "dialogs/text/Textlayout.h"

#include <algorithm>

namespace textdialog {

namespace {

// The design places: the tab control, the first button's top, the boxes' places in their tabs.
constexpr platform::Twipsrechteck kTabDesign{60, 90, 6015, 4005};
constexpr int32_t kKnopfObenDesign = 4170;
constexpr platform::Twipsrechteck kEingabeDesign{105, 495, 5745, 3375};
constexpr platform::Twipsrechteck kTippsDesign{240, 1680, 5535, 2055};

// The margins of the design.
constexpr int32_t kRechterRand = kDesignBreite - kTabDesign.Width - kTabDesign.Left;  // also between the buttons
constexpr int32_t kUntererRand = kDesignHoehe - kTabDesign.Top - kTabDesign.Height;   // below the tab control
constexpr int32_t kKnopfRand = kDesignHoehe - kKnopfObenDesign - kKnopfHoehe;         // below the buttons

}  // namespace

Textanordnung OrdneTextdialog(int32_t breite, int32_t hoehe)
{
    Textanordnung a;
    a.breite = std::max(breite, kDesignBreite);
    a.hoehe = std::max(hoehe, kDesignHoehe);
    a.SSTab1 = {kTabDesign.Left, kTabDesign.Top, a.breite - kTabDesign.Left - kRechterRand,
                a.hoehe - kTabDesign.Top - kUntererRand};
    a.txtEingabe = {kEingabeDesign.Left, kEingabeDesign.Top, a.SSTab1.Width - 200,
                    a.SSTab1.Height - kEingabeDesign.Top - 100};
    a.txtTippDatenbank = {kTippsDesign.Left, kTippsDesign.Top, a.SSTab1.Width - 400,
                          a.SSTab1.Height - kTippsDesign.Top - 100};
    a.cmdHilfe = {a.breite - kRechterRand - kKnopfBreite, a.hoehe - kKnopfRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe};
    a.Abbrechen = {a.cmdHilfe.Left - kRechterRand - kKnopfBreite, a.cmdHilfe.Top, kKnopfBreite, kKnopfHoehe};
    a.OK = {a.Abbrechen.Left - kRechterRand - kKnopfBreite, a.Abbrechen.Top, kKnopfBreite, kKnopfHoehe};
    return a;
}

}  // namespace textdialog
