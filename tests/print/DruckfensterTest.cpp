// The print sheet window over its sheet: captions in both languages, the preview box's clicks
// and handle drags reaching the sheet, and a resize that lays the preview out again.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "Anwendung.h"
#include "Blatthilfe.h"
#include "Knopfsuche.h"
#include "support/Gebietsschema.h"
#include "support/Hilfezitate.h"
#include "support/Markupwache.h"
#include "support/Textplatz.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "tools/print/fenster/QtDrucker.h"
#include "tools/print/fenster/Vorschaubox.h"
#include "tools/print/fenster/frmDruckenMulti.h"

namespace {

using drucktest::kGruen;
using drucktest::kRot;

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
    for (const char* t : {"Beam (%):", "  Distortion allow", "Take all the pictures", "Preview: "})
        EXPECT_TRUE(beschriftungen.contains(t)) << t;
}

TEST_F(FensterTest, ClicksAndDragsInThePreviewReachTheSheet)
{
    bild("a.bmp", 40, 30, kRot);
    bild("b.bmp", 30, 40, kGruen);
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("a.bmp"), pfad("b.bmp")}));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
    druck::Druckblatt& blatt = fenster.blatt();
    auto& box = fenster.Picture1();
    const double k = blatt.PixelJeCm();
    const auto mitte = [&](int i) {
        const auto& r = blatt.Image1[i];
        return QPoint(static_cast<int>((r.Left + r.Width / 2) * k), static_cast<int>((r.Top + r.Height / 2) * k));
    };
    QTest::mouseClick(&box, Qt::LeftButton, {}, mitte(2));
    EXPECT_EQ(blatt.AktBild, 2);
    EXPECT_EQ(fenster.findChild<QLineEdit*>()->text().isEmpty(), false);

    // The bottom-right handle dragged 20 pixels right and down, distortion allowed: the handles
    // hide while the box follows the mouse, and come back at the release.
    blatt.chkVerzerrungZulassen = 1;
    const auto vorher = blatt.Image1[2];
    QWidget* griff4 = box.Fokus().Griff(4);
    ASSERT_TRUE(griff4->isVisible());
    EXPECT_EQ(griff4->pos(), QPoint(qRound(blatt.Fokus[4].x), qRound(blatt.Fokus[4].y)));
    QTest::mousePress(griff4, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(blatt.ZiehenAktiv);
    EXPECT_FALSE(griff4->isVisible());
    const QPoint griff = griff4->pos() + QPoint(3, 3);
    QMouseEvent zug(QEvent::MouseMove, griff + QPoint(20, 20), box.mapToGlobal(griff + QPoint(20, 20)), Qt::NoButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(&box, &zug);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, griff + QPoint(20, 20));
    EXPECT_NEAR(blatt.PosBreite[2], vorher.Width + 20 / k, 0.2);
    EXPECT_NEAR(blatt.PosHoehe[2], vorher.Height + 20 / k, 0.2);
    EXPECT_TRUE(blatt.FokusVisible);
    EXPECT_TRUE(griff4->isVisible());
    EXPECT_FALSE(blatt.ZiehenAktiv);
}

// The buttons show what the sheet's print run, preview and template load report.
TEST_F(FensterTest, ButtonsShowTheSheetsMessages)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    bild("a.bmp", 40, 30, kRot);
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("a.bmp")}));
    testhilfe::SchreibeBytes(pfad("kaputt.brp"), {'x'});
    mDialoge->dateien = {pfad("kaputt.brp")};
    drucktest::Knopf(fenster, "Load")->click();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "The print template cannot be read:\r\n" + pfad("kaputt.brp") +
                                               "\r\nIt is damaged or holds fewer pictures than this sheet.");
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Print template");

    mDrucker.zeichneScheitertBei = 0;
    // Printing and its preview read their pictures beside the window, which never waits for them.
    drucktest::Knopf(fenster, "Printing")->click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "The printer reported an error; printing was cancelled.");
    mDrucker.zuege.clear();
    drucktest::Knopf(fenster, "Print preview")->click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 3u);
    EXPECT_EQ(mMeldungen->gezeigt[2].text, "The printer reported an error; printing was cancelled.");
}

