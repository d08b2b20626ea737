// The batch resize settings window over its model: typed entries corrected and the link followed,
// the groups of fields switched by the option buttons, and the result word of each way out.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "tools/editor/fenster/frmRezise.h"
#include "ui/QtAnwendung.h"

namespace {

class ReziseFensterTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
    }
    static void tippe(QLineEdit* feld, const QString& text)
    {
        feld->setText(text);
        emit feld->textEdited(text);
    }
};

TEST_F(ReziseFensterTest, EingabenUndFeldgruppen)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    editor::frmRezise f;
    EXPECT_EQ(f.windowTitle(), "Rezise");
    EXPECT_EQ(f.txtBreitePozent->text(), "100");
    tippe(f.txtBreitePozent, "1500");
    EXPECT_EQ(f.txtBreitePozent->text(), "1000");
    EXPECT_EQ(f.txtHoeheProzent->text(), "1000");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Max Input until 1000 ");
    tippe(f.txtHoeheProzent, "70");  // the link undoes it
    EXPECT_EQ(f.txtHoeheProzent->text(), "1000");

    EXPECT_FALSE(f.txtBreitePixel->isEnabled());
    f.optGroesse[1]->click();
    EXPECT_FALSE(f.modell().prozentual);
    EXPECT_FALSE(f.txtBreitePozent->isEnabled());
    EXPECT_FALSE(f.chkProzgleich->isEnabled());
    EXPECT_TRUE(f.txtHoehePixel->isEnabled());
    tippe(f.txtHoehePixel, "20000");
    EXPECT_EQ(f.modell().txtHoehePixel, "10000");
    EXPECT_EQ(f.txtHoehePixel->text(), "10000");
    f.chkOriginaleUeberschreiben->click();
    EXPECT_FALSE(f.modell().chkOriginaleUeberschreiben);
}

TEST_F(ReziseFensterTest, ErgebniswortJeAusgang)
{
    {
        // Overwriting the originals is asked for: "no" keeps the window, "yes" runs.
        editor::frmRezise f;
        f.show();
        mMeldungen->antworten = {"nein", "ja"};
        f.findChild<QPushButton*>(QStringLiteral("cmdAusführen"))->click();
        EXPECT_EQ(f.modell().Tag, "");
        EXPECT_TRUE(f.isVisible());
        f.findChild<QPushButton*>(QStringLiteral("cmdAusführen"))->click();
        EXPECT_EQ(f.modell().Tag, "OK");
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(mMeldungen->gezeigt.size(), 2u);
    }
    {
        editor::frmRezise f;
        f.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        EXPECT_EQ(f.modell().Tag, "Cancel");
    }
    {
        editor::frmRezise f;
        f.show();
        f.close();  // the close box
        EXPECT_EQ(f.modell().Tag, "Cancel");
    }
}

}  // namespace
