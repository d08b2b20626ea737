// The panorama wizard window over real files: import and strip, Start, save through a scripted
// dialog (whole and cropped), pictures of different sizes, and a close request during a run.

#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "album/Eingabe.h"
#include "album/Kern.h"
#include "imaging/JpegDatei.h"
#include "platform/Zahlen.h"
#include "support/AufArbeiter.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "support/Hilfezitate.h"
#include "tests/panorama/Fensterhilfe.h"
#include "tools/panorama/fenster/frmMakePano.h"
#include "tools/panorama/fenster/frmMakePanoNaht.h"
#include "ui/Gestaltung.h"

namespace {

using Fenster = panotest::FensterTest;

TEST_F(Fenster, ImportStartUndSpeichern)
{
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270), Bild("c.jpg", 540)}, mOrdner);
    // The import, the runs and the save work beside the window, which never waits for them.
    f.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(f.Status(), QStringLiteral("Fertig"));  // the strip drawn, the opening is done
    EXPECT_FALSE(f.Ungleich());
    EXPECT_EQ(f.Macher().Quelle.size(), 3U);
    EXPECT_EQ(f.StreifenZustand().ZellenBreite, 267);
    // The strip: the raised frame's white top edge in the first cell.
    const QImage streifen = f.StreifenBild();
    EXPECT_EQ(streifen.pixel(40, 5), qRgb(255, 255, 255));
    EXPECT_FALSE(f.SchrittFrei(2));

    f.optPanoNormal_Click();
    // A blend width that is no whole number is refused and gives way to the last good one.
    f.findChild<QLineEdit*>(QStringLiteral("txtSmoth"))->setText(QStringLiteral("x"));
    f.cmdUeberl_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("Smoth"), std::string::npos);
    EXPECT_EQ(f.Macher().txtSmoth, "20");
    mMeldungen->gezeigt.clear();
    f.cmdUeberl_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(f.Status(), QStringLiteral("Fertig"));
    EXPECT_TRUE(f.SchrittFrei(2) && f.SchrittFrei(3));
    EXPECT_NEAR(f.Macher().Quelle[0].NahtX, 180, 1);  // 270 × 200 / 300
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    mDialoge->dateien.push_back(pfad("pano.jpg"));
    f.cmdSchritt_Click(3);
    f.cmdSpeichern_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(f.GespeichertePfad(), pfad("pano.jpg"));
    imaging::cDIBSection gelesen;
    ASSERT_TRUE(testhilfe::AufArbeiter([&] { return imaging::LoadJPG(gelesen, pfad("pano.jpg")); }));
    int32_t breite = 0;
    for (const auto& q : f.Macher().Quelle)
        breite += platform::Runde32(400.0 * (&q == &f.Macher().Quelle.back() ? q.BreiteArbeit : q.NahtX) / q.BreiteArbeit) - 1;
    EXPECT_EQ(gelesen.Width(), breite);
    EXPECT_EQ(gelesen.Height(), 299);
    EXPECT_EQ(f.Macher().ErgebnisBild.hdc(), nullptr);

    // Cropped to a frame of half the box: half the picture.
    auto& r = f.Macher().Rahmen;
    const float W = f.Macher().Picture3.Width();
    r.Umriss.Left = 0, r.Umriss.Width = W / 2;
    f.findChild<QPushButton*>(QStringLiteral("chkZuschneiden"))->setChecked(true);
    mDialoge->dateien.push_back(pfad("halb.bmp"));
    f.cmdSpeichern_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(testhilfe::LiesBytes(pfad("halb.bmp"))[0], 'B');
    // A cancelled dialog writes nothing and still releases the picture.
    f.cmdSpeichern_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(f.Macher().ErgebnisBild.hdc(), nullptr);
}

TEST_F(Fenster, NahtImEditorVersetzen)
{
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270)}, mOrdner);
    f.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    f.optPanoNormal_Click();
    f.cmdUeberl_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    f.cmdSchritt_Click(2);
    f.findChild<QPushButton*>(QStringLiteral("cmdNaehte"))->setChecked(true);
    f.cmdNaehte_Click();
    // A normal panorama of two pictures has one seam, and one button over it: the pointer at the
    // seam meets that button.
    ASSERT_EQ(f.Nahtknoepfe().size(), 1U);
    QPushButton* naht = f.Nahtknoepfe()[0];
    EXPECT_EQ(naht->x(), f.Macher().Quelle[0].NahtX - 20 - 10);
    const auto getroffen = [naht] { return qobject_cast<QPushButton*>(naht->parentWidget()->childAt(naht->geometry().center())); };
    ASSERT_EQ(getroffen(), naht);
    const int32_t breite = static_cast<int32_t>(f.Macher().Picture3.Width());
    // The editor opens on the seam's copies with its stored values; "-" on X moves the seam by one.
    f.ZeigeNahteditor = [](panofenster::frmMakePanoNaht& e) {
        e.Timer1_Timer();
        e.cmdUebernehmeAlt_Click();
        e.cmdXMinus_Click();
        e.cmdFertig_Click();
        return e.Wahl();
    };
    const int32_t vorher = f.Macher().Quelle[0].NahtX;
    getroffen()->click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(f.Macher().Quelle[0].NahtX, vorher - 1);
    EXPECT_EQ(static_cast<int32_t>(f.Macher().Picture3.Width()), breite - 1);
    EXPECT_EQ(f.Nahtknoepfe().size(), 1U);
    // Cancelled: nothing changes.
    f.ZeigeNahteditor = [](panofenster::frmMakePanoNaht& e) {
        e.Timer1_Timer();
        e.cmdXMinus_Click();
        e.cmdAbbrechen_Click();
        return e.Wahl();
    };
    f.cmdNaht_Click(0);
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(f.Macher().Quelle[0].NahtX, vorher - 1);
}

