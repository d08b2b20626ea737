// The navigation bar dialog's window: opening it ends play mode, and it shows the model.

#include <QCheckBox>
#include <QLabel>

#include "Navigationsfixture.h"
#include "dialogs/navigation/FrmFrageNavigat.h"
#include "pages/Seitenbau.h"
#include "support/Hilfezitate.h"
#include "ui/QtAnwendung.h"

namespace {

class Navigationsfenster : public testhilfe::Navigationsdialog {
protected:
    void SetUp() override
    {
        (void)testhilfe::Anwendung();
        Navigationsdialog::SetUp();
    }
};

TEST_F(Navigationsfenster, OeffnenBeendetDenSpielmodus)
{
    seiten::seitenbau().Playmodus = album::kWahr;
    navigation::FrmFrageNavigat fenster(mSlot, {});
    EXPECT_EQ(seiten::seitenbau().Playmodus, album::kFalsch);
    seiten::seitenbau().Zuruecksetzen();
}

// The window shows the model; the labels toggle their boxes.
TEST_F(Navigationsfenster, ZeigtDasModell)
{
    nav().BildZurueck = bild("bilder/z.png");
    nav().BildInhalt = bild("bilder/i.png");
    nav().BildVor = bild("bilder/v.png", 200, 40);
    navigation::FrmFrageNavigat fenster(mSlot, {});
    ASSERT_TRUE(gelesen(fenster.Modell()));
    auto* keine = fenster.findChild<QCheckBox*>(QStringLiteral("chkKeineButton"));
    auto* alle = fenster.findChild<QCheckBox*>(QStringLiteral("chkFürAlle"));
    auto* vor = fenster.findChild<QLabel*>(QStringLiteral("ImgZurück2"));
    ASSERT_TRUE(keine && alle && vor);
    EXPECT_EQ(vor->geometry(), QRect(16, 37, 67, 13));
    EXPECT_FALSE(keine->isChecked());
    keine->click();
    EXPECT_TRUE(fenster.Modell().chkKeineButton());
    EXPECT_FALSE(alle->isEnabled());
    keine->click();
    EXPECT_EQ(fenster.Modell().Bild[2], pfad("bilder/v.png"));
    EXPECT_TRUE(alle->isEnabled());
}

// The help topic quotes the dialog's captions as the dialog writes them, in each book's language.
TEST_F(Navigationsfenster, DieHilfeZitiertSeineBeschriftungen)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        navigation::FrmFrageNavigat fenster(mSlot, {});
        testhilfe::PruefeHilfezitate(buch, "Navigations Button.htm", fenster);
    }
}

}  // namespace
