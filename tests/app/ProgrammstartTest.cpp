// The program's real start run by the application's event loop, with the real message box
// answered as a user would: the program goes on or ends as the start steps say, and never stays
// behind without a window.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <set>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "album/Albumdatei.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "app/Optionendatei.h"
#include "app/shell/Werkzeugleiste.h"
#include "ui/FrageDialog.h"
#include "app/fenster/LetzteDateienSpeicher.h"
#include "app/Programmdialoge.h"
#include "app/wizard/Assistentdaten.h"
#include "app/wizard/frmWizzard.h"
#include "dialogs/bild/frmFrageBild.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "export/Exportzustand.h"
#include "export/SeitenHtml.h"
#include "app/fenster/PfadSuchen.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "pages/Textfeld.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Prozessdateien.h"
#include "platform/Textteile.h"
#include "pages/frmNotePad.h"
#include "pages/Seitenflaeche.h"
#include "pages/Textmessen.h"
#include "support/Albumschritte.h"
#include "support/AufArbeiter.h"
#include "support/Fensterverwalter.h"
#include "support/SkriptDialoge.h"
#include "support/Testordner.h"
#include "support/Programmfixture.h"
#include "tests/app/Programmlauf.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/editor/fenster/frmRedEYe.h"
#include "tools/editor/fenster/frmRezise.h"
#include "tools/explorer/Fensterregeln.h"
#include "tools/explorer/Scanner.h"
#include "tools/explorer/Thumbcache.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/frmMenue.h"
#include "tools/panorama/fenster/frmMakePano.h"
#include "tools/print/fenster/frmDruckenMulti.h"

using album::kern;

namespace programmstarttest {

class ProgrammstartTest : public testhilfe::ProgrammTest {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
    }

    static int laufe(hauptfenster::Programmstart& programm, const std::function<void()>& schritt)
    {
        return programmlauf::Laufe(programm, schritt);
    }

    // The open question dialog of the message box, if one is up.
    static ui::frmFrageJaNeinAlle* frage()
    {
        return dynamic_cast<ui::frmFrageJaNeinAlle*>(QApplication::activeModalWidget());
    }

    // Closes the wizard of the first start and answers an open question "nein"; true when it did.
    static bool beantworteStartfragen()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QStringLiteral("frmWizzard")) {
            modal->close();
            return true;
        }
        if (auto* dialog = frage()) {
            dialog->Knopf("nein")->click();
            return true;
        }
        return false;
    }

    std::vector<std::string> fragen;  // the texts of the questions answered
    bool hauptfensterGezeigt = false;

    // Answers each question with `wort`; closes the main window once it is shown.
    std::function<void()> antworteUndSchliesse(hauptfenster::Programmstart& programm, const std::string& wort)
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

// Chooses a menu entry the way a click does: from the event loop, not from inside the test's
// timer (which does not fire again while its own call waits in a modal window).
void waehle(QAction* eintrag)
{
    ASSERT_NE(eintrag, nullptr);
    ASSERT_TRUE(eintrag->isEnabled()) << eintrag->objectName().toStdString();
    QTimer::singleShot(0, eintrag, &QAction::trigger);
}

std::string liesText(const std::string& datei)
{
    const auto bytes = testhilfe::LiesBytes(datei);
    return {bytes.begin(), bytes.end()};
}

}  // namespace programmstarttest

using namespace programmstarttest;

TEST_F(ProgrammstartTest, WerkzeugmodiFragenOderMeldenUndDasProgrammLaeuftWeiter)
{
    testhilfe::SchreibeBytes(pfad("bild.jpg"), {0xFF, 0xD8, 0xFF, 0xD9});
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        std::string antwort;
        bool hauptfenster;
        const char* frageEnthaelt;
        const char* sprache = "deutsch";
    };
    const Fall faelle[] = {
        {"Modus ohne Bild, ja", {"/r"}, "ja", true, "Wollen Sie Brisora normal starten?"},
        {"Modus ohne Bild, nein", {"/g"}, "nein", false, "Modus: Rezise"},
        // The English question names the mode by the same word as the German one.
        {"Modus ohne Bild, englisch", {"/b"}, "nein", false, "Brisora start by mode: Bildbearbeitung ", "englisch"},
        // The red-eye tool reports a picture it cannot read; after the last word the program ends.
        {"Bild unlesbar", {"/r", pfad("bild.jpg")}, "ok", false, "Das Bild konnte nicht gelesen werden: "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        album::tOptionen optionen;
        optionen.Sprache = f.sprache;
        ASSERT_TRUE(start::SchreibeOptionen(kern().Programmpfad, optionen));
        kern().Startmodus.clear();
        kern().ExplorerGestartet = false;
        fragen.clear();
        hauptfensterGezeigt = false;
        hauptfenster::Programmstart programm(f.argumente, "/usr/bin/brisora");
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
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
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

namespace {

// The first row of dark pixels in the columns [links, rechts) of a picture; -1 where there is none.
int ersteTintenzeile(const QImage& bild, int links, int rechts)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = std::max(links, 0); x < std::min(rechts, bild.width()); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                return y;
    return -1;
}

}  // namespace

TEST_F(ProgrammstartTest, WebseitenSetzenTexteAufDieHoeheDerSeite)
{
    // Fonts whose tables give a browser another ascent than the page's (Nimbus Roman), and
    // fonts whose line gap alone differs, in a browser at the height the page draws them; those of
    // them that are installed here (Liberation Serif comes with fonts-liberation2).
    if (std::system("command -v node >/dev/null 2>&1 && command -v chromium >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "node or chromium is not installed";
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    const album::tSchrift stile[] = {{0, "Liberation Serif", 36, 0, 0, 0}, {0, "Nimbus Roman [UKWN]", 36, 0, 0, 0},
                                     {0, "Nimbus Roman [UKWN]", 12, 0, 0, 0}, {0, "DejaVu Serif", 24, 0, 0, 0}};
    album::tSeite seite;
    seite.Hintergrundfarbe = 0xFFFFFF;
    int16_t links = 10;
    for (const auto& stil : stile) {
        if (QFontInfo(seiten::SchriftVon(stil)).family().toStdString() != stil.Schriftart)
            continue;
        album::tTextElement t;
        t.Eingabetext = "Hxg";
        t.Schrift = stil;
        t.Links = links;
        t.Oben = 20;
        t.Breite = 150;
        t.Hoehe = 80;
        seite.Texte.push_back(t);
        links = static_cast<int16_t>(links + 200);
    }
    webexport::Exportzustand zustand;
    const std::string html = webexport::SeitenHtml(seite, "Texte", 1, pfad(""), zustand);
    testhilfe::SchreibeBytes(pfad("Texte.htm"), std::vector<uint8_t>(html.begin(), html.end()));
    ASSERT_EQ(std::system(("fc-list : family > '" + pfad("familien.txt") + "'").c_str()), 0);
    const std::string befehl = "BRISORA_CHROMIUM_PROFIL='" + pfad("profil") + "' node '" + testhilfe::kExportTestquellen
                               + "/browser/pruefe_aussehen.js' '" + pfad("familien.txt") + "' '" + pfad("web_") + "' '"
                               + pfad("Texte.htm") + "' > '" + pfad("browser.log") + "' 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << [&] { const auto l = testhilfe::LiesBytes(pfad("browser.log")); return std::string(l.begin(), l.end()); }();
    const QImage web(QString::fromStdString(pfad("web_Texte.png")));
    ASSERT_FALSE(web.isNull());
    ASSERT_GE(seite.Texte.size(), 3u) << "the URW and DejaVu fonts are not installed";
    for (size_t i = 1; i < seite.Texte.size(); ++i) {
        const album::tTextElement& t = seite.Texte[i];
        seiten::Textfeld label;
        label.setFont(seiten::SchriftVon(t.Schrift));
        label.SetzeCaption(QString::fromStdString(t.Eingabetext));
        label.Passe();
        QImage seitenbild(label.size(), QImage::Format_ARGB32);
        seitenbild.fill(Qt::white);
        label.render(&seitenbild);
        const int aufDerSeite = ersteTintenzeile(seitenbild, 0, seitenbild.width());
        ASSERT_GE(aufDerSeite, 0) << t.Schrift.Schriftart;
        EXPECT_EQ(ersteTintenzeile(web, t.Links, t.Links + t.Breite) - t.Oben, aufDerSeite)
            << t.Schrift.Schriftart << " " << t.Schrift.Groesse << "\n" << html;
    }
}

TEST_F(ProgrammstartTest, WebseitenNennenDieSchriftInDerDieSeiteEineFehlendeSchriftZeichnet)
{
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    const album::tSchrift fehlt{0, "Eine Schrift, die keiner hat", 16, 0, 0, 0};
    const std::string gezeichnet = album::haken().GezeichneteFamilie(fehlt);
    EXPECT_EQ(gezeichnet, QFontInfo(seiten::SchriftVon(fehlt)).family().toStdString());
    EXPECT_FALSE(gezeichnet.empty());
    EXPECT_NE(gezeichnet, fehlt.Schriftart);
    const album::tSchrift da{0, "DejaVu Serif", 12, 0, 0, 0};
    EXPECT_EQ(album::haken().GezeichneteFamilie(da), "DejaVu Serif");
}

TEST_F(ProgrammstartTest, BildbearbeitungsmodusZeigtDenAssistentenUndSeinSchliessenBeendetDasProgramm)
{
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("eins.jpg"))));
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("zwei.png"))));
    hauptfenster::Programmstart programm({"/b", pfad("eins.jpg"), pfad("zwei.png")}, "/usr/bin/brisora");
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

