#include <QApplication>
#include <QCursor>

#include "album/Hinweis.h"
#include "album/Kern.h"
#include "app/frmHinweis.h"
#include "support/TestUmgebung.h"

namespace {

class HinweisTest : public testhilfe::AlbumTest {
protected:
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

TEST_F(HinweisTest, TextZumKaestchenUndSprache)
{
    frmHinweis deutsch;
    EXPECT_EQ(deutsch.Label1->text().toStdString(), "   Diesen Hinweis nicht mehr melden");
    EXPECT_EQ(deutsch.windowTitle().toStdString(), "Hinweis");
    deutsch.Label1_Click();
    EXPECT_TRUE(deutsch.chkNichtMehr->isChecked());
    deutsch.Label1_Click();
    EXPECT_FALSE(deutsch.chkNichtMehr->isChecked());
    album::kern().ProgrammOptionen.Sprache = "englisch";
    frmHinweis englisch;
    EXPECT_EQ(englisch.Label1->text().toStdString(), "This notice will no longer report");
}

TEST_F(HinweisTest, TextZeilenUndNummerVomAufrufer)
{
    frmHinweis fenster;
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
        EXPECT_EQ(album::HinweisAus(2), mitOk);
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
