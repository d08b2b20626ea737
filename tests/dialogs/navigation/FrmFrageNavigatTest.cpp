// The navigation bar dialog's window: opening it ends play mode, and it shows the model.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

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
    // The pictures come back, read again.
    ASSERT_TRUE(gelesen(fenster.Modell()));
    EXPECT_NE(fenster.Modell().Vorschau[2], nullptr);
}

// OK with the copy ticked, through the window: the pictures are copied beside the window, which
// greys OK and Cancel and stays open meanwhile, then writes the copies' paths and closes.
TEST_F(Navigationsfenster, KopiertOhneZuWarten)
{
    speichereAlbum();
    const std::string ordner = album::kern().AlbumDaten.Albumpfad;
    const std::string inhalt = bild("bilder/inhalt.png", 60, 30, Qt::blue);
    const std::string vor = bild("bilder/vor.png", 60, 30, Qt::green);
    nav().BildInhalt = inhalt;
    nav().BildVor = vor;
    album::kern().ProgrammOptionen.NavigationKopieren = album::kWahr;
    navigation::FrmFrageNavigat fenster(mSlot, {});
    ASSERT_TRUE(gelesen(fenster.Modell()));
    auto* ok = fenster.findChild<QPushButton*>(QStringLiteral("OK"));
    auto* abbrechen = fenster.findChild<QPushButton*>(QStringLiteral("Abbrechen"));
    ASSERT_TRUE(ok && abbrechen);
    int geschlossen = 0;
    QObject::connect(&fenster, &QDialog::finished, [&](int) { ++geschlossen; });
    ok->click();
    EXPECT_TRUE(fenster.Modell().Kopiert());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(abbrechen->isEnabled());
    fenster.reject();  // Escape waits for the copies
    EXPECT_EQ(geschlossen, 0);
    EXPECT_EQ(nav().BildVor, vor);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return geschlossen == 1; }));
    EXPECT_EQ(fenster.result(), QDialog::Accepted);
    EXPECT_EQ(nav().BildInhalt, ordner + "inhalt.png");
    EXPECT_EQ(nav().BildVor, ordner + "vor.png");
    EXPECT_EQ(testhilfe::LiesBytes(ordner + "vor.png"), testhilfe::LiesBytes(vor));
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