TEST_F(FensterTest, TypedPlacementsAndStepButtonsReachTheSheetAndThePreview)
{
    bild("a.bmp", 40, 30, kRot);
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("a.bmp")}));
    druck::Druckblatt& blatt = fenster.blatt();
    QLineEdit& links = fenster.Feldbox(druck::Feld::Links);
    EXPECT_FALSE(links.isReadOnly());
    EXPECT_EQ(links.text().toStdString(), blatt.txtLinks);

    // A typed value is applied when the field is left; the frame follows when the apply timer
    // fires.
    links.selectAll();
    QTest::keyClicks(&links, "2.5");
    EXPECT_EQ(links.text(), "2.5");
    EXPECT_NE(blatt.PosLinks[1], 2.5f);
    QTest::keyClick(&links, Qt::Key_Return);
    EXPECT_EQ(blatt.PosLinks[1], 2.5f);
    EXPECT_TRUE(fenster.Timer2().isActive());
    EXPECT_NE(blatt.Image1[1].Left, blatt.shpSeitenrahmen.Left + 2.5);
    fenster.Timer2_Timer();
    EXPECT_DOUBLE_EQ(blatt.Image1[1].Left, blatt.shpSeitenrahmen.Left + 2.5);
    EXPECT_FALSE(fenster.Timer2().isActive());
    // A letter shows as typed and is refused, with the message, once the field is left.
    QTest::keyClicks(&links, "x");
    EXPECT_EQ(links.text(), "2,5x");
    QTest::keyClick(&links, Qt::Key_Return);
    EXPECT_EQ(links.text(), "2,5");
    EXPECT_EQ(blatt.PosLinks[1], 2.5f);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    EXPECT_EQ(mMeldungen->gezeigt[0].text, album::KeineZahl("2,5x").text);

    // A step button applies at once.
    auto* plus = fenster.findChild<QPushButton*>("cmdLinksPlus");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->text(), ">>");
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(links.text(), "3");
    EXPECT_DOUBLE_EQ(blatt.Image1[1].Left, blatt.shpSeitenrahmen.Left + 3);
    EXPECT_FALSE(fenster.Timer2().isActive());
    EXPECT_EQ(fenster.findChildren<QPushButton*>(QRegularExpression("^cmd.*(Minus|minus|Plus)")).size(), 24);

    ASSERT_NE(drucktest::Knopf(fenster, "Drehen"), nullptr);
    {
        // The turn reads the picture beside the window, which goes on and greys the command.
        QTest::mouseClick(drucktest::Knopf(fenster, "Drehen"), Qt::LeftButton);
        EXPECT_FALSE(drucktest::Knopf(fenster, "Drehen")->isEnabled());
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    }
    EXPECT_TRUE(blatt.BildGedreht[1]);
    EXPECT_TRUE(drucktest::Knopf(fenster, "Drehen")->isEnabled());
    ASSERT_NE(drucktest::Knopf(fenster, "Randlos"), nullptr);
    QTest::mouseClick(drucktest::Knopf(fenster, "Randlos"), Qt::LeftButton);
    // Turned, the picture is 30 pixels wide: the frame's width is the printable width's share.
    EXPECT_NEAR(blatt.PosBreite[1], 19 * 30 / (30 + 19 / 2.0), 0.1);
    EXPECT_EQ(fenster.Feldbox(druck::Feld::BreiteAbs).text().toStdString(), blatt.txtBreiteAbs);
}

// Typing a size: the per cent follows the whole number, not each keystroke ("10" once ended as 0.8
// from "1" and its per cent), and Return applies it instead of pressing a button of the sheet.
TEST_F(FensterTest, ReturnInAFieldAppliesTheWholeTypedValue)
{
    bild("a.bmp", 400, 300, kRot);
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("a.bmp")}));
    druck::Druckblatt& blatt = fenster.blatt();
    bool geschlossen = false;
    QObject::connect(&fenster, &QDialog::finished, [&] { geschlossen = true; });
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
    const double orgBreite = blatt.OrgBreite[1];
    ASSERT_GT(orgBreite, 0);

    struct Fall {
        druck::Feld feld;
        const char* getippt;
        double breite;  // the picture's width afterwards, in cm
    };
    for (const Fall& fall : {Fall{druck::Feld::BreiteAbs, "10", 10.0}, Fall{druck::Feld::BreiteZoom, "50", orgBreite / 2},
                             Fall{druck::Feld::BreiteAbs, "8", 8.0}}) {
        QLineEdit& feld = fenster.Feldbox(fall.feld);
        feld.setFocus();
        feld.selectAll();
        QTest::keyClicks(&feld, fall.getippt);
        QTest::keyClick(&feld, Qt::Key_Return);
        EXPECT_NEAR(blatt.PosBreite[1], fall.breite, 0.01) << fall.getippt;
        EXPECT_EQ(feld.text(), fall.getippt);
        EXPECT_EQ(fenster.Feldbox(druck::Feld::BreiteAbs).text().toStdString(), blatt.txtBreiteAbs);
    }
    EXPECT_NEAR(blatt.PosHoehe[1], 6, 0.02);  // the proportions are kept
    EXPECT_EQ(mDrucker.eigenschaften, 0);                      // no printer dialog
    EXPECT_FALSE(geschlossen);
    EXPECT_TRUE(fenster.isVisible());
}

