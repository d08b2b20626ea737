#include "dialogs/text/Textlayout.h"

#include <algorithm>

namespace textdialog {

namespace {

// The design places: the tab control, the first button's top, the boxes' places in their tabs.
constexpr Rechteck kTabDesign{60, 90, 6015, 4005};
constexpr double kKnopfObenDesign = 4170;
constexpr Rechteck kEingabeDesign{105, 495, 5745, 3375};
constexpr Rechteck kTippsDesign{240, 1680, 5535, 2055};

}  // namespace

Textlayout::Textlayout(double breite, double hoehe)
    : mTabOben(kTabDesign.top),
      mTabLinks(kTabDesign.left),
      mRechterRand(breite - kTabDesign.width - kTabDesign.left),
      mUntererRand(hoehe - kTabDesign.top - kTabDesign.height),
      mKnopfRand(hoehe - kKnopfObenDesign - kKnopfHoehe),
      mMinBreite(breite),
      mMinHoehe(hoehe)
{
}

Textanordnung Textlayout::Ordne(double breite, double hoehe) const
{
    Textanordnung a;
    a.breite = std::max(breite, mMinBreite);
    a.hoehe = std::max(hoehe, mMinHoehe);
    a.SSTab1 = {mTabLinks, mTabOben, a.breite - mTabLinks - mRechterRand, a.hoehe - mTabOben - mUntererRand};
    a.txtEingabe = {kEingabeDesign.left, kEingabeDesign.top, a.SSTab1.width - 200,
                    a.SSTab1.height - kEingabeDesign.top - 100};
    a.txtTippDatenbank = {kTippsDesign.left, kTippsDesign.top, a.SSTab1.width - 400,
                          a.SSTab1.height - kTippsDesign.top - 100};
    a.cmdHilfe = {a.breite - mRechterRand - kKnopfBreite, a.hoehe - mKnopfRand - kKnopfHoehe, kKnopfBreite, kKnopfHoehe};
    a.Abbrechen = {a.cmdHilfe.left - mRechterRand - kKnopfBreite, a.cmdHilfe.top, kKnopfBreite, kKnopfHoehe};
    a.OK = {a.Abbrechen.left - mRechterRand - kKnopfBreite, a.Abbrechen.top, kKnopfBreite, kKnopfHoehe};
    return a;
}

}  // namespace textdialog
