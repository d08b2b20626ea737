#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "options/Optionsfenster.h"
#include "support/Hilfezitate.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"

namespace {

QApplication& Anwendung()
{
    static int argc = 1;
    static char name[] = "options_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* anwendung = new QApplication(argc, argv);
    return *anwendung;
}

class OptionsfensterTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        Anwendung();
        AlbumTest::SetUp();
        auto& a = album::kern().AlbumDaten;
        a.HTMLJpegQualitaet = a.HTMLMailJpegQualitaet = a.BildIndexJpegQualitaet = 90;
    }
    template <class T>
    T* finde(options::Optionsfenster& f, const char* name)
    {
        T* w = f.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(OptionsfensterTest, ShowsTheModelAndForwardsActions)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    options::Optionsfenster f({"Arial"});
    f.Timer1_Timer();
    EXPECT_EQ(f.windowTitle(), "Brisora options");
    auto* panels = f.findChild<QStackedWidget*>();
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->currentWidget()->objectName(), "picBezug");
    EXPECT_FALSE(finde<QPushButton>(f, "cmdOK")->isEnabled());

    f.modell().TreeView1_Click("Raster");
    f.Aktualisiere();
    EXPECT_EQ(panels->currentWidget()->objectName(), "picRaster");
    auto* gitter = finde<QCheckBox>(f, "chkGridShow");
    EXPECT_EQ(gitter->text(), "View Grid");
    gitter->click();
    EXPECT_EQ(f.modell().Wert("chkGridShow"), 1);
    EXPECT_TRUE(finde<QPushButton>(f, "cmdOK")->isEnabled());

    f.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &escape);
    EXPECT_TRUE(f.isVisible());

    finde<QPushButton>(f, "cmdOK")->click();
    EXPECT_EQ(album::kern().ProgrammOptionen.RasterZeigen, album::kWahr);
    EXPECT_FALSE(finde<QPushButton>(f, "cmdOK")->isEnabled());
}

// OK pressed before the fill's tick, as a key press queued while the window opened may be, applies
// what the album holds: its text styles and settings are not replaced by empty boxes.
TEST_F(OptionsfensterTest, OkBeforeTheFillKeepsTheAlbumsSettings)
{
    auto& a = album::kern().AlbumDaten;
    a.Schriften.Ueberschrift = {0x123456, "Arial", 24, album::kWahr, 0, 0};
    a.Schriften.NormalerText = {0x654321, "Arial", 12, 0, album::kWahr, 0};
    a.EinfuegenProReihe = 4;
    const album::tAlbum vorher = a;
    options::Optionsfenster f({"Arial"});
    finde<QPushButton>(f, "cmdTotalOK")->click();
    EXPECT_EQ(a.Schriften, vorher.Schriften);
    EXPECT_EQ(a.HTMLJpegQualitaet, 90);
    EXPECT_EQ(a.EinfuegenProReihe, 4);
}

