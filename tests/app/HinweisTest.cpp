/*
 * Drives the notice window through its own controls and reads the outcome from the album options,
 * the labels and the application's pointer. The window carries the notice's number in a label, and
 * OK stores the box's state under that number, while reject() stores nothing. What is stored
 * outlives the window, so the order of the passes matters.
 */
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include "album/Hinweis.h"
#include "album/Kern.h"
#include "app/frmHinweis.h"
#include "support/TestUmgebung.h"

namespace {

class HinweisTest : public testhilfe::AlbumTest {
protected:
    // QApplication keeps references to argc and argv, so these stand before mApp: members are made
    // in this order and destroyed in reverse.
    int mArgc = 1;
    char mName[8] = "test";
    char* mArgv[2] = {mName, nullptr};
    QApplication mApp{mArgc, mArgv};
};

TEST_F(HinweisTest, OkSchreibtDasKaestchenInDenHinweis)
{
    for (bool angekreuzt : {true, false}) {
        frmHinweis fenster;
        fenster.lblHinwnummer->setText("2");
        fenster.chkNichtMehr->setChecked(angekreuzt);
        fenster.cmdOK_Click();
        EXPECT_EQ(album::HinweisAus(2), angekreuzt);
        EXPECT_FALSE(album::HinweisAus(3));
        EXPECT_EQ(album::kern().ProgrammOptionen.Hinweis.Werte.size(), 21u);
    }
}

// A click on the text beside the box ticks and unticks it as a click on the box does, in either
// language, and OK switches off the notice ticked that way; the text speaks the chosen language.
TEST_F(HinweisTest, KlickAufDenTextKreuztDasKaestchenAn)
{
    QString texte[2];
    for (int i = 0; i < 2; ++i) {
        album::kern().ProgrammOptionen.Sprache = i == 0 ? "deutsch" : "englisch";
        frmHinweis fenster;
        FuelleHinweis(fenster, 4, "Text");
        texte[i] = fenster.Label1->text();
        auto klicke = [&] {
            const QPointF mitte(fenster.Label1->rect().center());
            QMouseEvent los(QEvent::MouseButtonRelease, mitte, fenster.Label1->mapToGlobal(mitte), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(fenster.Label1, &los);
        };
        // Two clicks lead back to unticked, which clicks without effect would also give; the third
        // tells the two apart.
        klicke();
        klicke();
        EXPECT_FALSE(fenster.chkNichtMehr->isChecked());
        klicke();
        EXPECT_TRUE(fenster.chkNichtMehr->isChecked());
        fenster.cmdOK_Click();
        EXPECT_TRUE(album::HinweisAus(4));
        // Undone here, or the second language would find the notice already off and pass without
        // its own OK.
        album::SetzeHinweisAus(4, false);
    }
    EXPECT_NE(texte[0], texte[1]);
}

TEST_F(HinweisTest, TextZeilenUndNummerVomAufrufer)
{
    frmHinweis fenster;
    // A lone \r and the pair \r\n each become one \n: \r\r gives two, so the empty line stays, and
    // the blank before it is kept.
    FuelleHinweis(fenster, 2, "Erste Zeile \r\rZweite\r\nDritte");
    EXPECT_EQ(fenster.lblHinwnummer->text().toStdString(), "2");
    EXPECT_EQ(fenster.lblHinweistext->text().toStdString(), "Erste Zeile \n\nZweite\nDritte");
}

TEST_F(HinweisTest, SchliessfeldSchreibtNichtsUndDerZeigerKommtZurueck)
{
    // OK and the title-bar close box alike hand the application's pointer back; only OK writes.
    for (bool mitOk : {false, true}) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        {
            frmHinweis fenster;
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the controls show their own pointers";
            EXPECT_EQ(fenster.cmdOK->cursor().shape(), Qt::BitmapCursor) << "styled like every window";
            FuelleHinweis(fenster, 2, "Text");
            fenster.chkNichtMehr->setChecked(true);
            if (mitOk)
                fenster.cmdOK_Click();
            else
                fenster.reject();
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // The pass without OK has to come first; after an OK pass the stored tick would still be
        // there.
        EXPECT_EQ(album::HinweisAus(2), mitOk);
        QGuiApplication::restoreOverrideCursor();
        // One restore empties the stack, so the window put back exactly the one pointer it took.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
