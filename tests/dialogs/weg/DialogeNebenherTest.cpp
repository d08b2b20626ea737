// The picture and navigation dialogs opened from a page's menu read their pictures beside the
// window: while the reads are held the dialog shows and takes a key, the picture dialog offers no OK
// that would write a size it does not know yet, and the pictures come in afterwards.

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Seitenfensterfixture.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "dialogs/bild/frmFrageBild.h"
#include "dialogs/navigation/FrmFrageNavigat.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "support/Arbeitshalt.h"
#include "support/WarteBis.h"
#include "ui/Arbeitsfenster.h"

using album::kern;

namespace {

// Types `zeichen` into `feld` through the event loop, as a key pressed meanwhile arrives.
void tippe(QWidget* feld, QChar zeichen)
{
    QCoreApplication::postEvent(feld, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen)));
}

class DialogeNebenher : public testhilfe::SeitenfensterTest {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        bilddialog::frmFrageBild::Zeige() = [](QDialog& d) { d.exec(); };
        seiten::elementdialoge() = {};
        SeitenfensterTest::TearDown();
    }
};

TEST_F(DialogeNebenher, DerBilddialogLiestSeinBildNebenDemFenster)
{
    kern().SeitenDaten[1].Bilder.push_back(testhilfe::BildElement(bilddatei("foto.png", 640, 480, Qt::blue), 10, 20, 160, 120));
    seiten::frmNotePad& seite = *fenster(1);
    ASSERT_TRUE(seite.Flaeche().LadeImage1(1));
    seite.Flaeche().Auswahlzustand().FokusTyp = album::Elementart::Bild;
    seite.Flaeche().Auswahlzustand().FokusNr = 1;
    seiten::elementdialoge().Bild = [](seiten::frmNotePad& f, int16_t nr) {
        bilddialog::ZeigeBilddialog(static_cast<int16_t>(f.Slot()), nr, {});
    };
    testhilfe::Arbeitshalt halt;
    bool gezeigt = false;
    bilddialog::frmFrageBild::Zeige() = [&](QDialog& d) {
        gezeigt = true;
        auto& dialog = static_cast<bilddialog::frmFrageBild&>(d);
        auto* winkel = static_cast<QLineEdit*>(dialog.Steuerung(QStringLiteral("txtWinkel")));
        auto* ok = static_cast<QPushButton*>(dialog.Steuerung(QStringLiteral("OK")));
        auto* vorschau = static_cast<QLabel*>(dialog.Steuerung(QStringLiteral("Image1")));
        // Shown while the picture is read: a key goes in, no preview yet, OK greyed.
        tippe(winkel, QLatin1Char('5'));
        EXPECT_TRUE(testhilfe::WarteBis([&] { return winkel->text().endsWith(QLatin1Char('5')); }))
            << "the dialog waited for its picture";
        EXPECT_TRUE(testhilfe::WarteBis([&] { return halt.Wartend() == 1; }));
        EXPECT_TRUE(vorschau->pixmap().isNull());
        EXPECT_FALSE(ok->isEnabled());
        halt.Loslassen();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !dialog.Logik().Liest(); }));
        EXPECT_EQ(dialog.Logik().Bild().breite, 640);
        EXPECT_FALSE(vorschau->pixmap().isNull());
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    };
    seite.MnuBildEigenschaften_Click();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(halt.Texte(), std::vector<std::string>{"Das Bild wird gelesen ..."});
    EXPECT_EQ(kern().SeitenDaten[1].Bilder[1].OriginalBreite, 640);
    EXPECT_EQ(kern().SeitenDaten[1].Bilder[1].Drehwinkel(), 5);
}

// The picture dialog busy with its own read alone closes at Cancel: the read is dropped and the
// picture stays as it was; the program's progress window holds the wait cursor meanwhile.
TEST_F(DialogeNebenher, DerBilddialogGehtAuchWaehrendSeinBildGelesenWird)
{
    const std::string foto = bilddatei("foto.png", 640, 480, Qt::blue);
    kern().SeitenDaten[1].Bilder.push_back(testhilfe::BildElement(foto, 10, 20, 160, 120));
    seiten::frmNotePad& seite = *fenster(1);
    ASSERT_TRUE(seite.Flaeche().LadeImage1(1));
    seite.Flaeche().Auswahlzustand().FokusTyp = album::Elementart::Bild;
    seite.Flaeche().Auswahlzustand().FokusNr = 1;
    seiten::elementdialoge().Bild = [](seiten::frmNotePad& f, int16_t nr) {
        bilddialog::ZeigeBilddialog(static_cast<int16_t>(f.Slot()), nr, {});
    };
    album::haken().Nebenher = [](std::string text, album::Arbeit arbeit, album::Danach danach) {
        ui::ArbeiteNebenher(QApplication::activeWindow(), text, std::move(arbeit), std::move(danach));
    };
    testhilfe::Arbeitshalt halt;
    bool zu = false;
    bilddialog::frmFrageBild::Zeige() = [&](QDialog& d) {
        auto& dialog = static_cast<bilddialog::frmFrageBild&>(d);
        QObject::connect(&d, &QDialog::rejected, [&zu] { zu = true; });
        ASSERT_TRUE(testhilfe::WarteBis([&] { return halt.Wartend() == 1; }));
        static_cast<QPushButton*>(dialog.Steuerung(QStringLiteral("Abbrechen")))->click();
        halt.Loslassen();
    };
    seite.MnuBildEigenschaften_Click();
    EXPECT_TRUE(zu) << "the dialog waited for its read";
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(kern().SeitenDaten[1].Bilder[1].Bilddatei, foto);
    EXPECT_EQ(kern().SeitenDaten[1].Bilder[1].OriginalBreite, 0);
    album::haken().Nebenher = album::Haken().Nebenher;
}

TEST_F(DialogeNebenher, DerNavigationsdialogLiestSeineKnoepfeNebenDemFenster)
{
    auto& nav = kern().SeitenDaten[1].Navigation;
    nav.BildZurueck = bilddatei("z.png", 60, 30, Qt::red);
    nav.BildInhalt = bilddatei("i.png", 60, 30, Qt::green);
    nav.BildVor = bilddatei("v.png", 200, 40, Qt::blue);
    testhilfe::Arbeitshalt halt;
    bool gezeigt = false;
    seiten::elementdialoge().Navigation = [&](seiten::frmNotePad& f) {
        navigation::FrmFrageNavigat dialog(static_cast<int16_t>(f.Slot()), {});
        gezeigt = true;
        auto* vor = dialog.findChild<QLabel*>(QStringLiteral("ImgZurück2"));
        auto* keine = dialog.findChild<QCheckBox*>(QStringLiteral("chkKeineButton"));
        ASSERT_TRUE(vor && keine);
        // Shown while the buttons are read: a key goes to the box, no preview yet.
        QCoreApplication::postEvent(keine, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        QCoreApplication::postEvent(keine, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        EXPECT_TRUE(testhilfe::WarteBis([&] { return keine->isChecked(); })) << "the dialog waited for its buttons";
        EXPECT_TRUE(testhilfe::WarteBis([&] { return halt.Wartend() == 1; }));
        EXPECT_TRUE(vor->pixmap().isNull());
        keine->click();  // the buttons back, read again
        halt.Loslassen();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !dialog.Modell().Liest(); }));
        EXPECT_FALSE(vor->pixmap().isNull());
        EXPECT_EQ(vor->geometry(), QRect(16, 37, 67, 13));
    };
    fenster(1)->mnuEinfNavigation_Click();
    EXPECT_TRUE(gezeigt);
}

}  // namespace