// "12,5" typed as the width of a photo 4000 pixels wide, then Tab, and printed: it is printed 12.5
// cm wide, the height kept in proportion; the per cent only shows the size (before, the width was
// made again from the per cent rounded to two decimals, 12,4 cm, as only multiples of 0.4 cm were).
TEST_F(FensterTest, ATypedWidthStaysAsTypedAndIsPrintedSo)
{
    QImage foto(4000, 3000, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("foto.png")), "PNG"));
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("foto.png")}));
    druck::Druckblatt& blatt = fenster.blatt();
    ASSERT_EQ(blatt.OrgBreite[1], 4000.f);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
    QLineEdit& breite = fenster.Feldbox(druck::Feld::BreiteAbs);
    breite.setFocus();
    breite.selectAll();
    QTest::keyClicks(&breite, "12,5");
    QTest::keyClick(&breite, Qt::Key_Tab);
    EXPECT_EQ(breite.text(), "12,5");
    EXPECT_EQ(fenster.Feldbox(druck::Feld::HoeheAbs).text(), "9,38");
    EXPECT_EQ(fenster.Feldbox(druck::Feld::BreiteZoom).text(), "0,31");
    EXPECT_EQ(fenster.Feldbox(druck::Feld::HoeheZoom).text(), "0,31");
    EXPECT_EQ(blatt.PosBreite[1], 12.5f);
    EXPECT_EQ(blatt.PosHoehe[1], 9.38f);

    QPushButton* drucken = drucktest::Knopf(fenster, "Drucken");
    ASSERT_NE(drucken, nullptr);
    drucken->click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !blatt.DruckLaeuft; }));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    ASSERT_EQ(mDrucker.zuege.size(), 1u);
    EXPECT_NEAR(mDrucker.zuege[0].breite, 12.5, 1e-6);
    EXPECT_NEAR(mDrucker.zuege[0].hoehe, 9.38, 1e-6);
}

// The width typed by the user's keys under every system locale, in both languages: "12.5" and, in
// the German program, "12,5" give 12.5 cm and the height in proportion, shown with the language's
// decimal mark; "12,5" in the English program, and a size of 0 or below, are refused with the
// message that says why, the width stays as it was and the field gets the focus back. (Under C.UTF-8 the German program once showed "7.1" and
// took "12,5" as 125 cm, without a word.)
TEST_F(FensterTest, ATypedWidthMeansWhatWasTypedUnderEveryLocaleAndLanguage)
{
    QImage foto(4000, 3000, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("foto.png")), "PNG"));
    testhilfe::InJedemGebietsschemaUndJederSprache([&](const char* name, bool englisch) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        const QChar fremd = englisch ? ',' : '.';
        // A negative or no size is refused too: "-3,5" once made both sizes 0 and printed a blank page.
        for (const char* getippt : {"12,5", "12.5", "-3,5", "-3.5", "0"}) {
            SCOPED_TRACE(getippt);
            mMeldungen->gezeigt.clear();
            druck::frmDruckenMulti fenster(mDrucker);
            ASSERT_TRUE(drucktest::Lade(fenster, {pfad("foto.png")}));
            druck::Druckblatt& blatt = fenster.blatt();
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
            for (size_t i = 0; i < druck::kFelder; ++i)
                EXPECT_FALSE(fenster.Feldbox(static_cast<druck::Feld>(i)).text().contains(fremd));
            QLineEdit& breite = fenster.Feldbox(druck::Feld::BreiteAbs);
            const QString vorher = breite.text();
            const float breiteVorher = blatt.PosBreite[1];
            breite.setFocus();
            breite.selectAll();
            QTest::keyClicks(&breite, getippt);
            QTest::keyClick(&breite, Qt::Key_Tab);
            if (const auto ablehnung = album::Ablehnung(getippt, blatt.Regel(druck::Feld::BreiteAbs))) {
                ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
                EXPECT_EQ(mMeldungen->gezeigt[0].text, ablehnung->text);
                EXPECT_EQ(breite.text(), vorher);
                EXPECT_EQ(blatt.PosBreite[1], breiteVorher);
                EXPECT_TRUE(testhilfe::WarteBis([&] { return breite.hasFocus(); }));
                continue;
            }
            EXPECT_EQ(breite.text(), englisch ? "12.5" : "12,5");
            EXPECT_EQ(fenster.Feldbox(druck::Feld::HoeheAbs).text(), englisch ? "9.38" : "9,38");
            EXPECT_EQ(blatt.PosBreite[1], 12.5f);
            EXPECT_EQ(blatt.PosHoehe[1], 9.38f);
            EXPECT_TRUE(mMeldungen->gezeigt.empty());
        }
    });
}