// "/g" with several pictures: the settings are asked once, every readable picture is written
// beside its source at the new size, the unreadable one is reported in its place in the list, and
// the program ends without its main window.
TEST_F(ProgrammstartTest, GroessenmodusVerkleinertJedesBildUndBeendetDasProgramm)
{
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    for (const char* name : {"a.jpg", "b.jpg", "c.png", "d.jpg"})
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad(name))));
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0x00});
    hauptfenster::Programmstart programm({"/g", pfad("a.jpg"), pfad("kaputt.jpg"), pfad("b.jpg"), pfad("c.png"), pfad("d.jpg")},
                               "/usr/bin/brisora");
    int einstellungen = 0;
    const int ergebnis = laufe(programm, [&] {
        if (auto* dialog = frage()) {
            fragen.push_back(dialog->Label1->text().toStdString());
            dialog->Knopf("ok")->click();
            return;
        }
        auto* wahl = dynamic_cast<editor::frmRezise*>(QApplication::activeModalWidget());
        if (!wahl)
            return;
        ++einstellungen;
        wahl->txtBreitePozent->setText(QStringLiteral("50"));
        emit wahl->txtBreitePozent->textEdited(QStringLiteral("50"));
        wahl->chkOriginaleUeberschreiben->click();  // ticked when the window opens
        wahl->cmdAusfuehren_Click();
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(einstellungen, 1);
    ASSERT_EQ(fragen.size(), 1u);  // the box breaks the path into lines where it likes
    EXPECT_NE(fragen[0].find("Das Bild konnte nicht gelesen werden: "), std::string::npos);
    EXPECT_NE(fragen[0].find("kaputt.jpg"), std::string::npos);
    for (const char* name : {"a_20x15.jpg", "b_20x15.jpg", "c_20x15.png", "d_20x15.jpg"})
        EXPECT_EQ(QImage(QString::fromStdString(pfad(name))).size(), QSize(20, 15)) << name;
    EXPECT_EQ(QImage(QString::fromStdString(pfad("a.jpg"))).size(), QSize(40, 30));
    EXPECT_EQ(programm.Hauptfenster(), nullptr);
}

TEST_F(ProgrammstartTest, ExplorerStartmodusZeigtDenOrdnerUndSeinSchliessenBeendetDasProgramm)
{
    std::filesystem::create_directories(pfad("bilder"));
    testhilfe::SchreibeBytes(pfad("bilder/bild.jpg"), {0xFF, 0xD8, 0xFF, 0xD9});
    struct Fall {
        const char* name;
        std::string wort;
        std::vector<std::string> ausgewaehlt;
        std::function<void(QWidget&)> schliesse;
    };
    const auto schliessfeld = [](QWidget& w) { w.close(); };
    for (const Fall& f : {Fall{"a picture", pfad("bilder/bild.jpg"), {"bild.jpg"}, schliessfeld},
                          Fall{"a folder: no question, nothing selected", pfad("bilder"), {}, schliessfeld},
                          Fall{"its window destroyed from outside", pfad("bilder"), {},
                               [](QWidget& w) { testhilfe::ZerstoereVonAussen(w); }}}) {
        SCOPED_TRACE(f.name);
        kern().Startmodus.clear();
        kern().ExplorerGestartet = false;
        fragen.clear();
        hauptfenster::Programmstart programm({"/brisoraexplorer", f.wort}, "/usr/bin/brisora");
        bool gesehen = false;
        const int ergebnis = laufe(programm, [&] {
            if (auto* dialog = frage()) {
                fragen.push_back(dialog->Label1->text().toStdString());
                dialog->Knopf("nein")->click();
                return;
            }
            if (!explorer::FrmBildviewer::Geladen() || !explorer::FrmBildviewer::Instanz().isVisible() ||
                !programm.Startfenster()->Entladen())
                return;
            auto& fenster = explorer::FrmBildviewer::Instanz();
            // Escape, "Abbrechen" in the chooser, would end the program here: the window stays.
            QTest::keyClick(&fenster, Qt::Key_Escape);
            gesehen = fenster.isVisible() && fenster.Dir1Path() == pfad("bilder") && fenster.AusgewaehlteNamen() == f.ausgewaehlt;
            f.schliesse(fenster);
        });
        EXPECT_EQ(ergebnis, 0);
        EXPECT_TRUE(gesehen);
        EXPECT_TRUE(fragen.empty());
        EXPECT_TRUE(kern().ExplorerGestartet);
        EXPECT_EQ(programm.Hauptfenster(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(kern().Programmpfad + "option.loo"));
        EXPECT_TRUE(std::filesystem::exists(kern().Programmpfad + "optionen"));
    }
}

// Closing the explorer start mode's window while the scan the user started from it runs is that
// scan's Cancel: the scan stops, no save dialog comes, nothing lands in the folder, and the program
// ends only once the scan ended and took its working folder with it.
TEST_F(ProgrammstartTest, DasFensterZuBrichtDenLaufendenScanAb)
{
    namespace fs = std::filesystem;
    fs::create_directories(pfad("bilder"));
    fs::create_directories(pfad("sane"));
    // The test backend with a slow device: the scan lasts seconds, the close comes within them.
    std::ofstream(pfad("sane/dll.conf")) << "test\n";
    std::ofstream(pfad("sane/test.conf")) << "resolution 50.0\nread-delay true\nread-delay-duration 20000\n";
    const char* vorher = std::getenv("SANE_CONFIG_DIR");
    const std::optional<std::string> altSane = vorher ? std::optional<std::string>(vorher) : std::nullopt;
    ::setenv("SANE_CONFIG_DIR", pfad("sane").c_str(), 1);
    // The scan's private folders, wherever a scan makes them.
    const auto scanordner = [] {
        std::set<std::string> namen;
        for (const std::string& o : {kern().Programmpfad + "Temp", fs::temp_directory_path().string()}) {
            std::error_code fehler;
            for (fs::directory_iterator it(o, fehler), ende; !fehler && it != ende; it.increment(fehler))
                if (const std::string name = it->path().filename().string();
                    name.starts_with("brisscan-") || name.starts_with("brisora-scan-"))
                    namen.insert(it->path().string());
        }
        return namen;
    };
    const std::set<std::string> fremde = scanordner();  // other programs' scans
    int scannerknopf = 0;  // the tool bar's button, counted from 1
    const auto& knoepfe = explorer::Werkzeugknoepfe();
    for (size_t i = 0; i < knoepfe.size(); ++i)
        if (explorer::AktionFuerBeschreibung(knoepfe[i].beschreibung).befehl == explorer::Leistenbefehl::Scanner)
            scannerknopf = static_cast<int>(i + 1);
    ASSERT_NE(scannerknopf, 0);
    hauptfenster::Programmstart programm({"/brisoraexplorer", pfad("bilder")}, "/usr/bin/brisora");
    enum { Bereit, Gesucht, Geschlossen } schritt = Bereit;
    std::vector<std::string> andereFenster;  // modal windows other than the scanner choice
    bool scanLief = false;
    const int ergebnis = laufe(programm, [&] {
        if (!explorer::FrmBildviewer::Geladen() || !programm.Startfenster()->Entladen())
            return;
        auto& fenster = explorer::FrmBildviewer::Instanz();
        if (auto* modal = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            modal->accept();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            andereFenster.push_back(modal->windowTitle().toStdString());
            modal->close();
            return;
        }
        if (schritt == Bereit && fenster.isVisible()) {
            schritt = Gesucht;
            fenster.tbToolBar_ButtonClick(scannerknopf);
        } else if (schritt == Gesucht && scanordner() != fremde) {
            // The scan runs: the window is closed as its close box closes it.
            scanLief = true;
            schritt = Geschlossen;
            fenster.close();
        }
    });
    const int danachLaufend = album::LaufendeArbeiten();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    if (altSane)
        ::setenv("SANE_CONFIG_DIR", altSane->c_str(), 1);
    else
        ::unsetenv("SANE_CONFIG_DIR");
    explorer::WaehleScanner("");
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(scanLief);
    EXPECT_EQ(danachLaufend, 0) << "the program ended while its scan ran";
    EXPECT_TRUE(andereFenster.empty()) << andereFenster.front();
    EXPECT_TRUE(fs::is_empty(pfad("bilder")));
    EXPECT_EQ(scanordner(), fremde);
}

// The explorer's delete asks through the main program's message box, which the explorer window
// hands to the engine: the question stands in the chosen language, and "nein" keeps the picture.
TEST_F(ProgrammstartTest, LoeschenImExplorerFragtUeberDasMeldungsfenster)
{
    std::filesystem::create_directories(pfad("bilder"));
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("bilder/bild.jpg"))));
    for (const auto& [sprache, text] :
         {std::pair<std::string, std::string>{"deutsch", "Wollen Sie alle ausgewählten Bilder (Dateien) löschen?"},
          {"englisch", "Would you delete all selected Pictures (Files)?"}}) {
        SCOPED_TRACE(sprache);
        fragen.clear();
        hauptfenster::Programmstart programm({"/brisoraexplorer", pfad("bilder")}, "/usr/bin/brisora");
        bool gefragt = false;
        const int ergebnis = laufe(programm, [&] {
            if (auto* dialog = frage()) {
                fragen.push_back(dialog->Label1->text().toStdString());
                dialog->Knopf("nein")->click();
                return;
            }
            if (QApplication::activeModalWidget() || !explorer::FrmBildviewer::Geladen()
                || !explorer::FrmBildviewer::Instanz().isVisible() || !programm.Startfenster()->Entladen())
                return;
            auto& fenster = explorer::FrmBildviewer::Instanz();
            if (gefragt) {
                fenster.close();
                return;
            }
            kern().ProgrammOptionen.Sprache = sprache;
            fenster.SetzeItemSelected(1, true);
            fenster.checkPopup();
            gefragt = true;
            waehle(fenster.Menue().Aktion("mnuLöschen"));
        });
        EXPECT_EQ(ergebnis, 0);
        EXPECT_EQ(fragen, std::vector<std::string>{"\n" + text + "\n\nbild.jpg"});
        EXPECT_TRUE(std::filesystem::exists(pfad("bilder/bild.jpg")));
    }
}

