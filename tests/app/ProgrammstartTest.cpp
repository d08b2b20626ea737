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
#include "app/ui/Programmstart.h"
#include "app/ui/frmMDI.h"
#include "app/ui/frmSplash.h"
#include "pages/Textfeld.h"
#include "pages/Textmessen.h"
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

TEST_F(ProgrammstartTest, WebseitenSetzenIhreZeilenImAbstandDerSeitentexte)
{
    // The distance the started program gives the web pages is the one the page's text label
    // lays its lines out at.
    ui::Programmstart programm({}, "/usr/bin/brisora");
    for (const album::tSchrift& stil : {album::tSchrift{0, "Nimbus Roman [UKWN]", 14, 0, 0, 0},
                                        album::tSchrift{0, "DejaVu Serif", 24, -1, 0, 0},
                                        album::tSchrift{0, "Nimbus Sans [urw]", 9, 0, 0, 0}}) {
        seiten::Textfeld label;
        label.setFont(seiten::SchriftVon(stil));
        label.SetzeCaption(QStringLiteral("eins"));
        label.Passe();
        const int eine = label.height();
        label.SetzeCaption(QStringLiteral("eins\r\nzwei\r\ndrei"));
        label.Passe();
        EXPECT_EQ(album::haken().Zeilenabstand(stil) * 2, label.height() - eine) << stil.Schriftart;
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
    bool gedrueckt = false;
    const int ergebnis = laufe(programm, [&] {
        if (gedrueckt)
            return;
        gedrueckt = true;
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(programm.Startfenster(), &taste);
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(programm.Startfenster()->Entladen());
    EXPECT_EQ(programm.Hauptfenster(), nullptr);
    EXPECT_LT(programm.Startfenster()->Ablauf().Zaehler(), 4);
}
