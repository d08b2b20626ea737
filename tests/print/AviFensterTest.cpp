// The AVI maker window over the maker: captions in both languages, the wait panel until the
// conversion has run, and the list and buttons following the maker's state.

#include <filesystem>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Anwendung.h"
#include "Blatthilfe.h"
#include "Knopfsuche.h"
#include "Riff.h"
#include "album/Kern.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "support/Textplatz.h"
#include "support/Hilfezitate.h"
#include "tools/print/fenster/frmAVImaker.h"
#include "ui/Gestaltung.h"

namespace {

class AviFensterTest : public drucktest::BlattTest {
protected:
    static void SetUpTestSuite() { drucktest::SichereAnwendung(); }
};

TEST_F(AviFensterTest, ConversionFillsTheListAndEnablesWriting)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    bild("b.bmp", 16, 8, drucktest::kRot);
    bild("a.bmp", 16, 8, drucktest::kGruen);
    druck::frmAVImaker fenster(mOrdner, {{"b.bmp", true}, {"a.bmp", true}});
    EXPECT_EQ(fenster.windowTitle(), "Brisora Videomaker");
    QPushButton* schreiben = drucktest::Knopf(fenster, "Write AVI ...");
    ASSERT_NE(schreiben, nullptr);
    ASSERT_NE(drucktest::Knopf(fenster, "Add BMP file to list..."), nullptr);
    fenster.Zeige();
    EXPECT_FALSE(schreiben->isEnabled());
    fenster.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    auto* liste = fenster.findChild<QListWidget*>();
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(0)->text().toStdString(), druck::AviMacher::Arbeitsordner() + "a.bmp");
    EXPECT_TRUE(schreiben->isEnabled());
    QLabel* warten = nullptr;
    for (QLabel* l : fenster.findChildren<QLabel*>())
        if (l->text() == "Please wait while the bitmaps will be provided")
            warten = l;
    ASSERT_NE(warten, nullptr);
    EXPECT_TRUE(warten->isHidden() || !warten->parentWidget()->isVisible());

    drucktest::Knopf(fenster, "Clear file list")->click();
    EXPECT_EQ(liste->count(), 0);
    EXPECT_FALSE(schreiben->isEnabled());
}

// The frame rate box takes whole frames from 1 to 30 a second, typed in the program's language;
// anything else is refused with the message that says why once the box is left, and the rate
// before comes back. (100, 0 and -3.5 were once taken, and 0 wrote a film at 1 frame a second;
// 12,5 was taken and wrote a film at 12.)
TEST_F(AviFensterTest, TheFrameRateBoxTakesOneToThirtyWholeFrames)
{
    struct Fall {
        const char* getippt;
        const char *deutsch, *englisch;  // what the box shows then; "" where it refuses
    } faelle[] = {{"100", "", ""},   {"0", "", ""},    {"-3,5", "", ""}, {"-3.5", "", ""}, {"abc", "", ""},
                  {"7 fps", "", ""}, {"12,5", "", ""}, {"12.5", "", ""}, {"007", "7", "7"}, {"30", "30", "30"}};
    for (const bool englisch : {false, true}) {
        album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.getippt) + (englisch ? " englisch" : " deutsch"));
            const std::string erwartet = englisch ? fall.englisch : fall.deutsch;
            mMeldungen->gezeigt.clear();
            druck::frmAVImaker fenster(mOrdner, {});
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
            auto* rate = fenster.findChild<QLineEdit*>(QStringLiteral("txtFPS"));
            ASSERT_NE(rate, nullptr);
            testhilfe::TippeUndVerlasse(*rate, QString::fromUtf8(fall.getippt));
            if (erwartet.empty()) {
                ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
                EXPECT_EQ(mMeldungen->gezeigt[0].text, album::Ablehnung(fall.getippt, druck::kBildrate)->text);
            }
            EXPECT_EQ(rate->text().toStdString(), erwartet.empty() ? "1" : erwartet);
            EXPECT_EQ(fenster.macher().txtFPS, erwartet.empty() ? 1 : std::stoi(erwartet));
        }
    }
}

// The rate typed is the film's, and a rate the box refuses writes no film: the click on "Write AVI"
// that left the box asks for no file.
TEST_F(AviFensterTest, TheFilmRunsAtTheRateTypedAndARefusedRateWritesNone)
{
    album::kern().ProgrammOptionen.Sprache = "deutsch";  // where "12,5" is a number
    bild("a.bmp", 16, 8, drucktest::kRot);
    bild("b.bmp", 16, 8, drucktest::kGruen);
    druck::frmAVImaker fenster(mOrdner, {{"a.bmp", true}, {"b.bmp", true}});
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
    fenster.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    QPushButton* schreiben = drucktest::Knopf(fenster, "Erzeuge AVI...");
    auto* rate = fenster.findChild<QLineEdit*>(QStringLiteral("txtFPS"));
    ASSERT_TRUE(schreiben && rate && schreiben->isEnabled());

    testhilfe::Tippe(*rate, QStringLiteral("12,5"));
    QTest::mouseClick(schreiben, Qt::LeftButton);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Hier sind nur ganze Zahlen möglich.");
    EXPECT_TRUE(mDialoge->dateiAnfragen.empty());
    EXPECT_EQ(rate->text(), "1");

    const std::string film = pfad("film.avi");
    mDialoge->dateien = {film};
    mDialoge->auswahlen = {0};
    testhilfe::Tippe(*rate, QStringLiteral("20"));
    QTest::mouseClick(schreiben, Qt::LeftButton);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster.macher().lblStatus == "Fertig!"; }));
    const auto datei = testhilfe::LiesBytes(film);
    const drucktest::Chunk* strh = drucktest::Finde(drucktest::LiesChunks(datei, 0, datei.size()), "strh");
    ASSERT_NE(strh, nullptr);
    EXPECT_EQ(drucktest::U32(strh->daten, 24), 20u);  // frames a second
}

TEST_F(AviFensterTest, EveryCaptionShowsWholeInBothLanguages)
{
    bild("a.bmp", 16, 8, drucktest::kGruen);
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        druck::frmAVImaker fenster(mOrdner, {{"a.bmp", true}});
        EXPECT_EQ(testhilfe::AbgeschnitteneTexte(fenster), std::vector<std::string>{});
    }
}

// The help topic quotes the window's captions as the window writes them, in each book's language.
TEST_F(AviFensterTest, TheHelpQuotesItsCaptions)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        druck::frmAVImaker fenster(mOrdner, {});
        testhilfe::PruefeHilfezitate(buch, "AVI.htm", fenster);
    }
}

}  // namespace