// On a fresh install the explorer's "Senden An" offers the three tools, and each runs the program
// in its mode on every selected picture, a TIFF photo among them.
TEST_F(ProgrammstartTest, SendenAnBietetDieWerkzeugeSchonBeimErstenStart)
{
    namespace fs = std::filesystem;
    fs::create_directories(pfad("bilder"));
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("bilder/a b.jpg"))));
    testhilfe::SchreibeBytes(pfad("bilder/scan.tif"), {'I', 'I', '*', 0});
    // The program the entries start: a stand-in that notes each run's arguments on a line.
    fs::create_directories(pfad("bin"));
    const std::string stellvertreter = pfad("bin/brisora");
    const std::string protokoll = pfad("gesendet.txt");
    const std::string skript = "#!/bin/sh\nprintf '%s|' \"$@\" >>'" + protokoll + "'\necho >>'" + protokoll + "'\n";
    testhilfe::SchreibeBytes(stellvertreter, {skript.begin(), skript.end()});
    fs::permissions(stellvertreter, fs::perms::owner_all);
    ASSERT_FALSE(fs::exists(kern().Programmpfad + "SendTo"));

    hauptfenster::Programmstart programm({"/brisoraexplorer", pfad("bilder")}, stellvertreter);
    std::vector<std::string> titel;
    bool gesendet = false;
    const auto laeufe = [&] { return std::ranges::count(liesText(protokoll), '\n'); };
    const int ergebnis = laufe(programm, [&] {
        if (!explorer::FrmBildviewer::Geladen() || !explorer::FrmBildviewer::Instanz().isVisible() ||
            !programm.Startfenster()->Entladen())
            return;
        auto& fenster = explorer::FrmBildviewer::Instanz();
        if (gesendet) {
            if (laeufe() >= 3)
                fenster.close();
            return;
        }
        gesendet = true;
        for (int32_t i = 1; i <= fenster.ItemAnzahl(); ++i)
            fenster.SetzeItemSelected(i, true);
        fenster.checkPopup();  // as a right click on the pictures does
        const QMenu* senden = fenster.Menue().Bild()->findChild<QMenu*>(QStringLiteral("SendTo"));
        ASSERT_NE(senden, nullptr);
        EXPECT_TRUE(senden->isEnabled());
        for (QAction* ziel : senden->actions()) {
            titel.push_back(ziel->text().toStdString());
            ziel->trigger();
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(titel, (std::vector<std::string>{"BRDesign", "BRRedEye", "BRRezise"}));
    std::vector<std::string> zeilen;
    for (const std::string& zeile : platform::TeileString(liesText(protokoll), {"\n"}))
        zeilen.push_back(zeile);
    std::ranges::sort(zeilen);
    const std::string bilder = pfad("bilder/a b.jpg") + "|" + pfad("bilder/scan.tif") + "|";
    EXPECT_EQ(zeilen, (std::vector<std::string>{"/b|" + bilder, "/g|" + bilder, "/r|" + bilder}));
}

// The explorer's pop-up menu opens the photo design assistant and the red-eye window in this
// program, in the language switched to since the start (the options file still says German), and
// the command line copy of the start stays as it was.
TEST_F(ProgrammstartTest, WerkzeugeDesExplorersSprechenDieAktuelleSprache)
{
    std::filesystem::create_directories(pfad("bilder"));
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("bilder/bild.jpg"))));
    hauptfenster::Programmstart programm({"/brisoraexplorer", pfad("bilder")}, "/usr/bin/brisora");
    enum { Warten, Design, Rotaugen, Ende } schritt = Warten;
    std::string designTitel;
    std::vector<std::string> designBilder;
    std::string rotaugenBild;
    std::string befVorher;
    const int ergebnis = laufe(programm, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* design = dynamic_cast<editor::frmBildbearbeitung*>(modal)) {
            designTitel = design->windowTitle().toStdString();
            designBilder = design->modell().listeAlleBilder;
            design->close();
            return;
        }
        if (auto* rot = dynamic_cast<editor::frmRedEYe*>(modal)) {
            rotaugenBild = rot->modell().Tag;
            rot->close();
            return;
        }
        if (modal || !explorer::FrmBildviewer::Geladen() || !explorer::FrmBildviewer::Instanz().isVisible() ||
            !programm.Startfenster()->Entladen())
            return;
        auto& fenster = explorer::FrmBildviewer::Instanz();
        switch (schritt) {
        case Warten:
            befVorher = liesText(kern().Programmpfad + "bef.txt");
            kern().ProgrammOptionen.Sprache = "englisch";  // as the options window's OK leaves it
            fenster.SetzeItemSelected(1, true);
            fenster.checkPopup();  // as a click on the picture does
            schritt = Design;
            waehle(fenster.Menue().Aktion("mnuGröße"));
            break;
        case Design:
            // The tools open once their pictures are read: each step waits for the one it opened.
            if (designTitel.empty())
                break;
            schritt = Rotaugen;
            waehle(fenster.Menue().Aktion("mnuRedeye"));
            break;
        case Rotaugen:
            if (rotaugenBild.empty())
                break;
            schritt = Ende;
            fenster.close();
            break;
        case Ende:
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(designTitel, "Assistant Photo Design");
    EXPECT_EQ(designBilder, std::vector<std::string>{pfad("bilder/bild.jpg")});
    EXPECT_EQ(rotaugenBild, pfad("bilder/bild.jpg"));
    EXPECT_EQ(liesText(kern().Programmpfad + "bef.txt"), befVorher);
    EXPECT_NE(befVorher.find("/brisoraexplorer"), std::string::npos);
}

