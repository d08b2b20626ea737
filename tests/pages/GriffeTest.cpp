// The page surface's handles driving the element drag: mouse gestures on a handle and arrow keys
// change the records and the element controls together.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "controls/host/Steuerelement.h"
#include "pages/Seitenbau.h"
#include "pages/Suchfeld.h"
#include "Seitenfixture.h"

using album::Elementart;
using namespace seiten;
using testhilfe::BildElement;

namespace {

// Builds one mouse event and delivers it straight to `w`. `sendEvent` is synchronous, so whatever
// the event changes is already visible when the call returns, and `ziehe` relies on that between
// its moves.
void maus(QWidget* w, QEvent::Type art, QPointF lokal, Qt::MouseButtons gedrueckt)
{
    // Qt separates the button that caused an event from the buttons held during it. A move has no
    // causing button, so it passes `NoButton` and only `gedrueckt` tells that the left button is
    // down; a release names the left button but has it no longer held.
    QMouseEvent e(art, lokal, w->mapToGlobal(lokal), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Sends only the key press, directly to `w`, so the widget needs no keyboard focus and no release
// follows.
void taste(QWidget* w, int key, Qt::KeyboardModifiers mod)
{
    QKeyEvent e(QEvent::KeyPress, key, mod);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class Griffe : public testhilfe::SeitenTest {
protected:
    // Presses handle `index` at its middle, drags by (dx, dy) in two moves and releases. The handle
    // follows the drag, so each event's point is taken in the handle's place at that moment.
    void ziehe(int index, int dx, int dy)
    {
        QWidget* griff = mFlaeche->Griffe().Griff(index);
        const QPointF mitte(4, 4);
        const QPoint start = griff->pos();
        // Subtracts the way the handle has already gone, because local coordinates move along with
        // it. For a drag of (15, 10), if the first move has shifted the handle by (8, 5), the
        // second point is (4+15-8, 4+10-5) = (11, 9), which is still 15 and 10 away from the press
        // on the workspace. Without the subtraction the handle's own movement would be counted
        // twice.
        const auto lokal = [&](double x, double y) { return mitte + QPointF(x, y) - QPointF(griff->pos() - start); };
        maus(griff, QEvent::MouseButtonPress, mitte, Qt::LeftButton);
        maus(griff, QEvent::MouseMove, lokal(dx / 2.0, dy / 2.0), Qt::LeftButton);
        maus(griff, QEvent::MouseMove, lokal(dx, dy), Qt::LeftButton);
        maus(griff, QEvent::MouseButtonRelease, lokal(dx, dy), Qt::NoButton);
    }
};

TEST_F(Griffe, ZiehenAmMittelgriffVerschiebtDatensatzUndSteuerelement)
{
    // Both settings of `LiveMove` must end in the same geometry, so the expectations below don't
    // depend on the flag.
    for (const album::Flag live : {album::kFalsch, album::kWahr}) {
        SCOPED_TRACE(live);
        album::kern().ProgrammOptionen.LiveMove = live;
        // Leaves a single default entry at index 0, so the picture pushed next gets index 1. It
        // also drops the picture of the previous pass, which has already been moved.
        seite().Bilder.assign(1, {});
        seite().Bilder.push_back(BildElement(bilddatei("a.png", 8, 6), 20, 30, 80, 60));
        mFlaeche->NeuZeichnen();
        mFlaeche->SetzAnker(Elementart::Bild, 1, 0);
        ASSERT_TRUE(mFlaeche->Griffe().Sichtbar());
        // Handle 8 is the centre one: left 20+15=35 and top 30+10=40, with the size staying 80 by
        // 60.
        ziehe(8, 15, 10);
        const auto& b = seite().Bilder[1];
        EXPECT_EQ((std::array<int, 4>{b.Links, b.Oben, b.Breite, b.Hoehe}), (std::array<int, 4>{35, 40, 80, 60}));
        EXPECT_EQ(mFlaeche->Image1(1)->geometry(), QRect(35, 40, 80, 60));
        // `isVisibleTo` asks whether the control would show if the workspace did, so the check
        // doesn't need a window on screen.
        EXPECT_TRUE(mFlaeche->Image1(1)->isVisibleTo(mFlaeche->PicWorkspace()));
        EXPECT_TRUE(mFlaeche->Griffe().Sichtbar());
        // The centre handle sits on the picture's new middle.
        EXPECT_EQ(mFlaeche->Griffe().Griff(8)->geometry().center(), QPoint(75, 70));
        EXPECT_EQ(album::kern().AlbumDaten.Geaendert, album::kWahr);
    }
}

TEST_F(Griffe, EckgriffVergroessertUndMehrfachauswahlZiehtAlle)
{
    album::kern().ProgrammOptionen.LiveMove = album::kWahr;
    seite().Suchmaschinen.push_back(testhilfe::SuchElement(10, 10, 100, 40));
    seite().Suchmaschinen.push_back(testhilfe::SuchElement(200, 100, 50, 20));
    mFlaeche->NeuZeichnen();
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
    ziehe(4, 20, 10);  // bottom right corner
    // The top left corner stays at (10, 10) while the size grows by the drag: 100+20=120 and
    // 40+10=50.
    EXPECT_EQ(mFlaeche->SuchMaschine(1)->geometry(), QRect(10, 10, 120, 50));
    const auto& e1 = seite().Suchmaschinen[1];
    EXPECT_EQ((std::array<int, 4>{e1.Links, e1.Oben, e1.Breite, e1.Hoehe}), (std::array<int, 4>{10, 10, 120, 50}));

    // With two selected, any handle moves the whole selection.
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 2, 1);
    // Handle 0 would resize a single element, but here both keep their size and shift by (-5, 7).
    // The first starts from the result of the earlier drag, 120 by 50 at (10, 10), and the second
    // goes from (200, 100) to (195, 107).
    ziehe(0, -5, 7);
    EXPECT_EQ(mFlaeche->SuchMaschine(1)->geometry(), QRect(5, 17, 120, 50));
    EXPECT_EQ(mFlaeche->SuchMaschine(2)->geometry(), QRect(195, 107, 50, 20));
    EXPECT_EQ(seite().Suchmaschinen[2].Links, 195);
    EXPECT_EQ(seite().Suchmaschinen[2].Oben, 107);
}

TEST_F(Griffe, PfeiltastenBewegenUmDasRaster)
{
    auto& o = album::kern().ProgrammOptionen;
    // The steps differ per axis, 10 across and 8 down, so a mix-up of the two would show. The
    // start at (20, 16) already lies on that grid.
    o.RasterBenutzen = album::kWahr;
    o.RasterBreite = 10;
    o.RasterHoehe = 8;
    seite().Suchmaschinen.push_back(testhilfe::SuchElement(20, 16, 100, 40));
    mFlaeche->NeuZeichnen();
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
    QWidget* mitte = mFlaeche->Griffe().Griff(8);
    struct Fall {
        int key;
        Qt::KeyboardModifiers mod;
        QRect danach;
    };
    // The cases build on each other, each starting from the rectangle the one before left, so
    // their order matters. Left goes 20, 30, then 30-5*10=-20, which shows that an element may
    // leave the workspace on the left. With Shift the position stays and only the width grows,
    // 100+10=110.
    const Fall faelle[] = {
        {Qt::Key_Right, Qt::NoModifier, {30, 16, 100, 40}},
        {Qt::Key_Down, Qt::NoModifier, {30, 24, 100, 40}},
        {Qt::Key_Left, Qt::ControlModifier, {-20, 24, 100, 40}},  // five steps
        {Qt::Key_Right, Qt::ShiftModifier, {-20, 24, 110, 40}},   // wider by one step
    };
    for (const Fall& f : faelle) {
        taste(mitte, f.key, f.mod);
        // The control and, below, the record are compared with the same rectangle after each key,
        // so neither may lag behind the other. The key code in the message tells which case
        // failed.
        EXPECT_EQ(mFlaeche->SuchMaschine(1)->geometry(), f.danach) << f.key;
        const auto& e = seite().Suchmaschinen[1];
        EXPECT_EQ(QRect(e.Links, e.Oben, e.Breite, e.Hoehe), f.danach);
    }
}

TEST_F(Griffe, GriffeFolgenDerAuswahlUndVerschwindenBeimKlickDaneben)
{
    seite().Suchmaschinen.push_back(testhilfe::SuchElement(10, 20, 100, 40));
    mFlaeche->NeuZeichnen();
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
    EXPECT_TRUE(mFlaeche->Griffe().Sichtbar());
    // The middle of the element is (10+100/2, 20+40/2) = (60, 40).
    EXPECT_EQ(mFlaeche->Griffe().Griff(8)->geometry().center(), QPoint(60, 40));
    // A click on the workspace must both hide the handles and empty the selection.
    mFlaeche->PicWorkspace_Click();
    EXPECT_FALSE(mFlaeche->Griffe().Sichtbar());
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());
    // A press on hidden handles with nothing selected moves nothing.
    ziehe(8, 30, 30);
    // `sendEvent` reaches a hidden widget too, so the drag really arrives at the handle and the
    // unchanged rectangle shows that it had no effect.
    EXPECT_EQ(mFlaeche->SuchMaschine(1)->geometry(), QRect(10, 20, 100, 40));
}

// A double click on the handles and Enter on them open the properties of the focused picture or
// text, in edit mode only; a search element has none.
TEST_F(Griffe, DoppelklickUndEnterAufDenGriffenOeffnenDieEigenschaften)
{
    // One element of each type, each at index 1 of its own list, so the loop can select any of
    // them with the same number.
    seite().Bilder.push_back(BildElement(bilddatei("a.png", 8, 6), 20, 30, 80, 60));
    seite().Texte.push_back(testhilfe::TextElement("Hallo", 200, 30));
    seite().Suchmaschinen.push_back(testhilfe::SuchElement(20, 200, 100, 40));
    mFlaeche->NeuZeichnen();
    std::vector<std::pair<Elementart, int32_t>> geoeffnet;
    // Records each request instead of opening anything, so the test can compare type, number and
    // count.
    mFlaeche->ElementEigenschaften = [&](Elementart typ, int32_t n) { geoeffnet.emplace_back(typ, n); };
    struct Fall {
        Elementart typ;
        bool spiel;
        bool oeffnet;
    };
    // Picture and text open in edit mode, the search element does not, and the last case repeats
    // the picture in play mode to show that the mode alone blocks it.
    for (const Fall f : {Fall{Elementart::Bild, false, true}, Fall{Elementart::Text, false, true},
                         Fall{Elementart::Suchmaschine, false, false}, Fall{Elementart::Bild, true, false}}) {
        SCOPED_TRACE(static_cast<int>(f.typ));
        seitenbau().Playmodus = f.spiel ? album::kWahr : album::kFalsch;
        mFlaeche->SetzAnker(f.typ, 1, 0);
        QWidget* griff = mFlaeche->Griffe().Griff(8);
        // Each case counts only its own calls.
        geoeffnet.clear();
        // This is the order Qt uses for a real double click: press, release, then
        // `MouseButtonDblClick` in place of the second press, and a release. The plain first click
        // must not open anything, or the count below would be too high.
        maus(griff, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton);
        maus(griff, QEvent::MouseButtonRelease, {4, 4}, Qt::NoButton);
        maus(griff, QEvent::MouseButtonDblClick, {4, 4}, Qt::LeftButton);
        maus(griff, QEvent::MouseButtonRelease, {4, 4}, Qt::NoButton);
        taste(griff, Qt::Key_Return, Qt::NoModifier);
        // Exactly two calls are expected where opening is allowed, one from the double click and
        // one from Enter, both naming element 1. Otherwise the list must stay empty.
        const std::vector<std::pair<Elementart, int32_t>> erwartet =
            f.oeffnet ? std::vector<std::pair<Elementart, int32_t>>(2, {f.typ, 1})
                      : std::vector<std::pair<Elementart, int32_t>>{};
        EXPECT_EQ(geoeffnet, erwartet);
    }
}
