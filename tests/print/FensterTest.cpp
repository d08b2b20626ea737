// The print sheet window over its sheet: captions in both languages, the preview box's clicks
// and handle drags reaching the sheet, and a resize that lays the preview out again.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Anwendung.h"
#include "Blatthilfe.h"
#include "album/Kern.h"
#include "tools/print/fenster/Vorschaubox.h"
#include "tools/print/fenster/frmDruckenMulti.h"

namespace {

using drucktest::kGruen;
using drucktest::kRot;

// Qt needs its application object before the first widget is built, so it is set up once for the
// suite. The recording printer is a fixture member and so outlives the windows the tests build on
// it.
class FensterTest : public drucktest::BlattTest {
protected:
    static void SetUpTestSuite() { drucktest::SichereAnwendung(); }
    drucktest::Aufzeichner mDrucker;
};

QStringList knoepfe(const QWidget& w)
{
    QStringList texte;
    for (const QPushButton* k : w.findChildren<QPushButton*>())
        texte << k->text();
    return texte;
}

TEST_F(FensterTest, CaptionsFollowTheLanguage)
{
    {
        // The inner scope destroys this window before the language changes, so the English
        // captions are checked on a newly built one.
        druck::frmDruckenMulti fenster(mDrucker);
        EXPECT_EQ(fenster.windowTitle(), "Drucken");
        EXPECT_TRUE(knoepfe(fenster).contains("Anordnen"));
        EXPECT_TRUE(knoepfe(fenster).contains("Eigenschaften"));
    }
    album::kern().ProgrammOptionen.Sprache = "englisch";
    druck::frmDruckenMulti fenster(mDrucker);
    EXPECT_EQ(fenster.windowTitle(), "Drucken");
    const QStringList texte = knoepfe(fenster);
    for (const char* t : {"Arrange", "Centering", "Properties", "Printing", "Cancel", "Save", "Load"})
        EXPECT_TRUE(texte.contains(t)) << t;
    QStringList beschriftungen;
    for (const QLabel* l : fenster.findChildren<QLabel*>())
        beschriftungen << l->text();
    // contains() compares whole strings, so the leading and trailing spaces belong to the expected
    // captions.
    for (const char* t : {"Beam (%):", "  Distortion allow", "Take all the pictures", "Preview: "})
        EXPECT_TRUE(beschriftungen.contains(t)) << t;
}

TEST_F(FensterTest, ClicksAndDragsInThePreviewReachTheSheet)
{
    bild("a.bmp", 40, 30, kRot);
    bild("b.bmp", 30, 40, kGruen);
    druck::frmDruckenMulti fenster(mDrucker);
    // The list is separated by semicolons, and the second name carries no folder although both
    // pictures lie in the same one.
    ASSERT_TRUE(fenster.Form_Load(pfad("a.bmp") + ";b.bmp"));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    druck::Druckblatt& blatt = fenster.blatt();
    auto& box = fenster.Picture1();
    // The scale depends on the box's size, so it is read only once the window is on screen.
    const double k = blatt.PixelJeCm();
    // Turns a frame's centre from centimetres into box pixels: left 2 and width 6 at 20 pixels a
    // centimetre give x = 100.
    const auto mitte = [&](int i) {
        const auto& r = blatt.Image1[i];
        return QPoint(static_cast<int>((r.links + r.breite / 2) * k), static_cast<int>((r.oben + r.hoehe / 2) * k));
    };
    QTest::mouseClick(&box, Qt::LeftButton, {}, mitte(2));
    EXPECT_EQ(blatt.AktBild, 2);
    EXPECT_EQ(fenster.findChild<QLineEdit*>()->text().isEmpty(), false);

    // The bottom-right handle dragged 20 pixels right and down, distortion allowed.
    blatt.chkVerzerrungZulassen = 1;
    const auto vorher = blatt.Image1[2];
    // The 3 pixels move the point off the handle's corner and into its square. The check below
    // makes sure that the press really grabs this handle.
    const QPoint griff(static_cast<int>(blatt.Fokus[4].x) + 3, static_cast<int>(blatt.Fokus[4].y) + 3);
    ASSERT_EQ(box.Griff(griff), 4);
    QTest::mousePress(&box, Qt::LeftButton, {}, griff);
    // Built by hand because a drag needs the left button reported as held during the move. The
    // move's own button stays NoButton, since no button changed.
    QMouseEvent zug(QEvent::MouseMove, griff + QPoint(20, 20), box.mapToGlobal(griff + QPoint(20, 20)), Qt::NoButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(&box, &zug);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, griff + QPoint(20, 20));
    // At 40 pixels a centimetre, 20 pixels would add 0.5 cm. The tolerance absorbs the rounding to
    // whole pixels.
    EXPECT_NEAR(blatt.PosBreite[2], vorher.breite + 20 / k, 0.2);
    EXPECT_NEAR(blatt.PosHoehe[2], vorher.hoehe + 20 / k, 0.2);
    EXPECT_TRUE(blatt.FokusVisible);
}

TEST_F(FensterTest, ResizingLaysThePreviewOutAgainAndATinyWindowShowsNoError)
{
    bild("a.bmp", 40, 30, kRot);
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(fenster.Form_Load(pfad("a.bmp")));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    fenster.resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(fenster.blatt().BoxBreite, fenster.Picture1().width());
    EXPECT_GT(fenster.Picture1().width(), 500);
    // Frames are kept in centimetres relative to the page frame, so a new box size must not
    // disturb this sum.
    EXPECT_DOUBLE_EQ(fenster.blatt().Image1[1].links, fenster.blatt().shpSeitenrahmen.links + fenster.blatt().PosLinks[1]);
    // Leaves hardly any room for the box. The return to a normal size then shows that the layout
    // recovers from it.
    fenster.resize(20, 20);
    QApplication::processEvents();
    fenster.resize(700, 450);
    QApplication::processEvents();
    EXPECT_EQ(fenster.blatt().BoxBreite, fenster.Picture1().width());
}

}  // namespace