namespace {

// The layout the explorer shows.
struct Explorerlayout {
    bool vorlagen = false;
    bool werkzeugleiste = false, ordnerliste = false, filterFrei = false;
    std::string filter;
};

Explorerlayout layoutVon(const explorer::FrmBildviewer& fenster)
{
    return {fenster.picLinks->isVisible(), fenster.tbToolBar->isVisible(), fenster.Dir1->isVisible(),
            fenster.cmbPattern->isEnabled(), fenster.cmbPattern->currentText().toStdString()};
}

QAction* knopfMitText(hauptfenster::frmMDI& haupt, const QString& text)
{
    for (int i = 1; i <= shell::kKnopfAnzahl; ++i)
        if (QAction* knopf = haupt.Knopf(i); knopf && knopf->text() == text)
            return knopf;
    return nullptr;
}

using programmlauf::EchteBildauswahl;

}  // namespace

// The template chooser (Extras, "Vorlagen...", "Vorlage exportieren") and the explorer of the
// toolbar's "Expl" button share one window: each opening shows the layout its caller asks for, in
// either order, and the explorer comes back to its own folder.
TEST_F(ProgrammstartTest, VorlagenwahlUndExplorerZeigenJederIhrLayout)
{
    album::SetzeDialogdienst(std::make_shared<EchteBildauswahl>());
    std::filesystem::create_directories(pfad("bilder"));
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    enum { Start, Vorlagen, VorlagenOffen, Explorer, ExplorerOffen, Nochmal, NochmalOffen, Ende } schritt = Start;
    std::vector<Explorerlayout> gesehen;
    std::vector<std::string> ordner;
    const auto vorlagenwahl = [] {
        QWidget* optionen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->findChild<QPushButton*>(QStringLiteral("cmdVorlageExport")))
                optionen = w;
        ASSERT_NE(optionen, nullptr);
        QTimer::singleShot(0, optionen->findChild<QPushButton*>(QStringLiteral("cmdVorlageExport")), &QPushButton::click);
    };
    const int ergebnis = laufe(programm, [&] {
        if (beantworteStartfragen())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        hauptfenster::frmMDI* haupt = programm.Hauptfenster();
        if (!haupt || !haupt->isVisible() || (modal && modal != &explorer::FrmBildviewer::Instanz()))
            return;
        const bool offen = explorer::FrmBildviewer::Geladen() && explorer::FrmBildviewer::Instanz().isVisible();
        auto sieh = [&] {
            auto& fenster = explorer::FrmBildviewer::Instanz();
            gesehen.push_back(layoutVon(fenster));
            ordner.push_back(fenster.Dir1Path());
            QTimer::singleShot(0, fenster.cmdAbbrechen, &QPushButton::click);
        };
        switch (schritt) {
        case Start:
            kern().ProgrammOptionen.Startdatei = pfad("bilder");  // the explorer's folder of late
            schritt = Vorlagen;
            waehle(haupt->Menue(QStringLiteral("mnuVorlagen")));
            break;
        case Vorlagen:
        case Nochmal:
            schritt = schritt == Vorlagen ? VorlagenOffen : NochmalOffen;
            vorlagenwahl();
            break;
        case VorlagenOffen:
        case ExplorerOffen:
        case NochmalOffen:
            if (!offen)
                break;
            sieh();
            schritt = schritt == VorlagenOffen ? Explorer : schritt == ExplorerOffen ? Nochmal : Ende;
            break;
        case Explorer:
            if (offen)
                break;
            schritt = ExplorerOffen;
            waehle(knopfMitText(*haupt, QStringLiteral("Expl")));
            break;
        case Ende:
            if (offen)
                break;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != haupt && w->isVisible() && w->findChild<QPushButton*>(QStringLiteral("cmdVorlageExport")))
                    w->close();
            haupt->close();
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    ASSERT_EQ(gesehen.size(), 3u);
    const std::string katalog = vorlagen::KatalogOrdner().substr(0, vorlagen::KatalogOrdner().size() - 1);
    for (size_t i : {0u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(gesehen[i].vorlagen);
        EXPECT_FALSE(gesehen[i].werkzeugleiste);
        EXPECT_FALSE(gesehen[i].ordnerliste);
        EXPECT_FALSE(gesehen[i].filterFrei);
        EXPECT_EQ(gesehen[i].filter, "Albumvorlagen");
        EXPECT_EQ(ordner[i], katalog);
    }
    EXPECT_FALSE(gesehen[1].vorlagen);
    EXPECT_TRUE(gesehen[1].werkzeugleiste);
    EXPECT_TRUE(gesehen[1].ordnerliste);
    EXPECT_TRUE(gesehen[1].filterFrei);
    EXPECT_EQ(gesehen[1].filter, "Alle unterstützten Bilddateien");
    EXPECT_EQ(ordner[1], pfad("bilder"));
}

// The explorer opened from the main window's menu makes the thumbnails of a folder of JPEGs on
// its worker threads: each lands in the cache as the window's own maker writes it.
// "Album speichern" from the file menu of the started program writes the album, its page and the
// search file of the web album's search beside them.
TEST_F(ProgrammstartTest, AlbumSpeichernAusDemMenueSchreibtDieSuchdatei)
{
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    mDialoge->dateien = {pfad("Reise.apr")};
    bool gewaehlt = false;
    std::string letztesAlbum;
    const int ergebnis = laufe(programm, [&] {
        if (beantworteStartfragen())
            return;
        hauptfenster::frmMDI* haupt = programm.Hauptfenster();
        if (!haupt || !haupt->isVisible() || QApplication::activeModalWidget())
            return;
        if (!gewaehlt) {
            gewaehlt = true;
            waehle(haupt->Menue(QStringLiteral("mnuSpeicherAlbum")));
        } else if (!kern().AlbumDaten.Albumdatei.empty()) {
            album::tOptionen optionen;
            (void)start::LeseOptionen(kern().Programmpfad, optionen);
            letztesAlbum = optionen.LetztesAlbum;  // written by the save, before the program ends
            haupt->close();
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(letztesAlbum, pfad("Reise.apr"));
    EXPECT_TRUE(std::filesystem::exists(pfad("Reise.apr")));
    EXPECT_TRUE(std::filesystem::exists(pfad("Seite1.apg")));
    EXPECT_NE(liesText(pfad("daten.js")).find("'Seite1.htm'"), std::string::npos);
}

// An album saved as alben/Urlaub.apr whose page "Seite1" holds one text; the program's state is
// then as at a start, nothing open.
void speichereUrlaub(testhilfe::SkriptDialoge& dialoge, const std::string& datei)
{
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    kern().AlbumDaten.Albumname = "Urlaub";
    auto& texte = kern().SeitenDaten[1].Texte;
    texte.push_back(album::tTextElement{});
    texte[1].Eingabetext = "Hallo";
    texte[1].Breite = 200;
    texte[1].Hoehe = 40;
    dialoge.dateien = {datei};
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    const std::string programm = kern().Programmpfad;
    kern().Zuruecksetzen();
    kern().Programmpfad = programm;
}

// The folder the test process works in, given back when the test ends.
class Arbeitsordner {
public:
    explicit Arbeitsordner(const std::string& ordner) : mVorher(QDir::currentPath()) { QDir::setCurrent(QString::fromStdString(ordner)); }
    ~Arbeitsordner() { QDir::setCurrent(mVorher); }

private:
    QString mVorher;
};

// Closing the program asks for every change, by the album's question and the page's own, and a
// cancel keeps it open with nothing lost: the album is named on the command line relative to the
// folder the user started in, a text is deleted with the toolbar, and the main window is closed.
TEST_F(ProgrammstartTest, BeendenFragtNachAlbumUndSeitenUndAbbrechenBehaeltAlles)
{
    std::filesystem::create_directories(pfad("alben"));
    speichereUrlaub(*mDialoge, pfad("alben/Urlaub.apr"));
    const auto seiteVorher = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
    const Arbeitsordner start(pfad("alben"));
    hauptfenster::Programmstart programm({"Urlaub.apr"}, "/usr/bin/brisora");
    enum { Offen, AlbumFrage, SeitenFrage, Speichern, Ende } schritt = Offen;
    bool schliesst = false;
    std::string letztesAlbum;
    std::vector<std::string> seitenfragen;
    std::vector<bool> offenNachAbbruch;
    const auto schliesse = [&](hauptfenster::frmMDI* haupt) {
        schliesst = true;
        QTimer::singleShot(0, haupt, [haupt, &schliesst] {
            haupt->close();
            schliesst = false;
        });
    };
    const int ergebnis = laufe(programm, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QStringLiteral("frmWizzard")) {
            modal->close();
            return;
        }
        if (auto* dialog = frage()) {
            seitenfragen.push_back(dialog->Label1->text().toStdString());
            dialog->Knopf(schritt == SeitenFrage ? "abbrechen" : "ja")->click();
            return;
        }
        hauptfenster::frmMDI* haupt = programm.Hauptfenster();
        if (!haupt || !haupt->isVisible() || modal || schliesst)
            return;
        auto* seite = dynamic_cast<seiten::frmNotePad*>(haupt->Arbeitsflaeche()->activeSubWindow());
        switch (schritt) {
        case Offen: {
            if (!seite || kern().AlbumDaten.Albumdatei != "Urlaub.apr" || programmlauf::AlbumOeffnetSich())
                return;
            album::tOptionen optionen;
            (void)start::LeseOptionen(kern().Programmpfad, optionen);
            letztesAlbum = optionen.LetztesAlbum;  // written when the album opened
            seite->Flaeche().SetzAnker(album::Elementart::Text, 1, 0);
            haupt->Knopf(shell::kKnopfDelete)->trigger();
            mDialoge->ungespeichert = {album::Antwort::Abbrechen};
            schritt = AlbumFrage;
            schliesse(haupt);
            break;
        }
        case AlbumFrage:
            offenNachAbbruch.push_back(true);
            // The album's question was answered: the page alone still asks for itself.
            kern().AlbumDaten.Geaendert = album::kFalsch;
            schritt = SeitenFrage;
            schliesse(haupt);
            break;
        case SeitenFrage:
            offenNachAbbruch.push_back(true);
            schritt = Speichern;
            schliesse(haupt);
            break;
        case Speichern:
        case Ende:
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(letztesAlbum, pfad("alben/Urlaub.apr"));
    EXPECT_EQ(offenNachAbbruch, (std::vector<bool>{true, true}));
    ASSERT_EQ(mDialoge->ungespeichertListen.size(), 1u);
    EXPECT_NE(mDialoge->ungespeichertListen[0].find("Seite1"), std::string::npos);
    ASSERT_EQ(seitenfragen.size(), 2u);
    EXPECT_NE(seitenfragen[0].find("[Seite1]"), std::string::npos) << seitenfragen[0];
    EXPECT_EQ(seitenfragen[1], seitenfragen[0]);
    // "Ja" at the end saved the page without its text.
    EXPECT_NE(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), seiteVorher);
    const auto gelesen = album::LeseSeitenDatei(pfad("alben/Seite1.apg"));
    ASSERT_TRUE(gelesen);
    EXPECT_NE(gelesen.wert->Texte[1].Frei, 0);
}

// A file named on the command line that is not there is named in a message; a new album begins.
TEST_F(ProgrammstartTest, EineFehlendeDateiDerBefehlszeileWirdGenannt)
{
    const Arbeitsordner start(mOrdner);
    hauptfenster::Programmstart programm({"Ferien.apr"}, "/usr/bin/brisora");
    EXPECT_EQ(laufe(programm, [&] {
                  QWidget* modal = QApplication::activeModalWidget();
                  if (modal && modal->objectName() == QStringLiteral("frmWizzard"))
                      modal->close();
                  else
                      antworteUndSchliesse(programm, "ok")();
              }),
              0);
    ASSERT_EQ(fragen.size(), 1u);
    // The box lets long paths break after each '/' (a zero-width space).
    const std::string text = QString::fromStdString(fragen[0]).remove(QChar(0x200B)).toStdString();
    EXPECT_NE(text.find(pfad("Ferien.apr") + " wurde nicht gefunden"), std::string::npos) << text;
    EXPECT_TRUE(hauptfensterGezeigt);
}

TEST_F(ProgrammstartTest, ExplorerAusDemMenueMachtDieThumbnailsDesOrdners)
{
    std::filesystem::create_directories(pfad("fotos"));
    QImage bild(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    std::vector<std::string> namen;
    for (int i = 0; i < 6; ++i) {
        namen.push_back("foto" + std::to_string(i) + ".jpg");
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad("fotos/" + namen.back()))));
    }
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    enum { Start, Offen, Ende } schritt = Start;
    bool alleDa = false;
    const auto thumb = [&](const std::string& name) {
        return explorer::ThumbOrdnerFuer(kern().Programmpfad, pfad("fotos")) + "/" + explorer::getSpDatei(name, 0) +
               ".jpg";
    };
    const int ergebnis = laufe(programm, [&] {
        if (beantworteStartfragen())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        hauptfenster::frmMDI* haupt = programm.Hauptfenster();
        if (!haupt || !haupt->isVisible() || (modal && modal != &explorer::FrmBildviewer::Instanz()))
            return;
        const bool offen = explorer::FrmBildviewer::Geladen() && explorer::FrmBildviewer::Instanz().isVisible();
        switch (schritt) {
        case Start:
            kern().ProgrammOptionen.Startdatei = pfad("fotos");
            schritt = Offen;
            waehle(haupt->Menue(QStringLiteral("mnuBrisoraExplorer")));
            break;
        case Offen:
            if (!offen || !std::all_of(namen.begin(), namen.end(), [&](const std::string& name) {
                    return explorer::ThumbAktuell(thumb(name), pfad("fotos/" + name), explorer::kThumbKlein);
                }))
                break;
            alleDa = true;
            schritt = Ende;
            QTimer::singleShot(0, explorer::FrmBildviewer::Instanz().cmdAbbrechen, &QPushButton::click);
            break;
        case Ende:
            if (!offen)
                haupt->close();
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(alleDa);
    (void)testhilfe::AufArbeiter([&, programmpfad = kern().Programmpfad] {
        return explorer::erzeugeThumbNail(pfad("fotos/foto0.jpg"), thumb("selbst.jpg"), programmpfad, explorer::kThumbKlein, {});
    });
    for (const auto& name : namen)
        EXPECT_EQ(testhilfe::LiesBytes(thumb(name)), testhilfe::LiesBytes(thumb("selbst.jpg"))) << name;
}

// The picture chooser of the first start's wizard ("Bild hinzufügen"): a folder typed into its file
// name box, absolute or relative to the folder shown, is shown; a typed file is chosen; the window
// lies on the screen.
TEST_F(ProgrammstartTest, BildauswahlNimmtGetippteOrdnerUndDateien)
{
    album::SetzeDialogdienst(std::make_shared<EchteBildauswahl>());
    std::filesystem::create_directories(pfad("bilder/unter"));
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("bilder/foto.jpg"))));
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    enum { Start, Wahl, Ordner, Relativ, Datei, Ende } schritt = Start;
    std::vector<std::string> gezeigt;
    bool aufDemSchirm = false;
    std::vector<std::string> bilder;
    int gewartet = 0;
    bool gefragt = false;
    const auto tippe = [](explorer::FrmBildviewer& fenster, const std::string& text) {
        fenster.txtDateiname->setText(QString::fromStdString(text));
        emit fenster.txtDateiname->textEdited(fenster.txtDateiname->text());  // as typed
        QTimer::singleShot(0, fenster.txtDateiname, [feld = fenster.txtDateiname] {
            QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(feld, &eingabe);
        });
    };
    const auto knopf = [](QWidget* fenster, const QString& text) {
        for (auto* k : fenster->findChildren<QPushButton*>())
            if (k->text() == text && k->isVisible())
                return k;
        return static_cast<QPushButton*>(nullptr);
    };
    const int ergebnis = laufe(programm, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool offen = explorer::FrmBildviewer::Geladen() && explorer::FrmBildviewer::Instanz().isVisible();
        if (offen && modal == &explorer::FrmBildviewer::Instanz()) {
            auto& fenster = explorer::FrmBildviewer::Instanz();
            switch (schritt) {
            case Wahl:
                aufDemSchirm = fenster.screen()->availableGeometry().contains(fenster.frameGeometry());
                schritt = Ordner;
                tippe(fenster, pfad("bilder/unter"));
                break;
            case Ordner:
                gezeigt.push_back(fenster.Dir1Path());
                schritt = Relativ;
                tippe(fenster, "..");
                break;
            case Relativ:
                gezeigt.push_back(fenster.Dir1Path());
                schritt = Datei;
                tippe(fenster, "unter/../foto.jpg");
                break;
            default:
                break;
            }
            return;
        }
        if (schritt == Ende && !modal && programm.Hauptfenster()) {
            programm.Hauptfenster()->close();
            return;
        }
        // The wizard closed with a picture chosen asks before it drops it.
        if (auto* verwerfen = frage(); verwerfen && schritt == Ende && !gefragt) {
            gefragt = true;
            verwerfen->Knopf("ja")->click();
            return;
        }
        if (!modal || modal->objectName() != QStringLiteral("frmWizzard"))
            return;
        auto& wizard = dynamic_cast<assistent::frmWizzard&>(*modal);
        if (schritt == Start) {
            schritt = Wahl;
            // The wizard's way to its pictures step, then "Bild hinzufügen".
            wizard.Command1_Click();
            wizard.cmdWeiter_Click();
            wizard.cmdWeiter_Click();
            QPushButton* neu = knopf(&wizard, QStringLiteral("Bild hinzufügen"));
            ASSERT_NE(neu, nullptr);
            QTimer::singleShot(0, neu, &QPushButton::click);
        } else if (schritt == Datei && !offen) {
            // The wizard takes the chosen picture in after the chooser has closed, and may let
            // events through while it reads it: wait for it, up to five seconds.
            bilder.clear();
            for (const auto& seite : wizard.Logik().Daten().WizzardSeiten)
                for (const auto& b : seite.Bilder)
                    if (!b.Bilddatei.empty())
                        bilder.push_back(b.Bilddatei);
            if (bilder.empty() && ++gewartet < 250)
                return;
            schritt = Ende;
            // Outside this tick: the question it asks first lets the ticks go on.
            QTimer::singleShot(0, &wizard, &QWidget::close);
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(aufDemSchirm);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{pfad("bilder/unter"), pfad("bilder")}));
    EXPECT_EQ(bilder, std::vector<std::string>{pfad("bilder/foto.jpg")});
    EXPECT_TRUE(gefragt);
}

// A character key in the start-up window, or its close by the window manager, stops the start at
// any moment and ends the program: also in the first round of events, when the window has not come
// on the screen yet, and between the start's steps.
TEST_F(ProgrammstartTest, EineTasteOderDasSchliessenWaehrendDesStartsBeendetDasProgramm)
{
    // The start's steps are taken by this test, one a round, so that the stop comes between the
    // very steps it names: the start's own tick would not come before the test ends.
    ::setenv("BRISORA_STARTTAKT", "3600000", 1);
    struct Fall {
        const char* name;
        bool schliessen;    // else a key
        int nachSchritten;  // -1: the first thing the program's events bring
    };
    const Fall faelle[] = {
        {"Taste mit dem ersten Ereignis", false, -1},
        {"Taste vor dem ersten Schritt", false, 0},
        {"Taste nach dem ersten Schritt", false, 1},
        {"Taste nach dem dritten Schritt", false, 3},
        {"Schließen mit dem ersten Ereignis", true, -1},
        {"Schließen nach dem ersten Schritt", true, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
        hauptfenster::frmSplash* startfenster = programm.Startfenster();
        bool gehalten = false;
        const auto halte = [&] {
            gehalten = true;
            if (f.schliessen) {
                // As the window manager closes it: through its window, not the widget.
                if (QWindow* fenster = startfenster->windowHandle())
                    fenster->close();
                else
                    startfenster->close();
                return;
            }
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(startfenster, &taste);
        };
        // Due before the program's first event: a key typed while the window comes up.
        QTimer sofort;
        sofort.setSingleShot(true);
        QObject::connect(&sofort, &QTimer::timeout, halte);
        if (f.nachSchritten < 0)
            sofort.start(0);
        const int ergebnis = laufe(programm, [&] {
            if (gehalten || f.nachSchritten < 0)
                return;
            if (startfenster->Ablauf().Zaehler() < static_cast<float>(f.nachSchritten)) {
                if (!startfenster->Ablauf().ImSchritt())
                    startfenster->Timer1_Timer();
                return;
            }
            halte();
        });
        EXPECT_EQ(ergebnis, 0);
        EXPECT_TRUE(gehalten);
        EXPECT_TRUE(startfenster->Entladen());
        EXPECT_FALSE(startfenster->isVisible());
        EXPECT_EQ(programm.Hauptfenster(), nullptr);
        EXPECT_LT(startfenster->Ablauf().Zaehler(), 4);
    }
}

// What an earlier run left when it was killed goes at the start: the temporary files of cut-off
// saves in the program folder and the recent albums' folders, the AVI maker's bitmaps, and the
// working files in "Temp" (here in the explorer's start mode, which never unloads the main
// window). Files of other names stay, and so do the temporary files in a folder the program does
// not know and another running program's working files.
TEST_F(ProgrammstartTest, RaeumtBeimStartAufWasEinAbgebrochenerLaufLiess)
{
    namespace fs = std::filesystem;
    fs::create_directories(pfad("alben"));
    fs::create_directories(pfad("fremd"));
    fs::create_directories(kern().Programmpfad + "AVITemp");
    fs::create_directories(kern().Programmpfad + "Temp");
    testhilfe::SchreibeBytes(pfad("alben/urlaub.alb"), {1});
    // An album last exported to a folder of its own: a web album cut off there is cleaned too.
    album::tAlbum exportiert;
    exportiert.LetzterHTMLOrdner = pfad("web/");
    fs::create_directories(pfad("web/menu-images"));
    const auto albumbytes = album::AlbumAlsBytes(exportiert, album::KopfFuer(album::Dateiart::Album));
    fs::create_directories(pfad("alben2"));
    testhilfe::SchreibeBytes(pfad("alben2/Reise.apr"), albumbytes);
    shell::Dateiliste letzte{};
    letzte[1] = pfad("alben/urlaub.alb");
    letzte[2] = pfad("alben2/Reise.apr");
    hauptfenster::SchreibeLetzteDateien(letzte);
    const std::vector<std::string> reste = {kern().Programmpfad + ".brisora-Ab12Cd", pfad("alben/.brisora-x7Yz09"),
                                            kern().Programmpfad + "AVITemp/Urlaub.bmp",
                                            kern().Programmpfad + "Temp/midi-00112233aabbccdd.tmp",
                                            kern().Programmpfad + "Temp/.brisora-R3nd3r",
                                            pfad("web/.brisora-w3b000"), pfad("web/menu-images/.brisora-m3nu00")};
    const std::vector<std::string> bleiben = {
        pfad("fremd/.brisora-x7Yz09"), pfad("alben/.brisora-notiz"), kern().Programmpfad + "AVITemp/liesmich.txt",
        kern().Programmpfad + "Temp/bris13-" + std::to_string(::getppid()) + "-1-1-1.tmp",
        kern().Programmpfad + "Temp/.brisora-L4uft0"};
    for (const std::string& datei : reste)
        testhilfe::SchreibeBytes(datei, {'r'});
    for (const std::string& datei : bleiben)
        testhilfe::SchreibeBytes(datei, {'b'});
    // A sound another program on the same folder is still rendering: its write holds the lock.
    const int laufend = ::open((kern().Programmpfad + "Temp/.brisora-L4uft0").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(laufend, 0);
    ASSERT_EQ(::flock(laufend, LOCK_EX | LOCK_NB), 0);

    fs::create_directories(pfad("bilder"));
    testhilfe::SchreibeBytes(pfad("bilder/bild.jpg"), {0xFF, 0xD8, 0xFF, 0xD9});
    hauptfenster::Programmstart programm({"/brisoraexplorer", pfad("bilder/bild.jpg")}, "/usr/bin/brisora");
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
    ::close(laufend);
}

// The explorer start mode's end removes the sounds its previews made, as the main window's end does.
TEST_F(ProgrammstartTest, ExplorerStartmodusLaesstKeineVorschauklaengeZurueck)
{
    namespace fs = std::filesystem;
    fs::create_directories(pfad("bilder"));
    testhilfe::SchreibeBytes(pfad("bilder/bild.jpg"), {0xFF, 0xD8, 0xFF, 0xD9});
    const std::string render =
        kern().Programmpfad + "Temp/" + platform::Prozessdateiname("midi", "0011223344556677.tmp");
    hauptfenster::Programmstart programm({"/brisoraexplorer", pfad("bilder")}, "/usr/bin/brisora");
    bool gemacht = false;
    const int ergebnis = laufe(programm, [&] {
        if (!explorer::FrmBildviewer::Geladen() || !explorer::FrmBildviewer::Instanz().isVisible() ||
            !programm.Startfenster()->Entladen())
            return;
        // What a MIDI preview renders while the explorer runs.
        fs::create_directories(kern().Programmpfad + "Temp");
        testhilfe::SchreibeBytes(render, {'w'});
        gemacht = fs::exists(render);
        explorer::FrmBildviewer::Instanz().close();
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_TRUE(gemacht);
    EXPECT_FALSE(fs::exists(render));
}

// The desktop's type database is rebuilt by the start that brings a new definition of the album
// types (here an update over an older version's entries), and not by the start after it.
TEST_F(ProgrammstartTest, NurDerStartMitNeuerTypdefinitionBautDieTypdatenbank)
{
    namespace fs = std::filesystem;
    const std::string werkzeuge = pfad("werkzeuge");
    fs::create_directories(werkzeuge);
    const std::string protokoll = pfad("laeufe.txt");
    const std::string skript = werkzeuge + "/update-mime-database";
    const std::string text = "#!/bin/sh\necho \"$1\" >>'" + protokoll +
                             "'\nmkdir -p \"$1/application\" && : >\"$1/application/x-brisora-album.xml\"\n";
    testhilfe::SchreibeBytes(skript, {text.begin(), text.end()});
    fs::permissions(skript, fs::perms::owner_all);
    const std::string suchpfad = std::getenv("PATH");
    ::setenv("PATH", (werkzeuge + ":" + suchpfad).c_str(), 1);
    // An earlier version's entries and definition are in place.
    const std::string daten = std::getenv("XDG_DATA_HOME");
    const std::string paket = daten + "/mime/packages/brisora.xml";
    fs::create_directories(fs::path(paket).parent_path());
    testhilfe::SchreibeBytes(paket, {'<', '/', '>'});
    fs::create_directories(daten + "/applications/Brisora");
    testhilfe::SchreibeBytes(daten + "/applications/brisora.desktop", {'[', ']'});
    const auto laeufe = [&] { return std::ranges::count(liesText(protokoll), '\n'); };
    for (const int erwartet : {1, 1}) {
        hauptfensterGezeigt = false;
        hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
        const auto schliesse = antworteUndSchliesse(programm, "nein");
        // The program is closed once its jobs are over, the database's among them: a run the end
        // of the program stops is tried again at the next start, by design.
        EXPECT_EQ(laufe(programm, [&] {
                      if (!beantworteStartfragen() && platform::OffeneAuftraege() == 0)
                          schliesse();
                  }), 0);
        EXPECT_TRUE(hauptfensterGezeigt);
        EXPECT_EQ(laeufe(), erwartet);
    }
    ::setenv("PATH", suchpfad.c_str(), 1);
    EXPECT_NE(liesText(paket).find("<glob pattern=\"*.apr\"/>"), std::string::npos);
}

// From the main window to a saved panorama as a user gets there: the toolbar's explorer, three
// pictures selected, "Panorama erstellen ..." from its menu; in the maker, once the import is done,
// a normal panorama, "Start" joins them and "Speichern" writes the chosen file, which holds the
// whole row.
TEST_F(ProgrammstartTest, PanoramaAusDemExplorerDesHauptfensters)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    album::SetzeMeldungsdienst(mMeldungen);
    std::filesystem::create_directories(pfad("bilder"));
    // A textured scene, so that the overlap search has something to find, cut into three pictures
    // that overlap by 100 columns.
    QImage szene(700, 200, QImage::Format_RGB32);
    for (int y = 0; y < szene.height(); ++y)
        for (int x = 0; x < szene.width(); ++x) {
            const uint32_t rauschen =
                (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u) % 61u;
            const int wert = 90 + static_cast<int>(50 * std::sin(0.05 * x) + 30 * std::cos(0.07 * y)) +
                             static_cast<int>(rauschen);
            szene.setPixel(x, y, qRgb(wert, (wert * 3 + x) % 256, (wert + 2 * y) % 256));
        }
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(szene.copy(200 * i, 0, 300, 200).save(
            QString::fromStdString(pfad("bilder/" + std::string(1, char('a' + i)) + ".jpg")), "JPG", 95));
    dialoge->dateien = {pfad("bilder/panorama.jpg")};
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    enum { Start, Explorer, Auswahl, Import, Lauf, Speichern, Zurueck, Ende } schritt = Start;
    std::vector<std::string> gewaehlt;
    size_t meldungenVorher = 0;
    std::vector<std::string> meldungen;  // shown by the maker
    const int ergebnis = laufe(programm, [&] {
        if (beantworteStartfragen())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        hauptfenster::frmMDI* haupt = programm.Hauptfenster();
        if (!haupt || !haupt->isVisible())
            return;
        const bool explorerOffen = explorer::FrmBildviewer::Geladen() && explorer::FrmBildviewer::Instanz().isVisible();
        if (auto* pano = dynamic_cast<panofenster::frmMakePano*>(modal)) {
            panowerk::Panoramamacher& m = pano->Macher();
            if (m.Laeuft())
                return;
            const auto klicke = [pano](const char* name) {
                QTimer::singleShot(0, pano->findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::click);
            };
            switch (schritt) {
            case Import:
                // The kind is chosen once the import has ended: until then the window greys its
                // commands and a click on them does nothing.
                if (!pano->SchrittFrei(1) || m.Quelle.size() != 3)
                    return;
                gewaehlt = m.ListBilder;
                meldungenVorher = mMeldungen->gezeigt.size();
                // A normal panorama: the other of the two kinds.
                for (QRadioButton* art : pano->findChildren<QRadioButton*>())
                    if (!art->isChecked())
                        art->click();
                EXPECT_FALSE(m.Opt360);
                schritt = Lauf;
                klicke("cmdUeberl");
                break;
            case Lauf:
                if (!pano->SchrittFrei(3))
                    return;
                pano->ZeigeVollbild = [](const panofenster::Vollbildauftrag&) {};
                schritt = Speichern;
                klicke("cmdSpeichern");
                break;
            case Speichern:
                if (pano->GespeichertePfad().empty())
                    return;
                for (size_t i = meldungenVorher; i < mMeldungen->gezeigt.size(); ++i)
                    meldungen.push_back(mMeldungen->gezeigt[i].text);
                schritt = Zurueck;
                pano->close();
                break;
            default:
                break;
            }
            return;
        }
        switch (schritt) {
        case Start:
            kern().ProgrammOptionen.Startdatei = pfad("bilder");
            schritt = Explorer;
            waehle(knopfMitText(*haupt, QStringLiteral("Expl")));
            break;
        case Explorer: {
            if (!explorerOffen || modal != &explorer::FrmBildviewer::Instanz())
                return;
            auto& fenster = explorer::FrmBildviewer::Instanz();
            if (fenster.ItemAnzahl() < 3)
                return;
            for (int32_t i = 1; i <= fenster.ItemAnzahl(); ++i)
                fenster.SetzeItemSelected(i, true);
            fenster.checkPopup();
            schritt = Import;
            waehle(fenster.Menue().Aktion("mnuPanorama"));
            break;
        }
        case Zurueck:
            if (!explorerOffen || modal != &explorer::FrmBildviewer::Instanz())
                return;
            schritt = Ende;
            QTimer::singleShot(0, explorer::FrmBildviewer::Instanz().cmdAbbrechen, &QPushButton::click);
            break;
        case Ende:
            if (!explorerOffen && !modal)
                haupt->close();
            break;
        default:
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(gewaehlt, (std::vector<std::string>{pfad("bilder/a.jpg"), pfad("bilder/b.jpg"), pfad("bilder/c.jpg")}));
    EXPECT_EQ(meldungen, std::vector<std::string>{});
    const QImage panorama(QString::fromStdString(pfad("bilder/panorama.jpg")));
    ASSERT_FALSE(panorama.isNull());
    // Three pictures of 300 columns, each 200 after the one before: about 700 columns in all.
    EXPECT_GT(panorama.width(), 650);
    EXPECT_LT(panorama.width(), 750);
    EXPECT_EQ(panorama.height(), 199);
}

// The main window closed while the explorer it opened turns photos losslessly: the turn stops (its
// progress window's stop), the explorer goes as its "Abbrechen" takes it, and the program ends;
// every photo stays a whole picture, turned or not.
TEST_F(ProgrammstartTest, DasSchliessenDesHauptfenstersWaehrendEinerDrehungImExplorerBeendetDasProgramm)
{
    album::SetzeMeldungsdienst(mMeldungen);
    std::filesystem::create_directories(pfad("bilder"));
    QImage foto(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            foto.setPixel(x, y, qRgb(x % 251, y % 241, (x * y) % 239));
    constexpr int kFotos = 24;
    std::vector<std::string> fotos;
    for (int i = 0; i < kFotos; ++i) {
        fotos.push_back(pfad("bilder/foto" + std::to_string(100 + i) + ".jpg"));
        ASSERT_TRUE(foto.save(QString::fromStdString(fotos.back()), "JPG", 90));
    }
    hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
    enum { Start, Explorer, Drehung, Zu } schritt = Start;
    const int ergebnis = laufe(programm, [&] {
        if (beantworteStartfragen())
            return;
        hauptfenster::frmMDI* haupt = programm.Hauptfenster();
        if (!haupt || !haupt->isVisible())
            return;
        switch (schritt) {
        case Start:
            kern().ProgrammOptionen.Startdatei = pfad("bilder");
            schritt = Explorer;
            waehle(knopfMitText(*haupt, QStringLiteral("Expl")));
            break;
        case Explorer: {
            if (!explorer::FrmBildviewer::Geladen() || QApplication::activeModalWidget() != &explorer::FrmBildviewer::Instanz())
                return;
            auto& fenster = explorer::FrmBildviewer::Instanz();
            if (fenster.ItemAnzahl() < kFotos)
                return;
            for (int32_t i = 1; i <= fenster.ItemAnzahl(); ++i)
                fenster.SetzeItemSelected(i, true);
            fenster.checkPopup();
            mMeldungen->antworten = {"ja"};
            schritt = Drehung;
            waehle(fenster.Menue().Aktion("mnuDrehen90rechts"));
            break;
        }
        case Drehung:
            if (album::LaufendeArbeiten() == 0)
                return;
            schritt = Zu;
            haupt->close();
            break;
        default:
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(schritt, Zu);
    EXPECT_FALSE(explorer::FrmBildviewer::Geladen() && explorer::FrmBildviewer::Instanz().isVisible());
    for (const std::string& datei : fotos) {
        const QSize groesse = QImage(QString::fromStdString(datei)).size();
        EXPECT_TRUE(groesse == QSize(1200, 800) || groesse == QSize(800, 1200)) << datei;
    }
}

// The main window's close box while modal windows stand over it: the explorer, and the explorer
// with a folder chooser over it. Each of them is cancelled, the one in front first (the chooser
// answers "cancel"), then the main window closes and the program ends.
TEST_F(ProgrammstartTest, DasSchliessenDesHauptfenstersBrichtJedesModaleFensterDarueberAb)
{
    for (const bool ordnerwahl : {false, true}) {
        SCOPED_TRACE(ordnerwahl ? "der Explorer mit der Ordnerwahl darüber" : "der Explorer");
        std::filesystem::create_directories(pfad("bilder"));
        hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
        enum { Start, Explorer, Wahl, Zu } schritt = Start;
        std::string antwort;
        const int ergebnis = laufe(programm, [&] {
            if (beantworteStartfragen())
                return;
            hauptfenster::frmMDI* haupt = programm.Hauptfenster();
            if (!haupt || !haupt->isVisible())
                return;
            QWidget* modal = QApplication::activeModalWidget();
            switch (schritt) {
            case Start:
                kern().ProgrammOptionen.Startdatei = pfad("bilder");
                schritt = Explorer;
                QTimer::singleShot(0, haupt, &hauptfenster::frmMDI::mnuBrisoraExplorer_Click);
                break;
            case Explorer:
                if (!explorer::FrmBildviewer::Geladen() || modal != &explorer::FrmBildviewer::Instanz())
                    return;
                schritt = Wahl;
                if (ordnerwahl)
                    QTimer::singleShot(0, modal, [&antwort, modal] { antwort = hauptfenster::FrageOrdner("", modal); });
                break;
            case Wahl:
                if (ordnerwahl && !dynamic_cast<hauptfenster::PfadSuchen*>(modal))
                    return;
                schritt = Zu;
                haupt->close();
                break;
            default:
                break;
            }
        });
        EXPECT_EQ(ergebnis, 0) << programmlauf::Fensterlage();
        EXPECT_EQ(schritt, Zu);
        EXPECT_EQ(antwort, ordnerwahl ? "cancel" : "");
        EXPECT_FALSE(explorer::FrmBildviewer::Geladen() && explorer::FrmBildviewer::Instanz().isVisible());
    }
}

// The picture dialog's "Drucken" button opens the print sheet the program hands it at its start,
// loaded with the dialog's picture; without the program the button prints nothing.
TEST_F(ProgrammstartTest, BilddialogDrucktMitDemDruckblattDesProgramms)
{
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("a.bmp"))));
    std::vector<std::string> geladen;
    // The start's steps run while the sheet's pictures are read: no wizard comes over the sheet.
    album::tOptionen optionen;
    optionen.AssistentNichtZeigen = album::kWahr;
    ASSERT_TRUE(start::SchreibeOptionen(album::kern().Programmpfad, optionen));
    {
        hauptfenster::Programmstart programm({}, "/usr/bin/brisora");
        const auto& drucken = bilddialog::frmFrageBild::Drucken();
        ASSERT_TRUE(drucken);
        // The sheet reads its pictures beside the window before it shows.
        const auto gezeigt = programmlauf::SobaldOffen<druck::frmDruckenMulti>([&](druck::frmDruckenMulti& blatt) {
            geladen.assign(blatt.blatt().BildDateien.begin() + 1, blatt.blatt().BildDateien.end());
            blatt.reject();
        });
        drucken(pfad("a.bmp"), nullptr);
        EXPECT_TRUE(programmlauf::WarteBis([&] { return *gezeigt; }));
    }
    EXPECT_EQ(geladen, std::vector<std::string>{pfad("a.bmp")});
    EXPECT_FALSE(bilddialog::frmFrageBild::Drucken());
}
