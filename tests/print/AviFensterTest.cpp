// The AVI maker window over the maker: captions in both languages, the wait panel until the
// conversion has run, and the list and buttons following the maker's state.

#include <filesystem>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Anwendung.h"
#include "Blatthilfe.h"
#include "Knopfsuche.h"
#include "album/Kern.h"
#include "support/WarteBis.h"
#include "support/Textplatz.h"
#include "support/Hilfezitate.h"
#include "tools/print/fenster/frmAVImaker.h"
#include "ui/Gestaltung.h"

namespace {

class AviFensterTest : public drucktest::BlattTest {
protected:
    static void SetUpTestSuite() { drucktest::SichereAnwendung(); }
};

// The window and its wait panel carry the shared background tile, as the program's other windows do.
TEST_F(AviFensterTest, BackgroundIsTiled)
{
    druck::frmAVImaker fenster(mOrdner, {});
    for (const QWidget* w : {static_cast<const QWidget*>(&fenster), static_cast<const QWidget*>(fenster.findChild<QWidget*>(QStringLiteral("Picture1")))}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->autoFillBackground());
        EXPECT_EQ(w->palette().brush(QPalette::Window).texture().cacheKey(), ui::FrmDummy::PicBackround1().cacheKey());
    }
}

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
