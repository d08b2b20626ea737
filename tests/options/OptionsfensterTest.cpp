#include <filesystem>
#include <functional>

#include <zip.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Dateischreiber.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "options/Optionsfenster.h"
#include "options/vorlagen/Vorlagenimport.h"
#include "platform/Dateien.h"
#include "platform/Fensterfaden.h"
#include "support/Arbeitshalt.h"
#include "support/AufArbeiter.h"
#include "support/Hilfezitate.h"
#include "support/Nachlass.h"
#include "support/Nebenherwache.h"
#include "support/Riesenbild.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "ui/Arbeitsfenster.h"

namespace {

QApplication& Anwendung()
{
    static int argc = 1;
    static char name[] = "options_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* anwendung = [] {
        auto* a = new QApplication(argc, argv);
        platform::RichteFensterpostEin();
        testhilfe::ZaehleFensterpost();
        return a;
    }();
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
    // The scripted dialogs a test set go with it, also when an assertion ended it early.
    void TearDown() override
    {
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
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
    EXPECT_EQ(finde<QLabel>(f, "lblGridShow")->text(), "    View Grid");
    EXPECT_EQ(gitter->accessibleName(), "View Grid");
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

// A number box takes what its bounds take, typed key by key; anything else is refused with the
// message once the box is left, and the box and the apply keep the value before ("abc" or an
// empty grid box once became a grid of 0, "12ab" a grid of 12).
TEST_F(OptionsfensterTest, TypedNumbersAreTakenOrRefusedOnceTheBoxIsLeft)
{
    struct Fall {
        const char* getippt;
        const char* bleibt;  // what the box shows then
        int32_t raster;      // the grid the apply takes
    } faelle[] = {{"12", "12", 12}, {"abc", "8", 8}, {"", "8", 8}, {"12ab", "8", 8}, {"2000", "8", 8}, {"12,5", "8", 8},
                  {"-3", "8", 8},   {"0012", "12", 12}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        album::kern().ProgrammOptionen.RasterBreite = 8;
        mMeldungen->gezeigt.clear();
        options::Optionsfenster f({"Arial"});
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, testhilfe::kWartefristMs));
        f.Timer1_Timer();
        f.modell().TreeView1_Click("Raster");
        f.Aktualisiere();
        auto* feld = finde<QLineEdit>(f, "txtGridBreite");
        testhilfe::TippeUndVerlasse(*feld, QString::fromUtf8(fall.getippt));
        const bool abgelehnt = std::string(fall.bleibt) != std::string(fall.getippt) && fall.raster == 8;
        if (abgelehnt) {
            ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
        }
        EXPECT_EQ(mMeldungen->gezeigt.size(), abgelehnt ? 1U : 0U);
        EXPECT_EQ(feld->text().toStdString(), fall.bleibt);
        finde<QPushButton>(f, "cmdOK")->click();
        EXPECT_EQ(album::kern().ProgrammOptionen.RasterBreite, fall.raster);
    }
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
    dialoge->eingaben = {"Neu..Winter"};  // dots inside a name keep it in the catalogue
    finde<QPushButton>(f, "cmdNeueVorlage")->click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_FALSE(f.isVisible());
    auto neu = album::LeseAlbumDatei(album::kern().Programmpfad + "Vorlagen/Neu..Winter.vor");
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu.wert->HTMLJpegQualitaet, 55);
    ASSERT_FALSE(fortschritt.empty());
    EXPECT_EQ(fortschritt.back(), "Fertig ...");
    for (const char* knopf : {"cmdVorlageLaden", "cmdVorlageImport", "cmdVorlageExport"})
        EXPECT_TRUE(finde<QPushButton>(f, knopf)->isEnabled()) << knopf;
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
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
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
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    }
    ASSERT_EQ(mMeldungen->gezeigt.size(), 3u);
    EXPECT_EQ(mMeldungen->gezeigt[2].text,
              "The template could not be imported: " + katalog + "kaputt.brv\rThe file is no zip archive.");
}

