#include <QApplication>

#include "album/Kern.h"
#include "app/frmHinweis.h"
#include "imaging/Hinweis.h"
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
        EXPECT_EQ(imaging::HinweisAus(2), angekreuzt);
        EXPECT_FALSE(imaging::HinweisAus(3));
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

}  // namespace