// The blend width ("Smoth") and the seam editor's X and Y take whole numbers typed in the
// program's language; anything else is refused with the message that says why once the box is
// left, and the value before comes back.
TEST_F(Fenster, GetippteZahlenImAssistentenUndImNahteditor)
{
    struct Fall {
        const char* getippt;
        const char* danach;  // the box once left; the value before where it refuses
    };
    const auto pruefe = [&](QLineEdit& feld, const album::Zahlregel& regel, const Fall& fall) {
        SCOPED_TRACE(fall.getippt);
        mMeldungen->gezeigt.clear();
        testhilfe::TippeUndVerlasse(feld, QString::fromUtf8(fall.getippt));
        if (const auto ablehnung = album::Ablehnung(fall.getippt, regel)) {
            ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
            EXPECT_EQ(mMeldungen->gezeigt[0].text, ablehnung->text);
        } else {
            EXPECT_TRUE(mMeldungen->gezeigt.empty());
        }
        EXPECT_EQ(feld.text().toStdString(), fall.danach);
    };
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270)}, mOrdner);
    f.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, testhilfe::kWartefristMs));
    auto* smoth = f.findChild<QLineEdit*>(QStringLiteral("txtSmoth"));
    for (const Fall& fall : {Fall{"12,5", "20"}, Fall{"12.5", "20"}, Fall{"-3", "20"}, Fall{"abc", "20"}, Fall{"30", "30"}})
        pruefe(*smoth, panowerk::Panoramamacher::kGlaettung, fall);
    EXPECT_EQ(f.Macher().txtSmoth, "30");

    f.optPanoNormal_Click();
    f.cmdUeberl_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    f.cmdSchritt_Click(2);
    f.findChild<QPushButton*>(QStringLiteral("cmdNaehte"))->setChecked(true);
    f.cmdNaehte_Click();
    bool geprueft = false;
    f.ZeigeNahteditor = [&](panofenster::frmMakePanoNaht& e) {
        e.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&e, testhilfe::kWartefristMs));
        e.Timer1_Timer();
        for (const char* name : {"txtX", "txtY"}) {
            auto* feld = e.findChild<QLineEdit*>(QString::fromLatin1(name));
            const std::string vorher = feld->text().toStdString();
            for (const Fall& fall : {Fall{"5,5", vorher.c_str()}, Fall{"x", vorher.c_str()}, Fall{"-7", "-7"}})
                pruefe(*feld, panowerk::Nahteditor::kKoordinate, fall);
        }
        EXPECT_EQ(e.Editor().txtX, "-7");
        EXPECT_EQ(e.Editor().txtY, "-7");
        geprueft = true;
        e.cmdAbbrechen_Click();
        return e.Wahl();
    };
    f.cmdNaht_Click(0);
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(geprueft);
}

TEST_F(Fenster, UngleicheBilderSperrenDenStart)
{
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 200, 280)}, mOrdner);
    f.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(f.Ungleich());
    f.cmdUeberl_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_FALSE(f.SchrittFrei(2));
    EXPECT_EQ(f.Macher().Quelle[0].NahtX, 0);
}

TEST_F(Fenster, SchliessenWaehrendEinesLaufsWartetAufSeinEnde)
{
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270), Bild("c.jpg", 540)}, mOrdner);
    f.show();
    f.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    f.cmdUeberl_Click();
    f.close();
    EXPECT_TRUE(f.isVisible());  // not while the run is under way
    f.cmdUeberl_Click();          // refused meanwhile
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Macher().Laeuft());
}

// The help topic quotes the window's captions as the window writes them, in each book's language.
TEST_F(Fenster, DieHilfeZitiertSeineBeschriftungen)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270)}, mOrdner);
        testhilfe::PruefeHilfezitate(buch, "Panorama erstellen.htm", f);
    }
}

}  // namespace
