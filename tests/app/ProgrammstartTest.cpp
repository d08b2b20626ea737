// The program's real start run by the application's event loop, with the real message box
// answered as a user would: the program goes on or ends as the start steps say, and never stays
// behind without a window.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "app/ui/FrageDialog.h"
#include "app/ui/LetzteDateien.h"
#include "app/ui/Programmstart.h"
#include "app/ui/frmMDI.h"
#include "app/ui/frmSplash.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/explorer/ui/FrmBildviewer.h"
#include "ui/QtAnwendung.h"

using album::kern;

namespace {

constexpr int kNotbremse = 99;  // the loop had to be stopped from outside

class ProgrammstartTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
        ::setenv("XDG_DATA_HOME", pfad("daten").c_str(), 1);
        // Qt reads the settings folder once per process; each test names its own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(pfad("config")));
        album::haken().Zuruecksetzen();
        album::SetzeDialogdienst(std::make_shared<testhilfe::SkriptDialoge>());
        album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
    }
    void TearDown() override
    {
        album::SetzeDialogdienst(nullptr);
        album::haken().Zuruecksetzen();
        ::unsetenv("XDG_DATA_HOME");
        AlbumTest::TearDown();
    }

    // Starts the program and runs the event loop until the program ends; `schritt` runs every
    // 20 ms meanwhile. Returns the loop's exit code, `kNotbremse` when it did not end in time.
    int laufe(ui::Programmstart& programm, const std::function<void()>& schritt)
    {
        QTimer takt;
        takt.setInterval(20);
        QObject::connect(&takt, &QTimer::timeout, schritt);
        takt.start();
        QTimer::singleShot(15000, [] { QCoreApplication::exit(kNotbremse); });
        programm.Zeige();
        return QApplication::exec();
    }

    // The open question dialog of the message box, if one is up.
    static ui::frmFrageJaNeinAlle* frage()
    {
        return dynamic_cast<ui::frmFrageJaNeinAlle*>(QApplication::activeModalWidget());
    }

    std::vector<std::string> fragen;  // the texts of the questions answered
    bool hauptfensterGezeigt = false;

    // Answers each question with `wort`; closes the main window once it is shown.
    std::function<void()> antworteUndSchliesse(ui::Programmstart& programm, const std::string& wort)
    {
        return [this, &programm, wort] {
            if (auto* dialog = frage()) {
                fragen.push_back(dialog->Label1->text().toStdString());
                dialog->Knopf(wort)->click();
            } else if (auto* fenster = programm.Hauptfenster(); fenster && fenster->isVisible()) {
                hauptfensterGezeigt = true;
                fenster->close();
            }
        };
    }
};

}  // namespace

TEST_F(ProgrammstartTest, WerkzeugmodiFragenOderMeldenUndDasProgrammLaeuftWeiter)
{
    testhilfe::SchreibeBytes(pfad("bild.jpg"), {0xFF, 0xD8, 0xFF, 0xD9});
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        std::string antwort;
        bool hauptfenster;
        const char* frageEnthaelt;
    };
    const Fall faelle[] = {
        {"Modus ohne Bild, ja", {"/r"}, "ja", true, "Wollen Sie Brisora normal starten?"},
        {"Modus ohne Bild, nein", {"/g"}, "nein", false, "Modus: Rezise"},
        // The red-eye tool reports a picture it cannot read; after the last word the program ends.
        {"Bild unlesbar", {"/r", pfad("bild.jpg")}, "ok", false, "Das Bild konnte nicht gelesen werden: "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kern().Startmodus.clear();
        kern().ExplorerGestartet = false;
        fragen.clear();
        hauptfensterGezeigt = false;
        ui::Programmstart programm(f.argumente, "/usr/bin/brisora");
        EXPECT_EQ(laufe(programm, antworteUndSchliesse(programm, f.antwort)), 0);
        EXPECT_EQ(hauptfensterGezeigt, f.hauptfenster);
        ASSERT_EQ(fragen.size(), 1u);
        EXPECT_NE(fragen[0].find(f.frageEnthaelt), std::string::npos) << fragen[0];
        EXPECT_TRUE(programm.Startfenster()->Entladen());
    }
}

TEST_F(ProgrammstartTest, BildbearbeitungsmodusZeigtDenAssistentenUndSeinSchliessenBeendetDasProgramm)
{
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("eins.jpg"))));
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("zwei.png"))));
    ui::Programmstart programm({"/b", pfad("eins.jpg"), pfad("zwei.png")}, "/usr/bin/brisora");
    std::vector<std::string> gezeigt;
    bool startfensterVerborgen = false;
    int takte = 0;
    const int ergebnis = laufe(programm, [&] {
        auto* assistent = dynamic_cast<editor::frmBildbearbeitung*>(QApplication::activeModalWidget());
        if (!assistent)
            return;
        gezeigt = assistent->modell().listeAlleBilder;
        startfensterVerborgen = !programm.Startfenster()->isVisible();
        // Past the preview's fit, then closed by its close box.
        if (++takte == 25)
            assistent->close();
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{pfad("eins.jpg"), pfad("zwei.png")}));
    EXPECT_TRUE(startfensterVerborgen);
    EXPECT_EQ(programm.Hauptfenster(), nullptr);
}