// "Bilder verkleinern" is the album's own setting, which a new album sets back on: the panel says
// so right under the box, in the user's language.
TEST_F(OptionsfensterTest, ReducingPicturesSaysItBelongsToTheAlbum)
{
    for (const auto& [sprache, wort] : {std::pair{"deutsch", "Album"}, std::pair{"englisch", "album"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        options::Optionsfenster f({"Arial"});
        f.modell().TreeView1_Click("größeändern");
        f.Aktualisiere();
        auto* panels = f.findChild<QStackedWidget*>();
        ASSERT_NE(panels, nullptr);
        auto* box = finde<QCheckBox>(f, "chkLadenVerkleinert");
        auto* hinweis = finde<QLabel>(f, "lblBildKleinImAlbum");
        ASSERT_TRUE(box && hinweis);
        EXPECT_EQ(hinweis->parentWidget(), panels->currentWidget()) << sprache;
        EXPECT_EQ(box->parentWidget(), hinweis->parentWidget()) << sprache;
        EXPECT_TRUE(hinweis->text().contains(QString::fromUtf8(wort))) << sprache;
    }
}

TEST_F(OptionsfensterTest, TypedNumbersAreCorrectedInTheBox)
{
    options::Optionsfenster f({"Arial"});
    f.Timer1_Timer();
    auto* feld = finde<QLineEdit>(f, "txtGridBreite");
    feld->setFocus();
    feld->selectAll();
    feld->insert("12ab");
    EXPECT_EQ(feld->text(), "12");
    EXPECT_EQ(f.modell().Text("txtGridBreite"), "12");
}

// The standard template takes the dialog's unapplied changes; a new template does not, and the
// dialog is closed before the name is asked.
TEST_F(OptionsfensterTest, TemplateButtonsApplyOrCloseFirst)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    options::Optionsfenster f({"Arial"});
    f.Timer1_Timer();
    f.modell().ZeigeNurPanel("picVorlagen");
    f.Aktualisiere();
    f.show();
    (void)f.modell().Change("txtHTMLjpegQualitaet", "55");
    finde<QPushButton>(f, "cmdNeuerStandard")->click();
    EXPECT_TRUE(f.isVisible());
    auto standard = album::LeseAlbumDatei(album::kern().Programmpfad + "album.vor");
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard.wert->HTMLJpegQualitaet, 55);

    std::vector<std::string> fortschritt;
    f.zeigeFortschritt = [&](const std::string& text, int, int) { fortschritt.push_back(text); };
    (void)f.modell().Change("txtHTMLjpegQualitaet", "66");
    dialoge->eingaben = {"Neu"};
    finde<QPushButton>(f, "cmdNeueVorlage")->click();
    EXPECT_FALSE(f.isVisible());
    auto neu = album::LeseAlbumDatei(album::kern().Programmpfad + "Vorlagen/Neu.vor");
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu.wert->HTMLJpegQualitaet, 55);
    ASSERT_FALSE(fortschritt.empty());
    EXPECT_EQ(fortschritt.back(), "Fertig ...");
    for (const char* knopf : {"cmdVorlageLaden", "cmdVorlageImport", "cmdVorlageExport"})
        EXPECT_TRUE(finde<QPushButton>(f, knopf)->isEnabled()) << knopf;
    album::SetzeDialogdienst(nullptr);
}

// What saving or loading a template reports is shown once the window's button has run it.
TEST_F(OptionsfensterTest, TemplateButtonsShowWhatFailed)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    album::kern().ProgrammOptionen.Sprache = "englisch";
    const std::string katalog = album::kern().Programmpfad + "Vorlagen/";
    std::filesystem::create_directories(katalog + "Kaputt.vor");  // in the way of the file
    {
        options::Optionsfenster f({"Arial"});
        f.Timer1_Timer();
        dialoge->eingaben = {"Kaputt"};
        finde<QPushButton>(f, "cmdNeueVorlage")->click();
    }
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find(katalog + "Kaputt.vor"), std::string::npos);

    testhilfe::SchreibeBytes(katalog + "Alt.vor", {1, 2, 3});
    {
        options::Optionsfenster f({"Arial"});
        f.Timer1_Timer();
        dialoge->bildauswahlen = {album::BildwahlAus(katalog + "Alt.jpg")};
        finde<QPushButton>(f, "cmdVorlageLaden")->click();
    }
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind("Error while loading the albumtemplate: " + katalog + "Alt.vor", 0), 0u)
        << mMeldungen->gezeigt[1].text;

    // A template archive that is none: the import button names the real reason.
    testhilfe::SchreibeBytes(katalog + "kaputt.brv", {'k', 'e', 'i', 'n'});
    {
        options::Optionsfenster f({"Arial"});
        f.Timer1_Timer();
        dialoge->dateien = {katalog + "kaputt.brv"};
        finde<QPushButton>(f, "cmdVorlageImport")->click();
    }
    ASSERT_EQ(mMeldungen->gezeigt.size(), 3u);
    EXPECT_EQ(mMeldungen->gezeigt[2].text,
              "The template could not be imported: " + katalog + "kaputt.brv\rThe file is no zip archive.");
    album::SetzeDialogdienst(nullptr);
}

// The help topics on the options and the web album quote the window's captions and tree entries
// as the window writes them, in each book's language.
TEST_F(OptionsfensterTest, TheHelpQuotesItsCaptions)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        options::Optionsfenster f({"Arial"});
        f.Timer1_Timer();
        testhilfe::PruefeHilfezitate(buch, "Optionen.htm", f);
        testhilfe::PruefeHilfezitate(buch, "Web-Album.htm", f);
    }
}

}  // namespace
