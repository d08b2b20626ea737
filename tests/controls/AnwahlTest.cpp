/*
 * Places the nine selection handles by arithmetic first, then drives a real handle group with
 * mouse and key events. UmRechteck and AufPunkten give plain coordinates, Platziere moves the
 * handles to them, and a handle's event comes out as a signal of its group with the handle's index
 * as first argument. Indexes 0 to 7 run clockwise from the top left corner, and 8 is the middle.
 * The widget tests need the application object that the fixture fetches before a page is made.
 */
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/anwahl/Anwahl.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "controls/anwahl/AnwahlLage.h"
#include "tests/ui/QtAnwendung.h"

using namespace anwahl;

// The outer handles stand outside the rectangle: 20 - 8 = 12 on the left, 20 + 100 = 120 on the
// right. The middle ones are centred on their point with half a handle: 20 + 50 - 4 = 66. An odd
// width keeps its half, 20 + 50.5 - 4 = 66.5; rounding comes later, in Platziere.
TEST(AnwahlLage, UmRechteckTabelle)
{
    const Griffplaetze g = UmRechteck(20, 30, 100, 50);
    const Griffplaetze erwartet{{{12, 22}, {66, 22}, {120, 22}, {120, 51}, {120, 80}, {66, 80}, {12, 80}, {12, 51}, {66, 51}}};
    EXPECT_EQ(g, erwartet);
    EXPECT_EQ(UmRechteck(20, 30, 101, 50)[1], (Griffplatz{66.5, 22}));
    // Negative sizes are placed by the same rule, not corrected.
    EXPECT_EQ(UmRechteck(0, 0, -10, -4)[4], (Griffplatz{-10, -4}));
}

// Here each handle is centred on its point, 4 less both ways: (50, -21) gives (46, -25). The last
// two arguments are the centre for handle 8: 60.5 - 4 = 56.5 and 45 - 4 = 41.
TEST(AnwahlLage, AufPunktenEinesGedrehtenBildes)
{
    const std::array<Griffplatz, 8> p{{{50, -21}, {86, 14}, {121, 50}, {86, 86}, {50, 121}, {14, 86}, {-21, 50}, {14, 14}}};
    const Griffplaetze g = AufPunkten(p, 10 + 101 / 2.0, 20 + 50 / 2.0);
    EXPECT_EQ(g[0], (Griffplatz{46, -25}));
    EXPECT_EQ(g[6], (Griffplatz{-25, 46}));
    EXPECT_EQ(g[8], (Griffplatz{56.5, 41}));
}

class AnwahlTest : public ::testing::Test {
protected:
    // Qt aborts when a QWidget is constructed without a QApplication.
    void SetUp() override { testhilfe::Anwendung(); }
};

