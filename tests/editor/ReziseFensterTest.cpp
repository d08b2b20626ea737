// The batch resize settings window over its model: typed entries taken or refused and the link followed,
// the groups of fields switched by the option buttons, and the result word of each way out.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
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
};

TEST_F(ReziseFensterTest, EingabenUndFeldgruppen)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    editor::frmRezise f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, testhilfe::kWartefristMs));
    EXPECT_EQ(f.windowTitle(), "Rezise");
    EXPECT_EQ(f.txtBreitePozent->text(), "100");
    // Beyond the bounds: refused with the message, the value before back (it was once made 1000).
    testhilfe::TippeUndVerlasse(*f.txtBreitePozent, QStringLiteral("1500"));
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Max Input until 1000 ");
    EXPECT_EQ(f.txtBreitePozent->text(), "100");
    EXPECT_EQ(f.txtHoeheProzent->text(), "100");
    testhilfe::TippeUndVerlasse(*f.txtBreitePozent, QStringLiteral("70"));
    EXPECT_EQ(f.txtHoeheProzent->text(), "70");
    testhilfe::TippeUndVerlasse(*f.txtHoeheProzent, QStringLiteral("40"));  // the link undoes it
    EXPECT_EQ(f.txtHoeheProzent->text(), "70");

    EXPECT_FALSE(f.txtBreitePixel->isEnabled());
    f.optGroesse[1]->click();
    EXPECT_FALSE(f.modell().prozentual);
    EXPECT_FALSE(f.txtBreitePozent->isEnabled());
    EXPECT_FALSE(f.chkProzgleich->isEnabled());
    EXPECT_TRUE(f.txtHoehePixel->isEnabled());
    mMeldungen->gezeigt.clear();
    testhilfe::TippeUndVerlasse(*f.txtHoehePixel, QStringLiteral("0"));
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Min Input from 1 ");
    EXPECT_EQ(f.modell().txtHoehePixel, "100");
    testhilfe::TippeUndVerlasse(*f.txtHoehePixel, QStringLiteral("480"));
    EXPECT_EQ(f.modell().txtHoehePixel, "480");
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1U);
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