TEST_F(ProgrammstartTest, ExplorerStartmodusZeigtDenOrdnerUndSeinSchliessenBeendetDasProgramm)
{
    std::filesystem::create_directories(pfad("bilder"));
    testhilfe::SchreibeBytes(pfad("bilder/bild.jpg"), {0xFF, 0xD8, 0xFF, 0xD9});
    ui::Programmstart programm({"/brisoraexplorer", pfad("bilder/bild.jpg")}, "/usr/bin/brisora");
    bool gesehen = false;
    const int ergebnis = laufe(programm, [&] {
        if (!explorer::FrmBildviewer::Geladen() || !explorer::FrmBildviewer::Instanz().isVisible() ||
            !programm.Startfenster()->Entladen())
            return;
        auto& fenster = explorer::FrmBildviewer::Instanz();
        gesehen = fenster.Dir1Path() == pfad("bilder") &&
                  fenster.AusgewaehlteNamen() == std::vector<std::string>{"bild.jpg"};
        fenster.close();
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(kern().ExplorerGestartet);
    EXPECT_EQ(programm.Hauptfenster(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(kern().Programmpfad + "option.loo"));
    EXPECT_TRUE(std::filesystem::exists(kern().Programmpfad + "optionen"));
}

TEST_F(ProgrammstartTest, EineTasteWaehrendDesStartsBeendetDasProgramm)
{
    ui::Programmstart programm({}, "/usr/bin/brisora");
    // Posted before the loop runs, the key arrives before the start-up window's first tick
    // however busy the machine is.
    QCoreApplication::postEvent(programm.Startfenster(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    const int ergebnis = laufe(programm, [] {});
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(programm.Startfenster()->Entladen());
    EXPECT_EQ(programm.Hauptfenster(), nullptr);
    EXPECT_LT(programm.Startfenster()->Ablauf().Zaehler(), 4);
}

// What an earlier run left when it was killed goes at the start: the temporary files of cut-off
// saves in the program folder and the recent albums' folders, and the AVI maker's bitmaps. Files
// of other names stay, and so do the temporary files in a folder the program does not know.
TEST_F(ProgrammstartTest, RaeumtBeimStartAufWasEinAbgebrochenerLaufLiess)
{
    namespace fs = std::filesystem;
    fs::create_directories(pfad("alben"));
    fs::create_directories(pfad("fremd"));
    fs::create_directories(kern().Programmpfad + "AVITemp");
    testhilfe::SchreibeBytes(pfad("alben/urlaub.alb"), {1});
    shell::Dateiliste letzte{};
    letzte[1] = pfad("alben/urlaub.alb");
    ui::SchreibeLetzteDateien(letzte);
    const std::vector<std::string> reste = {kern().Programmpfad + ".brisora-Ab12Cd", pfad("alben/.brisora-x7Yz09"),
                                            kern().Programmpfad + "AVITemp/Urlaub.bmp"};
    const std::vector<std::string> bleiben = {pfad("fremd/.brisora-x7Yz09"), pfad("alben/.brisora-notiz"),
                                              kern().Programmpfad + "AVITemp/liesmich.txt"};
    for (const std::string& datei : reste)
        testhilfe::SchreibeBytes(datei, {'r'});
    for (const std::string& datei : bleiben)
        testhilfe::SchreibeBytes(datei, {'b'});

    fs::create_directories(pfad("bilder"));
    testhilfe::SchreibeBytes(pfad("bilder/bild.jpg"), {0xFF, 0xD8, 0xFF, 0xD9});
    ui::Programmstart programm({"/brisoraexplorer", pfad("bilder/bild.jpg")}, "/usr/bin/brisora");
    const int ergebnis = laufe(programm, [&] {
        if (explorer::FrmBildviewer::Geladen() && explorer::FrmBildviewer::Instanz().isVisible() &&
            programm.Startfenster()->Entladen())
            explorer::FrmBildviewer::Instanz().close();
    });
    EXPECT_EQ(ergebnis, 0);
    for (const std::string& datei : reste)
        EXPECT_FALSE(fs::exists(datei)) << datei;
    for (const std::string& datei : bleiben)
        EXPECT_TRUE(fs::exists(datei)) << datei;
}