// The template archive buttons take only pictures the pages read whole, and nothing from a hidden
// folder: the export leaves out a picture of a thumbnail cache and a text behind a PNM header and
// names both with why; the import of an archive with a text under a picture's name and a preview of
// garbage keeps only the real picture.
TEST_F(OptionsfensterTest, TemplateArchivesTakeOnlyWholePicturesAndNothingPrivate)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    const std::string katalog = album::kern().Programmpfad + "Vorlagen/";
    std::filesystem::create_directories(katalog);
    const auto bild = [&](const std::string& p, QColor farbe) {
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        QImage b(16, 12, QImage::Format_RGB32);
        b.fill(farbe);
        EXPECT_TRUE(b.save(QString::fromStdString(p)));
        return p;
    };
    const std::string versteckt = bild(pfad("home/.cache/thumbnails/large/0a1b.png"), Qt::gray);
    const std::string knopf = bild(pfad("bilder/vor.png"), Qt::blue);
    const std::string pnmText = "P1\n4 2\nKontonummer 123 456\n";
    testhilfe::SchreibeBytes(pfad("bilder/pnm.jpg"), {pnmText.begin(), pnmText.end()});
    album::tAlbum vorlage;
    vorlage.Seitenvorlage.Hintergrundbild = versteckt;
    vorlage.Seitenvorlage.Navigation.BildVor = knopf;
    vorlage.Seitenvorlage.Bilder.resize(2);
    vorlage.Seitenvorlage.Bilder[1].Bilddatei = pfad("bilder/pnm.jpg");
    ASSERT_FALSE(platform::SchreibeAtomar(katalog + "Sommer.vor",
                                          album::AlbumAlsBytes(vorlage, album::KopfFuer(album::Dateiart::Vorlage))));
    bild(katalog + "Sommer.jpg", Qt::yellow);
    {
        options::Optionsfenster f({"Arial"});
        f.Timer1_Timer();
        dialoge->bildauswahlen = {album::BildwahlAus(katalog + "Sommer.jpg")};
        dialoge->dateien = {pfad("Sommer.brv")};
        finde<QPushButton>(f, "cmdVorlageExport")->click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    }
    EXPECT_EQ(testhilfe::AufArbeiter([&] { return vorlagen::LeseArchivinhalt(pfad("Sommer.brv")); }).eintraege,
              (std::vector<std::string>{"vor.png", "Sommer.vor", "Sommer.jpg"}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Bilder der Vorlage wurden nicht ins Archiv übernommen:\r"
                                               + pfad("bilder/pnm.jpg") + " (keine lesbare Bilddatei)\r" + versteckt
                                               + " (in einem versteckten Ordner)");

    // An archive from someone else: its template names a photo and a text under a picture's name.
    vorlage = {};
    vorlage.Seitenvorlage.Bilder.resize(3);
    vorlage.Seitenvorlage.Bilder[1].Bilddatei = "foto.png";
    vorlage.Seitenvorlage.Bilder[2].Bilddatei = "notiz.png";
    const auto vor = album::AlbumAlsBytes(vorlage, album::KopfFuer(album::Dateiart::Vorlage));
    const auto foto = testhilfe::LiesBytes(bild(pfad("foto.png"), Qt::green));
    const std::vector<uint8_t> notiz{'P', 'I', 'N', ' ', '1', '2', '3', '4'};
    int code = 0;
    zip_t* za = zip_open(pfad("Winter.brv").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, bytes] : {std::pair{"Winter.vor", &vor}, std::pair{"foto.png", &foto}, std::pair{"notiz.png", &notiz},
                                      std::pair{"Winter.jpg", &notiz}})
        ASSERT_GE(zip_file_add(za, name, zip_source_buffer(za, bytes->data(), bytes->size(), 0), 0), 0);
    ASSERT_EQ(zip_close(za), 0);
    {
        options::Optionsfenster f({"Arial"});
        f.Timer1_Timer();
        dialoge->dateien = {pfad("Winter.brv")};
        finde<QPushButton>(f, "cmdVorlageImport")->click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    }
    std::vector<std::string> bilder;
    for (const auto& e : std::filesystem::directory_iterator(katalog + "Winter"))
        bilder.push_back(e.path().filename().string());
    EXPECT_EQ(bilder, std::vector<std::string>{"foto.png"});
    EXPECT_TRUE(std::filesystem::exists(katalog + "Winter.vor"));
    EXPECT_FALSE(std::filesystem::exists(katalog + "Winter.jpg"));
}