TEST_F(AnwahlTest, MausMitIndexUndCodes)
{
    QWidget seite;
    seite.resize(200, 200);
    Anwahlgruppe gruppe(&seite);
    gruppe.Platziere(UmRechteck(20, 30, 100, 50), false);
    gruppe.Zeige(true);
    seite.show();
    QSignalSpy runter(&gruppe, &Anwahlgruppe::MouseDown);
    QSignalSpy bewegt(&gruppe, &Anwahlgruppe::MouseMove);
    QSignalSpy hoch(&gruppe, &Anwahlgruppe::MouseUp);
    QSignalSpy doppel(&gruppe, &Anwahlgruppe::DblClick);

    Anwahl* griff4 = gruppe.Griff(4);
    EXPECT_EQ(griff4->pos(), QPoint(120, 80));
    QTest::mousePress(griff4, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier, QPoint(3, 4));
    // Qt names no button as the cause of a move, so the one held has to come from the event's list
    // of pressed buttons.
    QMouseEvent zug(QEvent::MouseMove, QPointF(5, 6), griff4->mapToGlobal(QPointF(5, 6)), Qt::NoButton, Qt::LeftButton,
                    Qt::ControlModifier);
    QApplication::sendEvent(griff4, &zug);
    QTest::mouseRelease(griff4, Qt::RightButton, Qt::NoModifier, QPoint(5, 6));

    ASSERT_EQ(runter.count(), 1);
    EXPECT_EQ(runter[0][0].toInt(), 4);
    // The button is 1 for left and 2 for right. The next argument adds Shift 1, Control 2 and Alt
    // 4, so Shift with Alt is 5.
    EXPECT_EQ(runter[0][1].value<qint16>(), 1);
    EXPECT_EQ(runter[0][2].value<qint16>(), 5);
    EXPECT_EQ(runter[0][3].toFloat(), 3.f);
    ASSERT_EQ(bewegt.count(), 1);
    EXPECT_EQ(bewegt[0][1].value<qint16>(), 1);  // the buttons held
    EXPECT_EQ(bewegt[0][2].value<qint16>(), 2);
    ASSERT_EQ(hoch.count(), 1);
    EXPECT_EQ(hoch[0][1].value<qint16>(), 2);
    EXPECT_EQ(doppel.count(), 0);

    // A double click as the system delivers it (press, release, double click, release) gives no
    // second press, so it cannot start a second drag.
    Anwahl* mitte = gruppe.Griff(8);
    QTest::mouseClick(mitte, Qt::LeftButton);
    QMouseEvent doppelklick(QEvent::MouseButtonDblClick, QPointF(4, 4), mitte->mapToGlobal(QPointF(4, 4)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mitte, &doppelklick);
    QTest::mouseRelease(mitte, Qt::LeftButton);
    EXPECT_EQ(doppel.count(), 1);
    EXPECT_EQ(doppel[0][0].toInt(), 8);
    // Both counts include the first drag above: presses 1 + 1, releases 1 + 2.
    EXPECT_EQ(runter.count(), 2);
    EXPECT_EQ(hoch.count(), 3);
}

TEST_F(AnwahlTest, TastenAmFokussiertenMittelgriff)
{
    QWidget seite;
    seite.resize(200, 200);
    Anwahlgruppe gruppe(&seite);
    gruppe.Zeige(true);
    seite.show();
    gruppe.Platziere(UmRechteck(20, 30, 100, 50), true);
    QSignalSpy tasten(&gruppe, &Anwahlgruppe::KeyDown);
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        qint16 code, shift;
    };
    // The arrows give 37 to 40 and both Enter keys 13; the keypad modifier adds nothing to the
    // shift value.
    for (const auto& f : std::initializer_list<Fall>{
             {Qt::Key_Left, Qt::NoModifier, 37, 0},
             {Qt::Key_Up, Qt::ShiftModifier, 38, 1},
             {Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier, 39, 6},
             {Qt::Key_Down, Qt::NoModifier, 40, 0},
             {Qt::Key_Return, Qt::NoModifier, 13, 0},
             {Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
         }) {
        tasten.clear();
        QTest::keyClick(gruppe.Griff(8), f.taste, f.mod);
        ASSERT_EQ(tasten.count(), 1) << f.taste;
        EXPECT_EQ(tasten[0][0].toInt(), 8);
        EXPECT_EQ(tasten[0][1].value<qint16>(), f.code);
        EXPECT_EQ(tasten[0][2].value<qint16>(), f.shift);
    }
    tasten.clear();
    QTest::keyClick(gruppe.Griff(8), Qt::Key_F5);
    EXPECT_EQ(tasten.count(), 0);
}

// Halves go to the even neighbour, 66.5 down to 66 but 51.5 up to 52. The page is never shown, so
// Sichtbar answers for the group's own setting, not for what is on the screen.
TEST_F(AnwahlTest, HalbePixelGeradeGerundet)
{
    QWidget seite;
    Anwahlgruppe gruppe(&seite);
    EXPECT_FALSE(gruppe.Sichtbar());
    gruppe.Platziere(UmRechteck(20, 30, 101, 51), false);
    EXPECT_EQ(gruppe.Griff(1)->pos(), QPoint(66, 22));  // 66.5
    EXPECT_EQ(gruppe.Griff(7)->pos(), QPoint(12, 52));  // 51.5
    gruppe.Zeige(true);
    EXPECT_TRUE(gruppe.Sichtbar());
    EXPECT_EQ(gruppe.Griff(0)->size(), QSize(kGriffgroesse, kGriffgroesse));
}