// A size whose per cent would pass 900 is refused where it is typed, with the largest size the
// picture takes, in both languages; that size itself is taken. (10000 cm on a photo 640 pixels wide
// once became 5760 cm and 900 per cent without a word.)
TEST_F(FensterTest, ASizeBeyondNineHundredPerCentIsRefusedWithTheLargestOne)
{
    QImage foto(640, 480, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("foto.png")), "PNG"));
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "englisch" : "deutsch");
        album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
        mMeldungen->gezeigt.clear();
        druck::frmDruckenMulti fenster(mDrucker);
        ASSERT_TRUE(drucktest::Lade(fenster, {pfad("foto.png")}));
        druck::Druckblatt& blatt = fenster.blatt();
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
        QLineEdit& breite = fenster.Feldbox(druck::Feld::BreiteAbs);
        const QString vorher = breite.text();
        const float breiteVorher = blatt.PosBreite[1];
        testhilfe::TippeUndVerlasse(breite, QStringLiteral("10000"));
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
        EXPECT_EQ(mMeldungen->gezeigt[0].text, englisch ? "Max Input until 5760 " : "Maximale Eingabe bis 5760 möglich");
        EXPECT_EQ(breite.text(), vorher);
        EXPECT_EQ(blatt.PosBreite[1], breiteVorher);
        EXPECT_TRUE(testhilfe::WarteBis([&] { return breite.hasFocus(); }));

        mMeldungen->gezeigt.clear();
        testhilfe::TippeUndVerlasse(breite, QStringLiteral("5760"));
        EXPECT_EQ(blatt.PosBreite[1], 5760.f);
        EXPECT_EQ(blatt.PosHoehe[1], 4320.f);
        EXPECT_EQ(fenster.Feldbox(druck::Feld::BreiteZoom).text(), "900");
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
    }
}

// Top 2 and left 1 typed, then the right edge dragged wider: the typed values stay as typed in
// the fields and the sheet, only the width follows the mouse.
TEST_F(FensterTest, TypedPlaceStaysAfterAHandleDrag)
{
    bild("a.bmp", 400, 300, kRot);
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("a.bmp")}));
    druck::Druckblatt& blatt = fenster.blatt();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
    for (const auto& [feld, text] : {std::pair{druck::Feld::Oben, "2"}, std::pair{druck::Feld::Links, "1"}}) {
        QLineEdit& box = fenster.Feldbox(feld);
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }
    ASSERT_FLOAT_EQ(blatt.PosOben[1], 2.0f);
    // The frame takes the typed place when the field timer runs.
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !blatt.Timer2Aktiv; }));
    const float breite = blatt.PosBreite[1];
    blatt.chkVerzerrungZulassen = 1;
    auto& vorschau = fenster.Picture1();
    QWidget* griff3 = vorschau.Fokus().Griff(3);
    ASSERT_TRUE(griff3->isVisible());
    QTest::mousePress(griff3, Qt::LeftButton, {}, QPoint(3, 3));
    const QPoint griff = griff3->pos() + QPoint(3, 3);
    QMouseEvent zug(QEvent::MouseMove, griff + QPoint(17, 0), vorschau.mapToGlobal(griff + QPoint(17, 0)), Qt::NoButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(&vorschau, &zug);
    QTest::mouseRelease(&vorschau, Qt::LeftButton, {}, griff + QPoint(17, 0));
    EXPECT_FLOAT_EQ(blatt.PosOben[1], 2.0f);
    EXPECT_FLOAT_EQ(blatt.PosLinks[1], 1.0f);
    EXPECT_EQ(fenster.Feldbox(druck::Feld::Oben).text(), "2");
    EXPECT_EQ(fenster.Feldbox(druck::Feld::Links).text(), "1");
    EXPECT_GT(blatt.PosBreite[1], breite);
}