// "Vorlage importieren" opens, unpacks and judges someone else's archive beside the window, as the
// program runs its work there: the archive is opened only inside that work, the window answers
// meanwhile, and the huge picture in it (8192 × 8192, 200 KB) arrives in the catalogue.
TEST_F(OptionsfensterTest, TemplateImportReadsTheArchiveBesideTheWindow)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    const std::string katalog = album::kern().Programmpfad + "Vorlagen/";
    std::filesystem::create_directories(katalog);
    std::filesystem::create_directories(pfad("archiv"));
    ASSERT_TRUE(testhilfe::SchreibeRiesenPng(pfad("riesig.png")));
    album::tAlbum vorlage;
    vorlage.Seitenvorlage.Hintergrundbild = "riesig.png";
    const auto vor = album::AlbumAlsBytes(vorlage, album::KopfFuer(album::Dateiart::Vorlage));
    const auto riesig = testhilfe::LiesBytes(pfad("riesig.png"));
    int code = 0;
    zip_t* za = zip_open(pfad("archiv/Gross.brv").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, bytes] : {std::pair{"Gross.vor", &vor}, std::pair{"riesig.png", &riesig}})
        ASSERT_GE(zip_file_add(za, name, zip_source_buffer(za, bytes->data(), bytes->size(), 0), 0), 0);
    ASSERT_EQ(zip_close(za), 0);
    album::haken().Nebenher = [](std::string text, album::Arbeit arbeit, album::Danach danach) {
        ui::ArbeiteNebenher(QApplication::activeWindow(), text, std::move(arbeit), std::move(danach));
    };
    {
        testhilfe::Nebenherwache wache(pfad("archiv"));
        options::Optionsfenster f({"Arial"});
        f.Timer1_Timer();
        dialoge->dateien = {pfad("archiv/Gross.brv")};
        finde<QPushButton>(f, "cmdVorlageImport")->click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        testhilfe::Nebenherwache::Stand stand = wache.Jetzt();
        EXPECT_GE(stand.laeufe, 1);
        EXPECT_TRUE(stand.abseits);
        EXPECT_TRUE(stand.fensterFrei);
        EXPECT_GE(stand.drinnen["Gross.brv"], 1);
        EXPECT_EQ(stand.draussen["Gross.brv"], 0);
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(QImageReader(QString::fromStdString(katalog + "Gross/riesig.png")).size(), QSize(8192, 8192));
    album::haken().Nebenher = album::Haken().Nebenher;
}

// The template buttons run their work beside the window: while it is held, each button's handler
// has returned and the program takes keys, export and import greyed meanwhile; once it has run, the
// template, the archive and the imported template are there.
TEST_F(OptionsfensterTest, TemplateWorkRunsBesideTheWindow)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    const std::string katalog = album::kern().Programmpfad + "Vorlagen/";
    std::filesystem::create_directories(katalog);
    QImage bild(16, 12, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("vor.png"))));
    album::kern().AlbumDaten.Seitenvorlage.Navigation.BildVor = pfad("vor.png");
    QLineEdit eingabe;
    options::Optionsfenster f({"Arial"});
    f.Timer1_Timer();
    struct Fall {
        const char* knopf;
        std::function<void()> antworten;
        std::string ergebnis;  // the file the work writes
    };
    const Fall faelle[] = {
        {"cmdNeueVorlage", [&] { dialoge->eingaben = {"Sommer"}; }, katalog + "Sommer.jpg"},
        {"cmdVorlageExport",
         [&] {
             dialoge->bildauswahlen = {album::BildwahlAus(katalog + "Sommer.jpg")};
             dialoge->dateien = {pfad("Sommer.brv")};
         },
         pfad("Sommer.brv")},
        {"cmdVorlageImport",
         [&] {
             std::filesystem::rename(katalog + "Sommer.vor", pfad("Sommer.vor.alt"));
             std::filesystem::rename(katalog + "Sommer.jpg", pfad("Sommer.jpg.alt"));
             dialoge->dateien = {pfad("Sommer.brv")};
         },
         katalog + "Sommer/vor.png"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        fall.antworten();
        testhilfe::Arbeitshalt halt;
        eingabe.clear();
        QCoreApplication::postEvent(&eingabe, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        finde<QPushButton>(f, fall.knopf)->click();
        EXPECT_GT(album::LaufendeArbeiten(), 0) << "the button waited for its work";
        EXPECT_TRUE(testhilfe::WarteBis([&] { return halt.Wartend() == 1; }));
        EXPECT_TRUE(testhilfe::WarteBis([&] { return eingabe.text() == QLatin1String("a"); }));
        if (std::string(fall.knopf) != "cmdNeueVorlage") {
            EXPECT_FALSE(finde<QPushButton>(f, "cmdVorlageImport")->isEnabled());
            EXPECT_FALSE(finde<QPushButton>(f, "cmdVorlageExport")->isEnabled());
        }
        EXPECT_FALSE(std::filesystem::exists(fall.ergebnis));
        halt.Loslassen();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        EXPECT_TRUE(std::filesystem::exists(fall.ergebnis));
        EXPECT_TRUE(finde<QPushButton>(f, "cmdVorlageImport")->isEnabled());
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    }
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