TEST_F(FensterTest, EveryCaptionShowsWholeInBothLanguages)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        druck::frmDruckenMulti fenster(mDrucker);
        EXPECT_EQ(testhilfe::AbgeschnitteneTexte(fenster), std::vector<std::string>{});
    }
}

TEST_F(FensterTest, TheWindowWearsTheProgramsLook)
{
    druck::frmDruckenMulti fenster(mDrucker);
    EXPECT_TRUE(fenster.autoFillBackground());
    EXPECT_FALSE(fenster.palette().brush(QPalette::Window).texture().isNull());
    for (const QPushButton* k : fenster.findChildren<QPushButton*>())
        EXPECT_EQ(k->cursor().shape(), Qt::BitmapCursor) << k->text().toStdString();
}

TEST_F(FensterTest, ResizingLaysThePreviewOutAgainAndATinyWindowShowsNoError)
{
    bild("a.bmp", 40, 30, kRot);
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("a.bmp")}));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
    fenster.resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(fenster.blatt().BoxBreite, fenster.Picture1().width());
    EXPECT_GT(fenster.Picture1().width(), 500);
    EXPECT_DOUBLE_EQ(fenster.blatt().Image1[1].Left, fenster.blatt().shpSeitenrahmen.Left + fenster.blatt().PosLinks[1]);
    fenster.resize(20, 20);
    QApplication::processEvents();
    fenster.resize(700, 450);
    QApplication::processEvents();
    EXPECT_EQ(fenster.blatt().BoxBreite, fenster.Picture1().width());
}

// The help topic quotes the sheet's captions as the window writes them, in each book's language.
TEST_F(FensterTest, TheHelpQuotesItsCaptions)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        druck::frmDruckenMulti fenster(mDrucker);
        testhilfe::PruefeHilfezitate(buch, "Drucken.htm", fenster);
    }
}

// Printed to a PDF file through the window's "Drucken": each photo goes into the file with the
// pixels its printed size takes at 300 dots an inch, not whole; a turned one turned.
TEST_F(FensterTest, APrintedPhotoReachesThePdfAtThePrintedResolution)
{
    const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
    if (pdfimages.isEmpty())
        GTEST_SKIP() << "poppler's tools are not installed";
    QImage foto(2000, 1500, QImage::Format_RGB32);
    foto.fill(Qt::darkYellow);
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("foto.jpg")), "JPEG"));
    druck::QtDrucker drucker;
    drucker.SetzePdf(pfad("blatt.pdf"));
    druck::frmDruckenMulti fenster(drucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("foto.jpg"), pfad("foto.jpg")}));
    druck::Druckblatt& blatt = fenster.blatt();
    blatt.BildGedreht[2] = true;
    // 2 × 1.5 inches, the turned one 1.5 × 2 inches.
    blatt.UebernimmVorlage({{1, 1, 5.08f, 3.81f}, {8, 1, 3.81f, 5.08f}});
    QPushButton* drucken = drucktest::Knopf(fenster, "Drucken");
    ASSERT_NE(drucken, nullptr);
    drucken->click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !blatt.DruckLaeuft; }));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    QProcess liste;
    liste.start(pdfimages, {"-list", QString::fromStdString(pfad("blatt.pdf"))});
    ASSERT_TRUE(liste.waitForFinished(testhilfe::kWartefristMs));
    // page num type width height …, after two heading lines.
    std::vector<std::pair<int, int>> groessen;
    for (const QString& zeile : QString::fromUtf8(liste.readAllStandardOutput()).split('\n').mid(2)) {
        const QStringList spalten = zeile.simplified().split(' ');
        if (spalten.size() > 4 && spalten[2] == "image")
            groessen.emplace_back(spalten[3].toInt(), spalten[4].toInt());
    }
    EXPECT_EQ(groessen, (std::vector<std::pair<int, int>>{{600, 450}, {450, 600}}));
}

// The printer's name, as the system gives it, is shown as it is.
TEST_F(FensterTest, TheNameOfThePrinterShowsAsItIs)
{
    bild("a.bmp", 40, 30, kRot);
    mDrucker.name = testhilfe::kMarkup.toStdString();
    druck::frmDruckenMulti fenster(mDrucker);
    ASSERT_TRUE(drucktest::Lade(fenster, {pfad("a.bmp")}));
    testhilfe::Markupwache wache;
    wache.Sieh();
    EXPECT_EQ(wache.gesehen, std::set<std::string>{"frmDruckenMulti/lblAktiverDrucker"});
    EXPECT_EQ(wache.markup, std::set<std::string>{});
}

}  // namespace
