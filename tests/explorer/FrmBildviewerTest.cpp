// The explorer window offscreen: activation and listing, thumbnails made and drawn, selection by
// pointer and keys, the chooser's hand-back and close, tool bar and command words, renames.

#include <condition_variable>
#include <memory>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include <QAction>
#include <QAudioOutput>
#include <QApplication>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QImageReader>
#include <QTreeView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QMediaPlayer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "album/Dialoge.h"
#include "album/Albumladeumgebung.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "controls/panorama/Panorbit.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Arbeitspool.h"
#include "platform/Baender.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Dateien.h"
#include "platform/Hilfsdienst.h"
#include "platform/Klangdecoder.h"
#include "platform/Oggklang.h"
#include "platform/Wavdatei.h"
#include "support/Arbeiterhalt.h"
#include "support/Arbeitszaehler.h"
#include "support/AufArbeiter.h"
#include "support/Schreibhalt.h"
#include "support/SkriptDialoge.h"
#include "support/Sobald.h"
#include "support/Cdabbild.h"
#include "support/Fangdateien.h"
#include "support/Fensterverwalter.h"
#include "support/Hilfsprozesse.h"
#include "support/Ordnersperre.h"
#include "support/Hilfezitate.h"
#include "support/HaengendeWav.h"
#include "support/Klangserver.h"
#include "support/Klangtor.h"
#include "support/Midinote.h"
#include "support/Nebenherwache.h"
#include "support/TestUmgebung.h"
#include "support/Fadenzahl.h"
#include "support/WarteBis.h"
#include "support/Zeitordner.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tests/explorer/Protokollspieler.h"
#include "tools/explorer/Audiocd.h"
#include "tools/explorer/ExplorerOptionen.h"
#include "tools/explorer/Scanner.h"
#include "tools/explorer/Thumbcache.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/Medienspieler.h"
#include "tools/explorer/fenster/Thumbflaeche.h"
#include "tools/explorer/fenster/Werkzeuge.h"
#include "ui/Arbeitsfenster.h"
#include "tools/explorer/fenster/frmMenue.h"
#include "tools/explorer/fenster/frmPicView.h"
#include "tools/explorer/fenster/frmUmbenennen.h"
#include "ui/Audioausgang.h"
#include "ui/Modalanzeige.h"
#include "ui/Schliesswache.h"
#include "ui/QtAnwendung.h"

namespace {

using namespace explorer;
using explorertest::Bild;
using explorertest::Farbe;
namespace fs = std::filesystem;

// Records what the commands hand over.
struct Werkzeugprotokoll : IExplorerWerkzeuge {
    std::vector<std::string> aufrufe;
    void Drucken(const std::vector<std::string>& p) override
    {
        std::string text = "Drucken";
        for (const std::string& pfad : p)
            text += " " + pfad;
        aufrufe.push_back(text);
    }
    void MakeAVI(const std::vector<std::string>& p) override { aufrufe.push_back("AVI " + std::to_string(p.size())); }
    void RoteAugen(const std::string& p) override { aufrufe.push_back("Rot " + p); }
    void Panorama(const std::vector<std::string>& p) override { aufrufe.push_back("Pano " + std::to_string(p.size())); }
    void Bildbearbeitung(const std::vector<std::string>& p) override
    {
        aufrufe.push_back("Bearb " + std::to_string(p.size()));
    }
    void Teilen(const std::vector<std::string>& p) override { aufrufe.push_back("Teilen " + std::to_string(p.size())); }
    void Eigenschaften(const std::string& p) override { aufrufe.push_back("Eig " + p); }
    void Hilfe(const std::string& t) override { aufrufe.push_back("Hilfe " + t); }
};

class FrmBildviewerTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
        dialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(dialoge);
        werkzeuge = std::make_shared<Werkzeugprotokoll>();
        ordner = mOrdner + "bilder";
        fs::create_directories(ordner + "/Sub");
        const auto b = Bild(400, 300, [](int32_t x, int32_t y) {
            return Farbe{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200};
        });
        for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
            ASSERT_TRUE(imaging::SaveJPG(*b, ordner + "/" + n, 90));
        ASSERT_TRUE(imaging::SpeichereDIB(*b, ordner + "/d.bmp", 0));
        std::ofstream(ordner + "/kaputt.jpg") << "no picture";
        auto& o = album::kern().ProgrammOptionen;
        o.Startdatei = ordner;
        o.Sprache = "deutsch";
        fenster = std::make_unique<FrmBildviewer>(werkzeuge);
        fenster->PopupAnzeige = [this] { ++popups; };
        fenster->VollbildAnzeige = [this](int32_t index, const std::string& pfad) {
            vollbilder.push_back(std::to_string(index) + " " + pfad);
        };
        fenster->resize(820, 600);
        fenster->Form_Activate();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    }
    void TearDown() override
    {
        // No work of this test ends in the next one.
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        fenster.reset();
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }
    // The point in the middle of item n's cell.
    void klick(int32_t n, int knopf, int shift)
    {
        const auto& r = fenster->RasterDaten();
        const auto& z = fenster->Geometrie();
        const int32_t i = n - 1 - fenster->VScrollWert() * r.bilderProZeile;
        fenster->Picture2_MouseDown(knopf, shift, (i % r.bilderProZeile) * z.zellenBreite + z.zellenBreite / 2,
                                    (i / r.bilderProZeile) * z.zellenHoehe + z.zellenHoehe / 2);
    }
    // A click on the thumbnail of `name` in window `w`, as the mouse gives it.
    static void klickAuf(FrmBildviewer& w, const std::string& name, int shift)
    {
        for (int32_t n = 1; n <= w.ItemAnzahl(); ++n) {
            if (w.ItemText(n) != name)
                continue;
            const auto& r = w.RasterDaten();
            const auto& z = w.Geometrie();
            const int32_t i = n - 1 - w.VScrollWert() * r.bilderProZeile;
            w.Picture2_MouseDown(kLinks, shift, (i % r.bilderProZeile) * z.zellenBreite + z.zellenBreite / 2,
                                 (i / r.bilderProZeile) * z.zellenHoehe + z.zellenHoehe / 2);
            return;
        }
        ADD_FAILURE() << "not listed: " << name;
    }
    int32_t item(const std::string& name)
    {
        for (int32_t i = 1; i <= fenster->ItemAnzahl(); ++i)
            if (fenster->ItemText(i) == name)
                return i;
        return 0;
    }
    // Selects the file `name` alone, which the preview then opens.
    void waehleNur(const std::string& name)
    {
        for (int32_t i = 1; i <= fenster->ItemAnzahl(); ++i)
            fenster->SetzeItemSelected(i, fenster->ItemText(i) == name);
        fenster->showAuswahl();
    }

    // What the preview's message line says; empty while it is hidden or not made yet.
    [[nodiscard]] std::string hinweis() const
    {
        const QLabel* meldung = fenster->findChild<QLabel*>(QStringLiteral("lblMeldung"));
        return meldung && !meldung->isHidden() ? meldung->text().toStdString() : "";
    }

    // A sound is judged on a worker: its answer is in once the workers are done and the window's
    // thread has taken what they sent.
    static void urteileAb()
    {
        EXPECT_TRUE(testhilfe::WarteBis(platform::PoolUntaetig));
        QCoreApplication::processEvents();
    }

    std::shared_ptr<testhilfe::SkriptDialoge> dialoge;
    std::shared_ptr<Werkzeugprotokoll> werkzeuge;
    std::string ordner;
    std::unique_ptr<FrmBildviewer> fenster;
    int popups = 0;
    std::vector<std::string> vollbilder;
};

// The tool bar's button of a command, counted from 1.
int knopfFuer(Leistenbefehl befehl)
{
    const auto& knoepfe = Werkzeugknoepfe();
    for (size_t i = 0; i < knoepfe.size(); ++i)
        if (AktionFuerBeschreibung(knoepfe[i].beschreibung).befehl == befehl)
            return static_cast<int>(i + 1);
    return 0;
}

int scannerknopf()
{
    return knopfFuer(Leistenbefehl::Scanner);
}

TEST_F(FrmBildviewerTest, AktivierungListetUndZeichnetThumbnails)
{
    EXPECT_EQ(fenster->Dir1Path(), ordner);
    ASSERT_EQ(fenster->ItemAnzahl(), 5);  // the folder "Sub" matches no picture pattern
    EXPECT_EQ(fenster->ItemText(1), "a.jpg");
    EXPECT_EQ(fenster->ItemText(5), "kaputt.jpg");
    EXPECT_EQ(fenster->Geometrie().zellenBreite, 140);
    EXPECT_GE(fenster->RasterDaten().bilderProZeile, 1);
    const std::string thumbs = fenster->ThumbOrdner();
    for (const char* n : {"a&jpg.jpg", "b&jpg.jpg", "c&jpg.jpg", "d&bmp.jpg", "kaputt&jpg.jpg"})
        EXPECT_TRUE(fs::exists(thumbs + "/" + n)) << n;
    EXPECT_TRUE(ThumbAktuell(thumbs + "/a&jpg.jpg", ordner + "/a.jpg", kThumbKlein));
    // The first cell: raised frame, and the picture (blue-heavy) in its box.
    const QImage& f = fenster->Flaeche();
    EXPECT_EQ(f.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(f.pixelColor(135, 125), QColor(Qt::black));
    const QColor mitte = f.pixelColor(10 + 60, 15 + 45);
    EXPECT_GT(mitte.blue(), 150);
    EXPECT_EQ(fenster->VerlaufDaten().Eintraege(), (std::vector<std::string>{"", ordner}));
    EXPECT_EQ(album::kern().ProgrammOptionen.Startdatei, ordner);
}

// The sunken frame around a thumbnail, in both sizes (the large one through the tool bar's zoom):
// black left and top edges one pixel outside the box, white right and bottom edges two pixels
// outside, past a one-pixel seam of the surface's colour.
TEST_F(FrmBildviewerTest, ThumbnailrahmenLiegtUmDenKasten)
{
    for (const bool gross : {false, true}) {
        SCOPED_TRACE(gross ? "large" : "small");
        if (gross) {
            fenster->tbToolBar_ButtonClick(knopfFuer(Leistenbefehl::Zoom));
            ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
        }
        const auto& z = fenster->Geometrie();
        ASSERT_EQ(z.zellenBreite, gross ? 280 : 140);
        const QImage& f = fenster->Flaeche();
        const int l = z.randLinks - 1, t = z.randOben - 1;
        const int r = z.randLinks + z.thumbBreite + 1, b = z.randOben + z.thumbHoehe + 1;
        const int mx = z.randLinks + z.thumbBreite / 2, my = z.randOben + z.thumbHoehe / 2;
        EXPECT_EQ(r, gross ? 271 : 131);
        EXPECT_EQ(b, gross ? 212 : 106);
        struct Punkt {
            int x, y;
            QColor farbe;
        } punkte[] = {
            {l, my, Qt::black}, {mx, t, Qt::black}, {l, t, Qt::black}, {l, b, Qt::white},
            {r, my, Qt::white}, {mx, b, Qt::white}, {r, t, Qt::white}, {r, b, Qt::white},
            {r - 1, my, Thumbflaeche::Hintergrund()}, {mx, b - 1, Thumbflaeche::Hintergrund()},
            {r + 1, my, Thumbflaeche::Hintergrund()}, {mx, b + 1, Thumbflaeche::Hintergrund()},
        };
        for (const Punkt& p : punkte)
            EXPECT_EQ(f.pixelColor(p.x, p.y), p.farbe) << p.x << "," << p.y;
        EXPECT_NE(f.pixelColor(r - 2, my), Thumbflaeche::Hintergrund());  // the picture fills the box
    }
}

TEST_F(FrmBildviewerTest, BenannteRohreUnterBildnamenHaltenDasFensterNichtAuf)
{
    // A folder with named pipes called like pictures: listed and drawn without waiting on them.
    for (const char* n : {"pipe.jpg", "pipe.png", "pipe.gif"})
        ASSERT_EQ(::mkfifo((ordner + "/" + n).c_str(), 0600), 0) << n;
    fenster.reset();
    album::kern().ProgrammOptionen.Startdatei = ordner;
    fenster = std::make_unique<FrmBildviewer>();
    fenster->resize(820, 600);
    fenster->Form_Activate();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_EQ(fenster->Dir1Path(), ordner);
    EXPECT_NE(item("a.jpg"), 0);
    EXPECT_NE(item("pipe.png"), 0);
}

TEST_F(FrmBildviewerTest, AuswahlMitMausUndUebergabeAnDenAuswaehler)
{
    fenster->show();  // showing activates: the folder is listed anew
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    klick(1, kLinks, 0);
    klick(3, kLinks, kStrg);
    EXPECT_EQ(fenster->txtDateiname->text(), QStringLiteral("a.jpg;c.jpg"));
    EXPECT_NE(fenster->TxtFileinfo->toPlainText().indexOf(QStringLiteral("Bildgröße:  400  x  300 Pixel")), -1);
    // The selection marks: blue around selected cells, background around the others.
    EXPECT_EQ(fenster->Flaeche().pixelColor(3, 60), QColor(0, 0, 255));
    EXPECT_EQ(fenster->Flaeche().pixelColor(140 + 3, 60), Thumbflaeche::Hintergrund());
    fenster->cmdOeffnen_Click();
    EXPECT_EQ(fenster->Daten().ExplorerAuswahl, (album::Bildwahl{ordner, {ordner + "/a.jpg", ordner + "/c.jpg"}}));
    EXPECT_FALSE(fenster->isVisible());  // hidden, not unloaded
    EXPECT_EQ(LeseExplorerOptionen(OptionLooPfad(album::kern().Programmpfad)).Ordner, ordner);
    EXPECT_EQ(fenster->Modus(), album::Explorermodus::Normal);
}

TEST_F(FrmBildviewerTest, BereichUndRechteTaste)
{
    klick(2, kLinks, 0);
    klick(4, kLinks, kShift);
    EXPECT_EQ(fenster->txtDateiname->text(), QStringLiteral("b.jpg;c.jpg;d.bmp"));
    EXPECT_TRUE(fenster->Menue().Aktion("mnuKopieren")->isEnabled());
    EXPECT_TRUE(fenster->Knopf(15)->isEnabled());  // panorama from two pictures on
    klick(5, kRechts, 0);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(fenster->AusgewaehlteNamen(), (std::vector<std::string>{"kaputt.jpg"}));
    EXPECT_FALSE(fenster->Knopf(15)->isEnabled());
    fenster->Picture2_MouseUp(kRechts, 0, 2000, 2000);
    EXPECT_EQ(popups, 2);
    fenster->cmdAbbrechen_Click();
    EXPECT_TRUE(fenster->Daten().ExplorerAuswahl.Leer());
}

// Ctrl+A selects every file, whichever key is let go first: the release of A after Ctrl's carries
// no Ctrl any more.
TEST_F(FrmBildviewerTest, StrgAAufDerBildflaecheWaehltAlles)
{
    fenster->show();
    QWidget* flaeche = fenster->findChild<explorer::Thumbflaeche*>();
    ASSERT_NE(flaeche, nullptr);
    const auto taste = [&](QEvent::Type art, Qt::Key k, Qt::KeyboardModifiers umschalt) {
        QKeyEvent e(art, k, umschalt);
        QApplication::sendEvent(flaeche, &e);
    };
    for (const bool strgZuerstLos : {false, true}) {
        SCOPED_TRACE(strgZuerstLos ? "Ctrl let go first" : "A let go first");
        waehleNur("a.jpg");
        flaeche->setFocus();
        taste(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        taste(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        if (strgZuerstLos) {
            taste(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
            taste(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
        } else {
            taste(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
            taste(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        }
        EXPECT_EQ(fenster->AusgewaehlteNamen().size(), 5u);
        EXPECT_EQ(fenster->txtDateiname->text().count(';'), 4);
    }
    // A pressed alone is the jump to the first file beginning with "a": it selects nothing.
    waehleNur("b.jpg");
    taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    taste(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(fenster->AusgewaehlteNamen(), (std::vector<std::string>{"b.jpg"}));
}

// Delete with nothing chosen has nothing to ask about; with a picture chosen it asks.
TEST_F(FrmBildviewerTest, EntfOhneAuswahlFragtNichts)
{
    fenster->show();
    QWidget* flaeche = fenster->findChild<explorer::Thumbflaeche*>();
    ASSERT_NE(flaeche, nullptr);
    flaeche->setFocus();
    const auto entf = [&] {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &los);
    };
    ASSERT_TRUE(fenster->AusgewaehlteNamen().empty());
    entf();
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    waehleNur("a.jpg");
    entf();  // the closed box means no
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_TRUE(fs::exists(ordner + "/a.jpg"));
}

TEST_F(FrmBildviewerTest, JedesOeffnenSprichtDieGewaehlteSprache)
{
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    fenster->Form_Activate();
    EXPECT_EQ(fenster->cmdOeffnen->text(), QStringLiteral("Öffnen"));
    album::kern().ProgrammOptionen.Sprache = "englisch";
    fenster->Form_Activate();
    EXPECT_EQ(fenster->cmdOeffnen->text(), QStringLiteral("Open"));
}

TEST_F(FrmBildviewerTest, TastenAllesWaehlenUndSprung)
{
    fenster->Form_KeyUp('A', kStrg);
    EXPECT_EQ(fenster->AusgewaehlteNamen().size(), 5u);
    fenster->Form_KeyUp('A', kStrg | kShift);  // nothing
    fenster->Form_KeyUp(46, 0);                // delete asks; the closed box means no
    EXPECT_FALSE(mMeldungen->gezeigt.empty());
    EXPECT_TRUE(fs::exists(ordner + "/a.jpg"));
    fenster->Form_KeyUp(117, 0);  // F6 empties the cache and draws anew
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_TRUE(fs::exists(fenster->ThumbOrdner() + "/a&jpg.jpg"));
}

TEST_F(FrmBildviewerTest, WerkzeugleisteVerlaufUndNeuerOrdner)
{
    const int elternordner = 21, zurueck = 2, weiter = 3, neu = 22;
    fenster->tbToolBar_ButtonClick(elternordner);
    EXPECT_EQ(fenster->Dir1Path(), mOrdner.substr(0, mOrdner.size() - 1));
    EXPECT_TRUE(fenster->Knopf(zurueck)->isEnabled());
    fenster->tbToolBar_ButtonClick(zurueck);
    EXPECT_EQ(fenster->Dir1Path(), ordner);
    EXPECT_TRUE(fenster->Knopf(weiter)->isEnabled());
    EXPECT_EQ(fenster->VerlaufDaten().Eintraege().size(), 3u);

    fs::create_directories(ordner + "/Neuer Ordner1");
    dialoge->eingaben = {"Neuer Ordner1"};
    fenster->tbToolBar_ButtonClick(neu);
    EXPECT_EQ(dialoge->eingabeVorgaben, (std::vector<std::string>{"Neuer Ordner2"}));
    EXPECT_TRUE(fs::is_directory(ordner + "/Neuer Ordner11"));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Verzeichnis existierte bereits! Es wurde das Verzeichnis: Neuer Ordner11 neu erstellt");
    dialoge->eingaben = {"../raus"};
    fenster->tbToolBar_ButtonClick(neu);
    EXPECT_FALSE(fs::exists(mOrdner + "raus"));
}

// SANE looks its configuration folder up once a process: every scan of these tests reads the one
// folder, made at its first use and removed when the tests end. For as long as it lives, this
// points SANE at it with the backends `dll` lists ("" none, "test" its test scanners).
class Sanekonfiguration {
public:
    explicit Sanekonfiguration(const char* dll)
    {
        static const std::string ordner = testhilfe::NeuerOrdner("sane", testhilfe::Dauer::Programm);
        std::ofstream(ordner + "/dll.conf") << dll << "\n";
        std::ofstream(ordner + "/test.conf") << "resolution 50.0\ntest-picture \"Color pattern\"\n";
        if (const char* vorher = std::getenv("SANE_CONFIG_DIR"))
            mAlt = vorher;
        ::setenv("SANE_CONFIG_DIR", ordner.c_str(), 1);
    }
    ~Sanekonfiguration()
    {
        if (mAlt)
            ::setenv("SANE_CONFIG_DIR", mAlt->c_str(), 1);
        else
            ::unsetenv("SANE_CONFIG_DIR");
        WaehleScanner("");
    }
    Sanekonfiguration(const Sanekonfiguration&) = delete;
    Sanekonfiguration& operator=(const Sanekonfiguration&) = delete;

private:
    std::optional<std::string> mAlt;
};



// The toolbar's scanner command reads the scanner beside the window, behind the program's
// progress window, while the window answers; the picture lands in the folder shown.
TEST_F(FrmBildviewerTest, DerScannerLiestNebenDemFenster)
{
    const int scanner = scannerknopf();
    ASSERT_NE(scanner, 0);
    const Sanekonfiguration sane("test");
    std::vector<std::string> arbeiten;
    album::haken().Nebenher = [&](std::string text, album::Arbeit arbeit, album::Danach danach) {
        arbeiten.push_back(text);
        ui::ArbeiteNebenher(fenster.get(), text, std::move(arbeit), std::move(danach));
    };
    dialoge->dateien = {ordner + "/scanimage.jpg"};
    testhilfe::Nebenherwache::Stand stand;
    {
        testhilfe::Nebenherwache wache(ordner);
        fenster->tbToolBar_ButtonClick(scanner);
        EXPECT_GT(album::LaufendeArbeiten(), 0) << "the command waited for its scan";
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        stand = wache.Jetzt();
    }
    album::haken().Nebenher = album::Haken().Nebenher;
    ASSERT_FALSE(arbeiten.empty());
    EXPECT_NE(std::find(arbeiten.begin(), arbeiten.end(), "Es wird gescannt ..."), arbeiten.end());
    EXPECT_TRUE(stand.abseits);
    EXPECT_TRUE(stand.fensterFrei);
    EXPECT_EQ(QImageReader(QString::fromStdString(ordner + "/scanimage.jpg")).size(), QSize(157, 196));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// The scanner command lets the user choose the scanner among those found, in their language, the
// one chosen before preselected; the scan then reads the chosen one. A cancelled choice keeps the
// scanner chosen before, and the scan still runs.
// Records the title, the preselected line and the thread of each choice asked.
struct Wahldialoge : testhilfe::SkriptDialoge {
    std::vector<std::string> titel;
    std::vector<int32_t> starts;
    std::vector<bool> aufDemFensterfaden;
    std::optional<int32_t> Auswahl(const std::string& t, const std::string& frage,
                                   const std::vector<std::string>& zeilen, int32_t start) override
    {
        titel.push_back(t);
        starts.push_back(start);
        aufDemFensterfaden.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        return SkriptDialoge::Auswahl(t, frage, zeilen, start);
    }
};

TEST_F(FrmBildviewerTest, DerScannerBefehlLaesstDenScannerWaehlen)
{
    const int scanner = scannerknopf();
    ASSERT_NE(scanner, 0);
    const Sanekonfiguration sane("test");
    struct Fall {
        const char* sprache;
        std::optional<int32_t> antwort;  // nothing: cancelled
        const char* gewaehlt;  // the scanner chosen afterwards
        int32_t vorgewaehlt;  // the line preselected
    } faelle[] = {
        {"deutsch", 1, "test:1", 0},
        {"englisch", std::nullopt, "test:1", 1},
        {"englisch", 0, "test:0", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gewaehlt);
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        auto wahl = std::make_shared<Wahldialoge>();
        wahl->auswahlen = {f.antwort};
        wahl->dateien = {ordner + "/scanimage.jpg"};
        album::SetzeDialogdienst(wahl);
        fs::remove(ordner + "/scanimage.jpg");
        fenster->tbToolBar_ButtonClick(scanner);
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        album::kern().ProgrammOptionen.Sprache = "deutsch";
        ASSERT_EQ(wahl->auswahlZeilen.size(), 1u);
        ASSERT_EQ(wahl->auswahlZeilen[0].size(), 2u);
        EXPECT_NE(wahl->auswahlZeilen[0][1].find("test:1"), std::string::npos);
        EXPECT_EQ(wahl->aufDemFensterfaden, std::vector<bool>{true});
        EXPECT_EQ(wahl->titel[0], f.sprache == std::string("deutsch") ? "Scanner wählen" : "Choose a scanner");
        EXPECT_EQ(wahl->starts[0], f.vorgewaehlt);
        EXPECT_EQ(GewaehlterScanner(), f.gewaehlt);
        EXPECT_TRUE(fs::exists(ordner + "/scanimage.jpg"));
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
    }
    album::SetzeDialogdienst(dialoge);
    fs::remove(ordner + "/scanimage.jpg");
}

// The scanner command names what the user asked for and did not get, once, in their language: no
// scanner, a scanner that cannot be opened, a name the picture writer does not write. A scan the
// user stops and a cancelled save dialog are no failures, nor is the explorer closed during the
// scanner choice, which ends the command before the device starts. Nothing lands in the folder.
TEST_F(FrmBildviewerTest, EinScanDerNichtsBringtWirdGenannt)
{
    const int scanner = scannerknopf();
    ASSERT_NE(scanner, 0);
    struct Fall {
        const char* name;
        const char* sprache;
        const char* dll;
        const char* geraet;  // the scanner chosen ("" the first)
        std::deque<std::string> dateien;  // the save dialog's answers (none: cancelled)
        bool anhalten;  // the user stops the scan
        std::string meldung;  // "" none
        bool fensterZu = false;  // the explorer closed during the scanner choice: no scan begins (last)
    };
    const Fall faelle[] = {
        {"no scanner", "deutsch", "", "", {}, false, "Es wurde kein Scanner gefunden."},
        {"no scanner in English", "englisch", "", "", {}, false, "No scanner was found."},
        {"a scanner that cannot be opened", "deutsch", "test", "gibtsnicht:0", {}, false,
         "Der Scanner kann nicht geöffnet werden: gibtsnicht:0"},
        {"a name no picture is written under", "deutsch", "test", "", {ordner + "/scan.xyz"}, false,
         "Das gescannte Bild konnte nicht gespeichert werden: " + ordner + "/scan.xyz"},
        {"the scan stopped", "deutsch", "test", "", {ordner + "/scanimage.jpg"}, true, ""},
        {"the save dialog cancelled", "deutsch", "test", "", {}, false, ""},
        {"the explorer closed during the scanner choice", "deutsch", "test", "", {ordner + "/scanimage.jpg"}, false, "",
         true},
    };
    // Closes the explorer while it asks which scanner.
    struct Schliesst : testhilfe::SkriptDialoge {
        FrmBildviewer* fenster = nullptr;
        std::optional<int32_t> Auswahl(const std::string&, const std::string&, const std::vector<std::string>&,
                                       int32_t) override
        {
            fenster->close();
            return 0;
        }
    };
    auto schliesst = std::make_shared<Schliesst>();
    schliesst->fenster = fenster.get();
    const auto dateien = [&] {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner))
            namen.insert(e.path().filename().string());
        return namen;
    };
    const std::set<std::string> vorher = dateien();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Sanekonfiguration sane(f.dll);
        WaehleScanner(f.geraet);
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        dialoge->dateien = schliesst->dateien = f.dateien;
        if (f.fensterZu)
            album::SetzeDialogdienst(schliesst);
        std::vector<std::string> arbeiten;
        album::haken().Nebenher = [&arbeiten, &f](std::string text, album::Arbeit arbeit, album::Danach danach) {
            arbeiten.push_back(text);
            album::Haken().Nebenher(text, [arbeit = std::move(arbeit), &f](album::Fortgang& fortgang) {
                if (f.anhalten)
                    fortgang.halt = true;
                arbeit(fortgang);
            }, std::move(danach));
        };
        mMeldungen->gezeigt.clear();
        fenster->tbToolBar_ButtonClick(scanner);
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        album::haken().Nebenher = album::Haken().Nebenher;
        album::SetzeDialogdienst(dialoge);
        if (f.fensterZu) {
            EXPECT_EQ(arbeiten, std::vector<std::string>{"Scanner werden gesucht ..."}) << "the device started";
            EXPECT_TRUE(schliesst->dateiAnfragen.empty());
        }
        album::kern().ProgrammOptionen.Sprache = "deutsch";
        if (f.meldung.empty()) {
            EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
        } else {
            ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
            EXPECT_EQ(mMeldungen->gezeigt[0].text, f.meldung);
        }
        EXPECT_EQ(dateien(), vorher);
    }
}

// A drawing run hands the cached thumbnails' read to the workers and goes on: while the workers are
// held, going back into the folder draws its cells, the file name box takes a key, and the pictures
// come once the workers are let go.
TEST_F(FrmBildviewerTest, ZeichenlaufWartetNichtAufDieGespeichertenThumbnails)
{
    const auto mitteVon = [this](const char* name) {
        const auto& r = fenster->RasterDaten();
        const auto& z = fenster->Geometrie();
        const int32_t i = item(name) - 1;
        return QPoint((i % r.bilderProZeile) * z.zellenBreite + z.randLinks + z.thumbBreite / 2,
                      (i / r.bilderProZeile) * z.zellenHoehe + z.randOben + z.thumbHoehe / 2);
    };
    ASSERT_TRUE(fs::exists(fenster->ThumbOrdner() + "/a&jpg.jpg"));
    fenster->SetzeDir1Path(ordner + "/Sub");
    {
        testhilfe::Arbeiterhalt halt;
        QCoreApplication::postEvent(fenster->txtDateiname,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        fenster->SetzeDir1Path(ordner);
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->txtDateiname->text().endsWith(QLatin1Char('x')); }));
        EXPECT_EQ(fenster->Flaeche().pixelColor(mitteVon("a.jpg")), Thumbflaeche::Hintergrund())
            << "the drawing run waited for the cached thumbnails";
    }
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_NE(fenster->Flaeche().pixelColor(mitteVon("a.jpg")), Thumbflaeche::Hintergrund());
}

// Leaving a folder whose rare picture keeps its helper busy (here held, as a machine that gives it
// no time would hold it), or closing the chooser on it, ends that helper; the next folder's
// thumbnails come without waiting behind it.
TEST_F(FrmBildviewerTest, WerDenOrdnerVerlaesstBeendetSeinenHelfer)
{
    const std::string selten = mOrdner + "selten";
    fs::create_directories(selten);
    testhilfe::SchreibeBytes(selten + "/gross.psd", fangdateien::Psd(6000, 4000, true));
    fs::copy_file(ordner + "/a.jpg", ordner + "/Sub/e.jpg");
    // The helper that decodes the file: it runs, and has run a while.
    const auto rechnet = [](long pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string zeile;
        std::getline(stat, zeile);
        const size_t klammer = zeile.rfind(')');
        if (klammer == std::string::npos)
            return false;
        std::istringstream felder(zeile.substr(klammer + 2));
        std::vector<std::string> w;
        for (std::string wert; felder >> wert;)
            w.push_back(wert);
        // The state, then user and system time in ticks as the 12th and 13th fields after it.
        return w.size() > 13 && w[0] == "R" && std::stol(w[11]) + std::stol(w[12]) >= ::sysconf(_SC_CLK_TCK) / 5;
    };
    for (const bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen ? "the chooser closed" : "another folder");
        fenster->show();
        fenster->SetzeDir1Path(selten);
        std::optional<testhilfe::Prozessgriff> gehalten;
        ASSERT_TRUE(testhilfe::WarteBis([&] {
            for (const long pid : platform::Dienstprozesse(platform::Hilfsprogramm("brisora-bildwerk")))
                if (rechnet(pid) && ::kill(static_cast<pid_t>(pid), SIGSTOP) == 0) {
                    gehalten.emplace(pid);
                    return true;
                }
            return false;
        }));
        if (schliessen) {
            fenster->cmdAbbrechen_Click();
            EXPECT_FALSE(fenster->isVisible());
        } else {
            fenster->SetzeDir1Path(ordner + "/Sub");
            ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
            const auto& z = fenster->Geometrie();
            EXPECT_NE(fenster->Flaeche().pixelColor(z.randLinks + z.thumbBreite / 2, z.randOben + z.thumbHoehe / 2),
                      Thumbflaeche::Hintergrund());
        }
        EXPECT_TRUE(testhilfe::WarteBis([&] { return gehalten->Geendet(); }))
            << "the held helper still lives";
    }
}

// A rare picture whose helper the machine takes away, also when asked once more (here a stand-in
// killed at once), shows the error picture for now, named in the status line as not read now (also
// when it is clicked after another file), but none is kept: looked at again, the folder reads it.
// The status line shows those words whole, the name too where the window is wide enough, else the
// name shortened in its middle.
TEST_F(FrmBildviewerTest, EinBildDasDieMaschineNichtLesenLiessWirdBeimNaechstenBlickGelesen)
{
    const std::string selten = mOrdner + "selten";
    fs::create_directories(selten);
    const std::string name = "psd16_8000_5_vom_urlaub_am_meer_im_sommer_zweitausendvierundzwanzig.psd";
    testhilfe::SchreibeBytes(selten + "/" + name, {'8', 'B', 'P', 'S'});
    fs::copy_file(ordner + "/b.jpg", selten + "/b.jpg");
    imaging::SetzeBildwerk(testhilfe::Bildwerkattrappe(mOrdner + "stirbt", "kill -9 $$"));
    const std::string thumb =
        ThumbOrdnerFuer(album::kern().Programmpfad, selten) + "/psd16_8000_5_vom_urlaub_am_meer_im_sommer_zweitausendvierundzwanzig&psd.jpg";
    // The label holds its whole text.
    const auto ganzLesbar = [&] { return fenster->lblStatus->width() >= fenster->lblStatus->sizeHint().width(); };
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        fenster->SetzeDir1Path(ordner);
        fenster->SetzeDir1Path(selten);
        ASSERT_EQ(fenster->ItemAnzahl(), 2);
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
        const std::string worte = sprache == std::string("englisch") ? " (not read now)" : " (jetzt nicht gelesen)";
        EXPECT_EQ(fenster->lblStatus->text().toStdString(), name + worte);
        EXPECT_TRUE(ganzLesbar());
        const auto& z = fenster->Geometrie();
        const QPoint mitte(z.randLinks + z.thumbBreite / 2, z.randOben + z.thumbHoehe / 2);
        EXPECT_NE(fenster->Flaeche().pixelColor(mitte), Thumbflaeche::Hintergrund()) << "no picture stands for it";
        EXPECT_FALSE(fs::exists(thumb));
        fenster->lblStatus->setText(QStringLiteral("OK"));
        klickAuf(*fenster, "b.jpg", 0);
        klickAuf(*fenster, name, 0);
        EXPECT_EQ(fenster->lblStatus->text().toStdString(), name + worte);
        // A narrow window (as narrow as it goes): the name gives way, the words stand whole.
        fenster->resize(100, 600);
        fenster->Form_Resize();
        klickAuf(*fenster, "b.jpg", 0);
        klickAuf(*fenster, name, 0);
        const std::string schmal = fenster->lblStatus->text().toStdString();
        EXPECT_TRUE(schmal.ends_with(worte)) << schmal;
        EXPECT_NE(schmal, name + worte);
        EXPECT_TRUE(ganzLesbar()) << schmal;
        fenster->resize(820, 600);
        fenster->Form_Resize();
    }
    album::kern().ProgrammOptionen.Sprache = "deutsch";

    imaging::SetzeBildwerk(testhilfe::Bildwerkattrappe(mOrdner + "gut", ""));
    fenster->SetzeDir1Path(ordner);
    fenster->SetzeDir1Path(selten);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_TRUE(ThumbAktuell(thumb, selten + "/" + name, kThumbKlein));
    imaging::SetzeBildwerk({});
}

// Every way out of the explorer (as the main window's menu shows it) and of the picture chooser
// (as "Einfügen › Bild" asks it) while rare thumbnails are made, the program's close and their
// window destroyed by a tool from outside too: the window closes and the program's input is free again, the thumbnails under
// way stop with their helpers, no helper is left waiting, and no thumbnail job is handed out and
// no thumbnail written afterwards.
TEST_F(FrmBildviewerTest, JederWegHinausBeendetDieThumbnails)
{
    // The program's watch on windows destroyed from outside.
    const ui::Schliesswache wache([] { return nullptr; }, [] {});
    const std::string selten = mOrdner + "selten";
    fs::create_directories(selten);
    // Honest pictures whose reads take their helpers a while: none is near its end at the close.
    const auto gross = fangdateien::Psd(6000, 4000, true);
    for (const char* name : {"a.psd", "b.psd", "c.psd", "d.psd", "e.psd", "f.psd"})
        testhilfe::SchreibeBytes(selten + "/" + name, gross);
    const std::string cache = ThumbOrdnerFuer(album::kern().Programmpfad, selten);
    const auto thumbnails = [&cache] {
        std::set<std::string> namen;
        std::error_code fehler;
        for (const auto& e : fs::directory_iterator(cache, fehler))
            namen.insert(e.path().filename().string());
        return namen;
    };
    const std::string helfer = platform::Hilfsprogramm("brisora-bildwerk");
    const auto explorer = [] { FrmBildviewer::Instanz().ZeigeModal(album::Explorermodus::Normal); };
    const auto auswahl = [] { (void)FrmBildviewer::Bildauswahl(album::Explorermodus::Normal); };
    const auto escape = [](FrmBildviewer& w) {
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &taste);
    };
    const auto oeffnen = [](FrmBildviewer& w) {
        for (int32_t n = 1; n <= w.ItemAnzahl(); ++n)
            w.SetzeItemSelected(n, w.ItemText(n) == "a.psd");
        w.showAuswahl();
        w.cmdOeffnen->click();
    };
    struct Fall {
        const char* name;
        std::function<void()> zeige;
        std::function<void(FrmBildviewer&)> hinaus;
    };
    const Fall faelle[] = {
        {"the explorer's close box", explorer, [](FrmBildviewer& w) { w.close(); }},
        {"Escape in the explorer", explorer, escape},
        {"the explorer destroyed from outside", explorer, [](FrmBildviewer& w) { testhilfe::ZerstoereVonAussen(w); }},
        // The main window's close cancels the modal windows over it first.
        {"the program's close", explorer, [](FrmBildviewer&) { EXPECT_TRUE(ui::BrecheModaleFensterAb()); }},
        {"the chooser's Abbrechen", auswahl, [](FrmBildviewer& w) { w.cmdAbbrechen->click(); }},
        {"the chooser's choice", auswahl, oeffnen},
        {"the chooser destroyed from outside", auswahl, [](FrmBildviewer& w) { testhilfe::ZerstoereVonAussen(w); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(cache);
        album::kern().ProgrammOptionen.Startdatei = selten;
        int ausgegeben = 0;  // the thumbnail jobs the window handed out
        FrmBildviewer::Instanz().Leseumgebung = [&ausgegeben] {
            ++ausgegeben;
            return album::Ladeumgebung();
        };
        // A helper left waiting by the reads before would serve this window's first thumbnail.
        platform::BeendeWartendeDienste();
        const int vorher = platform::HilfsdienstVerbrauch().gestartet;
        std::vector<std::pair<long, testhilfe::Prozessgriff>> helfende;
        bool vonHand = false;  // the test closed it: the way out did not
        testhilfe::Sobald(
            [vorher] { return FrmBildviewer::Instanz().isVisible() && platform::HilfsdienstVerbrauch().gestartet > vorher; },
            [&] {
                FrmBildviewer& w = FrmBildviewer::Instanz();
                for (const long pid : platform::Dienstprozesse(helfer))
                    helfende.emplace_back(pid, testhilfe::Prozessgriff(pid));
                fall.hinaus(w);
                testhilfe::Sobald([&w] { return !w.isVisible(); }, [] {},
                                  [&vonHand, &w] {
                                      vonHand = true;
                                      w.cmdAbbrechen_Click();
                                  });
            },
            [] {
                ADD_FAILURE() << "no thumbnail was under way";
                FrmBildviewer::Instanz().cmdAbbrechen_Click();
            });
        fall.zeige();
        testhilfe::BeendeWachen();  // the look for a window that stayed, not needed once it closed
        EXPECT_FALSE(vonHand) << "the window stayed open";
        EXPECT_FALSE(FrmBildviewer::Instanz().isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const int ausgegebenBeimSchliessen = ausgegeben;
        const std::set<std::string> gemacht = thumbnails();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        for (const auto& [pid, griff] : helfende)
            EXPECT_TRUE(testhilfe::WarteBis([&griff] { return griff.Geendet(); })) << "helper " << pid << " still lives";
        EXPECT_TRUE(platform::Dienstprozesse(helfer).empty()) << "a helper is kept for the closed window";
        EXPECT_EQ(ausgegeben, ausgegebenBeimSchliessen) << "a thumbnail job was handed out after the close";
        EXPECT_EQ(thumbnails(), gemacht) << "a thumbnail was written after the close";
        FrmBildviewer::Entlade();
    }
}

// The explorer closed with its close box while a thumbnail is being written (held as its temporary
// file is made): that thumbnail does not land after the close.
TEST_F(FrmBildviewerTest, NachDemSchliessenLandetKeinThumbnail)
{
    const std::string neu = mOrdner + "neu";
    fs::create_directories(neu);
    fs::copy_file(ordner + "/a.jpg", neu + "/a.jpg");
    const std::string cache = ThumbOrdnerFuer(album::kern().Programmpfad, neu);
    std::atomic<bool> gehalten{false};
    std::latch weiter(1);
    platform::SetzeSchreibhaken([&, imCache = cache + "/"](const std::string& pfad, platform::Schreibschritt s) {
        if (s != platform::Schreibschritt::Angelegt || !pfad.starts_with(imCache))
            return;
        gehalten = true;
        const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
        while (!weiter.try_wait() && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    fenster->show();
    fenster->SetzeDir1Path(neu);
    const bool imSchreiben = testhilfe::WarteBis([&] { return gehalten.load(); });
    fenster->close();
    weiter.count_down();
    // The dropped job ends on its worker, after the window has let it go.
    EXPECT_TRUE(testhilfe::WarteBis(platform::PoolUntaetig));
    platform::SetzeSchreibhaken({});
    ASSERT_TRUE(imSchreiben);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(fs::is_empty(cache)) << "a thumbnail was written after the close";
}

TEST_F(FrmBildviewerTest, ZoomMachtGrosseThumbnails)
{
    fenster->tbToolBar_ButtonClick(23);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_TRUE(fenster->Knopf(23)->isChecked());
    EXPECT_EQ(fenster->Geometrie().zellenBreite, 280);
    EXPECT_TRUE(ThumbAktuell(fenster->ThumbOrdner() + "/a&jpgG2.jpg", ordner + "/a.jpg", kThumbGross));
    fenster->tbToolBar_ButtonClick(23);
    EXPECT_EQ(fenster->Geometrie().zellenBreite, 140);
}

TEST_F(FrmBildviewerTest, BefehlswoerterGebenDieAuswahlWeiter)
{
    klick(1, kLinks, 0);
    klick(2, kLinks, kStrg);
    fenster->MenueGeklickt("Redeye");
    fenster->MenueGeklickt("Drucken");
    fenster->MenueGeklickt("MakePano");
    fenster->MenueGeklickt("Eigenschaften");
    fenster->MenueGeklickt("Größe");
    fenster->MenueGeklickt("unbekannt");
    EXPECT_EQ(werkzeuge->aufrufe,
              (std::vector<std::string>{"Rot " + ordner + "/a.jpg", "Rot " + ordner + "/b.jpg",
                                        "Drucken " + ordner + "/a.jpg " + ordner + "/b.jpg", "Pano 2", "Eig " + ordner + "/a.jpg",
                                        "Bearb 2"}));
    EXPECT_FALSE(fenster->AktivierungUeberspringen);  // used by the return from the panorama maker
    fenster->tbToolBar_ButtonClick(11);
    EXPECT_EQ(vollbilder, (std::vector<std::string>{"0 " + ordner + "/a.jpg"}));
}

// The program's explorer works with the tools the program sets, whether it was made before or after.
TEST_F(FrmBildviewerTest, DasProgrammfensterNimmtDieGesetztenWerkzeuge)
{
    for (const bool vorher : {true, false}) {
        SCOPED_TRACE(vorher ? "set before" : "set after");
        werkzeuge->aufrufe.clear();
        if (vorher)
            FrmBildviewer::SetzeWerkzeuge(werkzeuge);
        FrmBildviewer& programmfenster = FrmBildviewer::Instanz();
        if (!vorher)
            FrmBildviewer::SetzeWerkzeuge(werkzeuge);
        programmfenster.SetzeDir1Path(ordner);
        for (int32_t i = 1; i <= programmfenster.ItemAnzahl(); ++i)
            programmfenster.SetzeItemSelected(i, programmfenster.ItemText(i) == "b.jpg");
        programmfenster.MenueGeklickt("Redeye");
        EXPECT_EQ(werkzeuge->aufrufe, (std::vector<std::string>{"Rot " + ordner + "/b.jpg"}));
        FrmBildviewer::SetzeWerkzeuge(nullptr);
        FrmBildviewer::Entlade();
    }
}

// Records on which thread each choice is asked, and whether a work of a job ran meanwhile.
struct FadenDialoge : testhilfe::SkriptDialoge {
    std::vector<bool> aufDemFensterfaden;
    std::vector<int> arbeitenDabei;
    const testhilfe::Arbeitszaehler* arbeiten = nullptr;  // the test's, while it runs
    std::optional<int32_t> Auswahl(const std::string& titel, const std::string& frage,
                                   const std::vector<std::string>& zeilen, int32_t start) override
    {
        aufDemFensterfaden.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        arbeitenDabei.push_back(arbeiten ? arbeiten->Laufend() : -1);
        return SkriptDialoge::Auswahl(titel, frage, zeilen, start);
    }
};

TEST_F(FrmBildviewerTest, DrehenUeberDasMenueFragtUndMeldetFehler)
{
    // 400 × 300: the last row of blocks is partial, so the right turn asks how to lose nothing,
    // on the window's thread once the turn's job has ended its part; the picture is turned with the
    // answer in a job of its own.
    const testhilfe::Arbeitszaehler arbeiten;
    auto faden = std::make_shared<FadenDialoge>();
    faden->arbeiten = &arbeiten;
    dialoge = faden;
    album::SetzeDialogdienst(dialoge);
    klick(item("a.jpg"), kLinks, 0);
    mMeldungen->antworten = {"ja"};
    dialoge->auswahlen.push_back(0);  // encode again
    fenster->MenueGeklickt("drehen90rechts");
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(dialoge->auswahlZeilen.size(), 1u);
    EXPECT_EQ(faden->aufDemFensterfaden, std::vector<bool>{true});
    EXPECT_EQ(faden->arbeitenDabei, std::vector<int>{0}) << "the turn's work waited for the answer";
    EXPECT_EQ(arbeiten.Gestartet(), 2);
    int32_t b = 0, h = 0;
    ASSERT_TRUE(imaging::LiesJpegGroesse(ordner + "/a.jpg", b, h));
    EXPECT_EQ(std::pair(b, h), std::pair(300, 400));
    // A file that is no JPEG inside is reported with the turn's failure and stays.
    klick(item("kaputt.jpg"), kLinks, 0);
    mMeldungen->antworten = {"ja"};
    fenster->MenueGeklickt("drehen90rechts");
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_FALSE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(mMeldungen->gezeigt.back().text, "Das rotieren der JPG ist fehlgeschlagen.");
    EXPECT_EQ(fs::file_size(ordner + "/kaputt.jpg"), 10u);
}

// "Nein" to the turn's question turns nothing, and the status line claims no turn: it says again
// what it said before the question, in either language and direction.
TEST_F(FrmBildviewerTest, EinAbgelehntesDrehenLaesstDieStatuszeileWieSieWar)
{
    const auto vorher = fs::file_size(ordner + "/a.jpg");
    for (const char* sprache : {"deutsch", "englisch"})
        for (const char* eintrag : {"mnuDrehen90links", "mnuDrehen90rechts"}) {
            SCOPED_TRACE(std::string(sprache) + " " + eintrag);
            album::kern().ProgrammOptionen.Sprache = sprache;
            klick(item("a.jpg"), kLinks, 0);
            const std::string status = fenster->lblStatus->text().toStdString();
            ASSERT_NE(status, "Start drehen");
            ASSERT_NE(status, "Turning starts");
            mMeldungen->gezeigt.clear();
            mMeldungen->antworten = {"nein"};
            fenster->Menue().Aktion(eintrag)->trigger();
            ASSERT_TRUE(testhilfe::WarteAufArbeiten());
            ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
            EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNein);
            EXPECT_EQ(fenster->lblStatus->text().toStdString(), status);
            EXPECT_EQ(fs::file_size(ordner + "/a.jpg"), vorher);
        }
}

// A file nothing reads has no picture size: its file information says 0 × 0 (as for a file without
// a thumbnail yet), not the size of the error picture its thumbnail shows, a JPEG (whose header is
// read beside the window first) as any other.
TEST_F(FrmBildviewerTest, DieDateiinfoEinerUnlesbarenDateiNenntKeineBildgroesse)
{
    std::ofstream(ordner + "/kaputt.png") << "no picture either";
    fenster->FuelleDateiliste(ordner, "*.*");
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    for (const char* sprache : {"deutsch", "englisch"})
        for (const char* name : {"kaputt.jpg", "kaputt.png"}) {
            SCOPED_TRACE(std::string(sprache) + " " + name);
            album::kern().ProgrammOptionen.Sprache = sprache;
            klick(item(name), kLinks, 0);
            urteileAb();
            const std::string info = fenster->TxtFileinfo->toPlainText().toStdString();
            const std::string groesse = sprache == std::string("englisch") ? "Picture size:  0  x  0 Pixel"
                                                                            : "Bildgröße:  0  x  0 Pixel";
            EXPECT_NE(info.find(groesse), std::string::npos) << info;
            EXPECT_EQ(info.find(std::to_string(kPlatzhalterSeite)), std::string::npos) << info;
        }
}

// The file information follows its file: a quarter turn, a rename and a folder change each leave
// it describing what is there now.
TEST_F(FrmBildviewerTest, DateiinfoFolgtDrehenUmbenennenUndOrdnerwechsel)
{
    const auto info = [this] { return fenster->TxtFileinfo->toPlainText().toStdString(); };
    klick(item("a.jpg"), kLinks, 0);
    EXPECT_NE(info().find(" 400  x  300 Pixel"), std::string::npos) << info();

    mMeldungen->antworten = {"ja"};
    dialoge->auswahlen.push_back(0);  // encode again
    fenster->Menue().Aktion("mnuDrehen90rechts")->trigger();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    urteileAb();
    EXPECT_NE(info().find(" 300  x  400 Pixel"), std::string::npos) << info();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_NE(info().find(" 300  x  400 Pixel"), std::string::npos) << info();

    klick(item("a.jpg"), kLinks, 0);
    {
        frmUmbenennen dialog(*fenster);
        dialog.Text1->setText(QStringLiteral("neu.jpg"));
        dialog.cmdOK_Click();
    }
    EXPECT_NE(info().find("Name: neu.jpg\n"), std::string::npos) << info();
    urteileAb();  // the renamed file's header is read beside the window
    EXPECT_NE(info().find(" 300  x  400 Pixel"), std::string::npos) << info();

    fenster->SetzeDir1Path(ordner + "/Sub");
    EXPECT_EQ(info(), "");
    fenster->SetzeDir1Path(ordner);
    EXPECT_EQ(info(), "");  // nothing chosen here since
}

// With no folder chosen yet the explorer opens where the user's work is: the open album's folder,
// else the desktop's pictures folder; never the program's working folder.
TEST_F(FrmBildviewerTest, OhneGewaehltenOrdnerBeginntErBeimAlbumSonstBeiDenBildern)
{
    struct Fall {
        std::string album;
        std::string erwartet;
    };
    const std::string bilder = mOrdner.substr(0, mOrdner.size() - 1);
    for (const Fall& f : {Fall{"", bilder}, Fall{ordner + "/", ordner}}) {
        album::kern().ProgrammOptionen.Startdatei.clear();
        album::kern().AlbumDaten.Albumpfad = f.album;
        FrmBildviewer neu(werkzeuge);
        neu.Form_Activate();
        EXPECT_EQ(neu.Dir1Path(), f.erwartet) << f.album;
    }
}

// The entries that stand for every supported picture or media file list the TIFF and MNG photos the
// loader reads and the Ogg and FLAC sounds a page plays, in any letter case.
TEST_F(FrmBildviewerTest, SammeleintraegeListenJedeGeleseneUndGespielteArt)
{
    for (const char* n : {"foto.tif", "SCAN.TIFF", "zug.mng", "ton.ogg", "lied.FLAC", "notiz.txt"})
        std::ofstream(ordner + "/" + n) << "x";
    struct Fall {
        const char* eintrag;
        std::vector<std::string> gelistet;
    };
    for (const Fall& f : {Fall{"Alle unterstützten Bilddateien", {"SCAN.TIFF", "foto.tif", "zug.mng"}},
                          Fall{"Alle unterstützten Mediadateien", {"lied.FLAC", "ton.ogg"}},
                          Fall{"Alle unterstützten Dateien",
                               {"SCAN.TIFF", "foto.tif", "lied.FLAC", "ton.ogg", "zug.mng"}}}) {
        fenster->cmbPattern->setCurrentIndex(fenster->cmbPattern->findText(QString::fromUtf8(f.eintrag)));
        fenster->cmbPattern_Click();
        for (const std::string& name : f.gelistet)
            EXPECT_NE(item(name), 0) << f.eintrag << ": " << name;
        EXPECT_EQ(item("notiz.txt"), 0) << f.eintrag;
    }
}

// The media filter lists MP4 videos; the list and the file information write dates in the
// language's form.
TEST_F(FrmBildviewerTest, MedienfilterUndDatumsformJeSprache)
{
    std::ofstream(ordner + "/film.mp4") << "x";
    fenster->cmbPattern->setCurrentIndex(fenster->cmbPattern->findText(QStringLiteral("Alle unterstützten Mediadateien")));
    fenster->cmbPattern_Click();
    EXPECT_NE(item("film.mp4"), 0);

    struct Fall {
        const char* sprache;
        QRegularExpression datum;
    };
    for (const Fall& f : {Fall{"deutsch", QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} "))},
                          Fall{"englisch", QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} "))}}) {
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        fenster->FuelleDateiliste(ordner, "*.jpg");
        const QString spalte = QString::fromStdString(fenster->SpaltenText(item("a.jpg"), 3));
        EXPECT_TRUE(f.datum.match(spalte).hasMatch()) << f.sprache << " " << spalte.toStdString();
        fenster->ListView1_ItemClick(item("a.jpg"));
        const QString info = fenster->TxtFileinfo->toPlainText();
        const QString datum = info.mid(info.lastIndexOf(QStringLiteral(": ")) + 2);
        EXPECT_TRUE(f.datum.match(datum).hasMatch()) << f.sprache << " " << datum.toStdString();
    }
}

TEST_F(FrmBildviewerTest, KopierenUndEinfuegenInEinenUnterordner)
{
    klick(item("b.jpg"), kLinks, 0);
    fenster->MenueGeklickt("Kopieren");
    EXPECT_TRUE(fenster->Knopf(7)->isEnabled());
    fenster->SetzeDir1Path(ordner + "/Sub");
    EXPECT_EQ(fenster->ItemAnzahl(), 0);
    fenster->MenueGeklickt("Einfügen");
    EXPECT_TRUE(fs::exists(ordner + "/Sub/b.jpg"));
    EXPECT_EQ(fenster->ItemAnzahl(), 1);
    EXPECT_EQ(fenster->lblStatus->text(), QStringLiteral("Fertig Kopieren"));
    // The status says so in the user's language.
    album::kern().ProgrammOptionen.Sprache = "englisch";
    fenster->SetzeDir1Path(ordner);
    klick(item("c.jpg"), kLinks, 0);
    fenster->MenueGeklickt("Kopieren");
    fenster->SetzeDir1Path(ordner + "/Sub");
    fenster->MenueGeklickt("Einfügen");
    EXPECT_TRUE(fs::exists(ordner + "/Sub/c.jpg"));
    EXPECT_EQ(fenster->lblStatus->text(), QStringLiteral("Copying finished"));
}

// Pasted over a file of the same name that is a link to a private file, and answered "ja" to
// "überschrieben?": the link gives way to the copy, and the private file keeps its bytes. The same
// for a file cut on another file system, which moves by a copy.
TEST_F(FrmBildviewerTest, EinfuegenUeberEinenVerweisSchreibtNichtHindurch)
{
    const std::string geheim = mOrdner + "geheim";
    testhilfe::SchreibeBytes(geheim, {'k', 'e', 'y'});
    const auto einfuegen = [&](const std::string& von, const char* wie, const std::string& name) {
        SCOPED_TRACE(wie);
        const auto bytes = testhilfe::LiesBytes(von + "/" + name);
        fs::create_symlink(geheim, ordner + "/Sub/" + name);
        fenster->SetzeDir1Path(von);
        waehleNur(name);
        fenster->MenueGeklickt(wie);
        fenster->SetzeDir1Path(ordner + "/Sub");
        mMeldungen->antworten = {"ja"};
        mMeldungen->gezeigt.clear();
        fenster->MenueGeklickt("Einfügen");
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_NE(mMeldungen->gezeigt.back().text.find("existiert bereits"), std::string::npos);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ordner + "/Sub/" + name)));
        EXPECT_EQ(testhilfe::LiesBytes(ordner + "/Sub/" + name), bytes);
        EXPECT_EQ(testhilfe::LiesBytes(geheim), (std::vector<uint8_t>{'k', 'e', 'y'}));
    };
    einfuegen(ordner, "Kopieren", "b.jpg");

    const std::string anderswo = testhilfe::NeuerOrdner("ablage", testhilfe::Dauer::Test, "/dev/shm");
    struct stat hier {}, dort {};
    if (anderswo.empty() || ::stat(ordner.c_str(), &hier) != 0 || ::stat(anderswo.c_str(), &dort) != 0
        || hier.st_dev == dort.st_dev)
        GTEST_SKIP() << "no second file system to move from";
    fs::copy_file(ordner + "/c.jpg", anderswo + "/c.jpg");
    einfuegen(anderswo, "Ausschneiden", "c.jpg");
    EXPECT_FALSE(fs::exists(anderswo + "/c.jpg"));
}

// In a folder the user may not write, pasting, renaming, a new folder, a quarter turn and a delete
// each name the folder as the reason (not a read-only file, not another user's), in the user's
// language, the delete by its path; nothing there changes.
TEST_F(FrmBildviewerTest, GesperrterOrdnerWirdAlsGrundGenannt)
{
    const std::string gesperrt = ordner + "/Sub";
    fs::copy_file(ordner + "/d.bmp", gesperrt + "/d.bmp");
    const testhilfe::Ordnersperre sperre(gesperrt);
    if (!sperre.Gesperrt())
        GTEST_SKIP() << "the folder cannot be locked here";
    klick(item("b.jpg"), kLinks, 0);
    fenster->MenueGeklickt("Kopieren");
    fenster->SetzeDir1Path(gesperrt);
    const auto waehleBild = [this] { fenster->SetzeItemSelected(item("d.bmp"), true); };
    const int neuerOrdner = 22;
    struct Fall {
        const char* name;
        std::function<void()> befehl;
        bool nenntDenOrdner = false;  // by its path
    };
    const Fall faelle[] = {
        {"Einfügen", [this] { fenster->MenueGeklickt("Einfügen"); }},
        {"Umbenennen",
         [&] {
             waehleBild();
             frmUmbenennen dialog(*fenster);
             dialog.Text1->setText(QStringLiteral("e.bmp"));
             dialog.cmdOK_Click();
         }},
        {"Neuer Ordner",
         [&] {
             dialoge->eingaben = {"Neu"};
             fenster->tbToolBar_ButtonClick(neuerOrdner);
         }},
        {"Drehen",
         [&] {
             waehleBild();
             mMeldungen->antworten = {"ja"};
             fenster->MenueGeklickt("drehen90rechts");
             ASSERT_TRUE(testhilfe::WarteAufArbeiten());
         }},
        {"Löschen",
         [&] {
             waehleBild();
             mMeldungen->antworten = {"ja", "ja"};
             fenster->MenueGeklickt("Löschen");
         },
         true},
    };
    for (const auto& [sprache, vorn, hinten] : {std::tuple{"deutsch", "In den Ordner", " darf nicht geschrieben werden."},
                                                std::tuple{"englisch", "The folder", " may not be written to."}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(sprache) + " " + fall.name);
            mMeldungen->gezeigt.clear();
            fall.befehl();
            ASSERT_FALSE(mMeldungen->gezeigt.empty());
            const std::string& text = mMeldungen->gezeigt.back().text;
            const std::string grund = std::string(vorn) + (fall.nenntDenOrdner ? " " + gesperrt : "") + hinten;
            EXPECT_NE(text.find(grund), std::string::npos) << text;
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(gesperrt), {}), 1);
}

TEST_F(FrmBildviewerTest, UmbenennenEinzelnUndErsetztNichts)
{
    klick(item("a.jpg"), kLinks, 0);
    {
        frmUmbenennen dialog(*fenster);
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("a.jpg"));
        dialog.Text1->setText(QStringLiteral("b.jpg"));  // taken: refused and reported
        dialog.cmdOK_Click();
    }
    EXPECT_TRUE(fs::exists(ordner + "/a.jpg"));
    EXPECT_FALSE(mMeldungen->gezeigt.empty());
    klick(item("a.jpg"), kLinks, 0);
    {
        frmUmbenennen dialog(*fenster);
        dialog.Text1->setText(QStringLiteral("Urlaub.jpg"));
        dialog.cmdOK_Click();
    }
    EXPECT_TRUE(fs::exists(ordner + "/Urlaub.jpg"));
    EXPECT_NE(item("Urlaub.jpg"), 0);
}

// A picture renamed from its pop-up menu stays the selection under its new name, wherever the
// sorted grid puts it now, and Delete then asks about that file by name and deletes it, not the
// photo that took its old place.
TEST_F(FrmBildviewerTest, DieAuswahlFolgtDerUmbenanntenDateiBisZumLoeschen)
{
    // The trash of this program's own home, on the test folders' file system (the desktop library
    // keeps the first one it was given).
    static const std::string heim = testhilfe::NeuerOrdner("heim", testhilfe::Dauer::Programm);
    std::vector<std::pair<std::string, std::optional<std::string>>> vorher;
    for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
        const char* alt = std::getenv(name);
        vorher.emplace_back(name, alt ? std::optional<std::string>(alt) : std::nullopt);
    }
    ::setenv("HOME", heim.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (heim + "/daten").c_str(), 1);

    fenster->show();
    klickAuf(*fenster, "b.jpg", 0);
    // The rename dialog as it comes up: the new name typed over the old one, OK.
    QTimer::singleShot(0, fenster.get(), [] {
        auto* dialog = qobject_cast<frmUmbenennen*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Text1->setText(QStringLiteral("z.jpg"));
        QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog->Text1, &eingabe);
    });
    fenster->MenueGeklickt("Umbenennen");
    ASSERT_TRUE(fs::exists(ordner + "/z.jpg"));
    EXPECT_LT(item("c.jpg"), item("z.jpg"));  // the grid is sorted anew: c.jpg took b.jpg's place
    EXPECT_EQ(fenster->AusgewaehlteNamen(), std::vector<std::string>{"z.jpg"});
    EXPECT_EQ(fenster->txtDateiname->text(), QStringLiteral("z.jpg"));

    QWidget* flaeche = fenster->findChild<explorer::Thumbflaeche*>();
    ASSERT_NE(flaeche, nullptr);
    flaeche->setFocus();
    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"ja"};
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &los);
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Wollen Sie alle ausgewählten Bilder (Dateien) löschen?\r\rz.jpg");
    EXPECT_FALSE(fs::exists(ordner + "/z.jpg"));
    EXPECT_TRUE(fs::exists(ordner + "/c.jpg"));
    EXPECT_TRUE(fs::exists(ordner + "/a.jpg"));
    EXPECT_TRUE(fs::exists(heim + "/daten/Trash/files/z.jpg"));
    fs::remove_all(heim + "/daten");

    for (const auto& [name, wert] : vorher)
        if (wert)
            ::setenv(name.c_str(), wert->c_str(), 1);
        else
            ::unsetenv(name.c_str());
}

// Each failure of a command shows once, in its place among the command's questions.
TEST_F(FrmBildviewerTest, BefehleMeldenJedenFehlerEinmal)
{
    struct Fall {
        const char* wort;
        const char* frage;
        const char* fehler;  // the start of the failure's text
    } faelle[] = {
        {"drehen90rechts", "Wollen Sie alle ausgewählten Bilder um 90 Grad nach rechts drehen?",
         "Das Programm kann dieses Bild nicht ohne Verlust in seinem Format speichern"},
        {"Löschen", "Wollen Sie alle ausgewählten Bilder (Dateien) löschen?\r\re.gif", "Fehler beim Löschen der Datei e.gif"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wort);
        std::ofstream(ordner + "/e.gif") << "GIF89a";
        fenster->FuelleDateiliste(ordner, "*.*");
        for (int32_t i = 1; i <= fenster->ItemAnzahl(); ++i)
            fenster->SetzeItemSelected(i, fenster->ItemText(i) == "e.gif");
        if (std::string(f.wort) == "Löschen")
            fs::remove(ordner + "/e.gif");  // gone before the delete reaches it, so no trash is touched
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {"ja"};
        fenster->MenueGeklickt(f.wort);
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
        EXPECT_EQ(mMeldungen->gezeigt[0].text, f.frage);
        EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind(f.fehler, 0), 0u) << mMeldungen->gezeigt[1].text;
        EXPECT_EQ(mMeldungen->gezeigt[1].stil, album::Stil::Stopp);
        EXPECT_EQ(mMeldungen->gezeigt[1].titel, "Fehler");
    }
}

TEST_F(FrmBildviewerTest, UmbenennenMehrererZeigtHinweisUndFehlerInDerReihenfolge)
{
    for (const char* n : {"A.jpg", "B.jpg"})
        fs::copy_file(ordner + "/a.jpg", ordner + "/x" + n);
    fenster->FuelleDateiliste(ordner, "*.*");
    for (int32_t i = 1; i <= fenster->ItemAnzahl(); ++i)
        fenster->SetzeItemSelected(i, fenster->ItemText(i) == "xA.jpg" || fenster->ItemText(i) == "xB.jpg");
    {
        frmUmbenennenMulti dialog(*fenster);
        dialog.cmdOK_Click();  // no search text: the hint, and nothing renamed
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].text, "Bitte geben Sie erst ein Suchkriterium ein");
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Information);
    }
    mMeldungen->gezeigt.clear();
    {
        frmUmbenennenMulti dialog(*fenster);
        dialog.cmbSuchenNach->setEditText(QStringLiteral("x"));
        dialog.cmbErsetztenDurch->setEditText(QStringLiteral(""));
        dialog.chkGrossKlein->setChecked(true);
        dialog.cmdOK_Click();
    }
    EXPECT_TRUE(fs::exists(ordner + "/A.jpg"));
    EXPECT_TRUE(fs::exists(ordner + "/B.jpg"));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    // Both taken now: each refused and shown once, in the order of the names.
    for (const char* n : {"A.jpg", "B.jpg"})
        fs::copy_file(ordner + "/a.jpg", ordner + "/x" + n);
    fenster->FuelleDateiliste(ordner, "*.*");
    for (int32_t i = 1; i <= fenster->ItemAnzahl(); ++i)
        fenster->SetzeItemSelected(i, fenster->ItemText(i) == "xA.jpg" || fenster->ItemText(i) == "xB.jpg");
    {
        frmUmbenennenMulti dialog(*fenster);
        dialog.cmbSuchenNach->setEditText(QStringLiteral("x"));
        dialog.chkGrossKlein->setChecked(true);
        dialog.cmdOK_Click();
    }
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Umbenennen des Bildes " + ordner + "/xA.jpgmißlungen!", 0), 0u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind("Umbenennen des Bildes " + ordner + "/xB.jpgmißlungen!", 0), 0u);
}

TEST_F(FrmBildviewerTest, MedienvorschauFolgtDerAuswahl)
{
    explorertest::Geraetezustand geraet;
    fenster->MedienspielerFabrik = [&geraet] { return std::make_unique<explorertest::Protokollspieler>(geraet); };
    for (const char* n : {"lied.wav", "film.avi"})
        std::ofstream(ordner + "/" + n) << "RIFF";
    fenster->FuelleDateiliste(ordner, "*.*");
    const auto waehle = [&](std::initializer_list<const char*> namen) {
        for (int32_t i = 1; i <= fenster->ItemAnzahl(); ++i)
            fenster->SetzeItemSelected(i, false);
        for (const char* n : namen)
            fenster->SetzeItemSelected(item(n), true);
        fenster->showAuswahl();
    };
    using Befehle = std::vector<std::string>;

    fenster->lblStatus->setText(QStringLiteral("Fertig drehen"));
    waehle({"a.jpg"});
    EXPECT_EQ(fenster->lblStatus->text(), QStringLiteral("Fertig drehen")) << "no preview ran: the report stays";
    EXPECT_EQ(geraet.gemacht, 0);

    // The first media file in list order plays; pictures beside it do not matter.
    waehle({"a.jpg", "lied.wav", "film.avi"});
    const std::string erstes = item("film.avi") < item("lied.wav") ? "film.avi" : "lied.wav";
    EXPECT_EQ(geraet.befehle, (Befehle{"stop", "close", "zeige", "open " + ordner + "/" + erstes}));

    geraet.position = 45'000;
    geraet.laenge = 200'000;
    fenster->MMControl1_StatusUpdate();
    EXPECT_EQ(fenster->lblStatus->text(), QStringLiteral(" 00:45 von 03:20"));
    EXPECT_EQ(fenster->ProgressBar1->value(), 22);

    geraet.befehle.clear();
    fenster->ProgressBar1->resize(200, fenster->ProgressBar1->height());
    fenster->ProgressBar1_MouseDown(kLinks, 0, 100, 5);
    EXPECT_EQ(geraet.befehle, (Befehle{"stop", "play 100000"}));

    // While the sound is being prepared its share shows in the status line.
    geraet.vorbereitung = 35;
    fenster->MMControl1_StatusUpdate();
    EXPECT_EQ(fenster->lblStatus->text(), QStringLiteral("Wird vorbereitet: 35 %"));
    EXPECT_EQ(fenster->ProgressBar1->value(), 35);
    geraet.vorbereitung.reset();

    // Messages stand whole, wrapped above the strip, each one since the last choice.
    geraet.befehle.clear();
    const std::string lang = "Die Mediendatei kann nicht abgespielt werden: Die MIDI-Datei ist beschädigt oder "
                             "enthält keinen Klang.";
    fenster->Vorschau().Spieler()->Fehler("kaputt");
    fenster->Vorschau().Spieler()->Fehler(lang);
    QLabel* meldung = fenster->findChild<QLabel*>(QStringLiteral("lblMeldung"));
    ASSERT_NE(meldung, nullptr);
    EXPECT_FALSE(meldung->isHidden());
    EXPECT_EQ(meldung->text(), QString::fromStdString("kaputt\n" + lang));
    EXPECT_GE(meldung->height(), meldung->heightForWidth(meldung->width()));
    EXPECT_GT(meldung->height(), 2 * meldung->fontMetrics().height()) << "wrapped over several lines";
    EXPECT_LE(meldung->geometry().right(), fenster->Picture2->x());

    waehle({"b.jpg"});
    EXPECT_EQ(geraet.befehle, (Befehle{"verberge", "stop", "close"}));
    EXPECT_EQ(fenster->lblStatus->text(), QStringLiteral("OK"));
    EXPECT_EQ(fenster->ProgressBar1->value(), 0);
    EXPECT_TRUE(meldung->isHidden());

    // The next media file chosen clears the message of the one before.
    waehle({"lied.wav"});
    fenster->Vorschau().Spieler()->Fehler("kaputt");
    EXPECT_FALSE(meldung->isHidden());
    waehle({"film.avi"});
    EXPECT_TRUE(meldung->isHidden());

    // A folder change and the close end a running preview too.
    waehle({"lied.wav"});
    geraet.befehle.clear();
    fenster->SetzeDir1Path(ordner + "/Sub");
    EXPECT_EQ(geraet.befehle, (Befehle{"verberge", "stop", "close"}));
    EXPECT_EQ(fenster->Vorschau().Datei(), "");
}

// The real device's messages; the note that the machine has no audio output (as a CI machine)
// is left out, it is looked at on its own below.
std::function<void(const std::string&)> ohneAusgangsnotiz(std::vector<std::string>& meldungen)
{
    return [&meldungen](const std::string& m) {
        if (m != ui::KeinAudioausgangText())
            meldungen.push_back(m);
    };
}

// Waits, handling the window's events, until `fertig` holds.
bool warteBis(const std::function<bool()>& fertig)
{
    return testhilfe::WarteBis(fertig);
}

// Three seconds of a test picture with a tone, made by ffmpeg; false where it is not installed.
bool SchreibeTonfilm(const std::string& pfad)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=3:size=64x48:rate=10",
                                       "-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:v", "mpeg4", "-c:a",
                                       "pcm_s16le", "-shortest", QString::fromStdString(pfad)});
    return p.waitForFinished(testhilfe::kWartefristMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The sound server a sound connects to when it starts: the test sets the next one before a start;
// a sound's thread that outlives the test still finds one.
class Serverwahl {
public:
    void Setze(platform::Klangstromfabrik fabrik)
    {
        const std::lock_guard sperre(mZustand->m);
        mZustand->fabrik = std::move(fabrik);
    }
    [[nodiscard]] platform::Klangstromfabrik Fabrik() const
    {
        return [z = mZustand](int rate, int kanaele) {
            platform::Klangstromfabrik fabrik;
            {
                const std::lock_guard sperre(z->m);
                fabrik = z->fabrik;
            }
            return fabrik(rate, kanaele);
        };
    }

private:
    struct Zustand {
        std::mutex m;
        platform::Klangstromfabrik fabrik;
    };
    std::shared_ptr<Zustand> mZustand = std::make_shared<Zustand>();
};

// The real device in the window with a sound server that is missing, goes away while the sound
// plays, or hangs in a write, for a sound file and for a video's sound: choosing the next file
// never waits on it, the sound ends, and where there is no output the user hears once why; the
// file stays open with its length. Qt's player never gets an audio output of its own.
TEST_F(FrmBildviewerTest, FehlenderSterbenderOderHaengenderServerHaeltDieVorschauNichtAuf)
{
    using Art = testhilfe::Klangserver::Art;
    platform::WaehleMedienbackend();
    testhilfe::SchreibeStilleWav(ordner + "/stille.wav");
    testhilfe::SchreibeStilleWav(ordner + "/noch.wav");
    const bool mitFilm = SchreibeTonfilm(ordner + "/film.avi");
    fenster->FuelleDateiliste(ordner, "*.*");
    const auto spiele = [&] {
        QWidget* streifen = MedienStreifen(*fenster->Vorschau().Spieler());
        ASSERT_NE(streifen, nullptr);
        const auto knoepfe = streifen->findChildren<QToolButton*>();
        ASSERT_EQ(knoepfe.size(), 3);
        knoepfe[0]->click();
    };
    struct Fall {
        const char* datei;
        int64_t laenge;
        Art art;
        bool hinweis;
    };
    // The window makes its device once: it connects to the server of the case, also from a
    // sound's thread that outlives the case.
    Serverwahl wahl;
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), wahl.Fabrik()); };
    std::vector<std::unique_ptr<testhilfe::Klangserver>> server;
    for (const Fall& f : {Fall{"stille.wav", 2000, Art::Fehlt, true}, Fall{"stille.wav", 2000, Art::Stirbt, true},
                          Fall{"stille.wav", 2000, Art::Haengt, false}, Fall{"film.avi", 3000, Art::Stirbt, true},
                          Fall{"film.avi", 3000, Art::Haengt, false}}) {
        SCOPED_TRACE(std::string(f.datei) + " " + std::to_string(static_cast<int>(f.art)));
        if (std::string(f.datei) == "film.avi" && !mitFilm)
            continue;  // ffmpeg is not installed
        server.push_back(std::make_unique<testhilfe::Klangserver>(f.art));
        wahl.Setze(server.back()->Fabrik());
        waehleNur(f.datei);
        IMedienspieler* spieler = fenster->Vorschau().Spieler();
        ASSERT_NE(spieler, nullptr);
        ASSERT_TRUE(warteBis([&] { return spieler->Laenge().value_or(0) > 0; }));
        EXPECT_NEAR(static_cast<double>(*spieler->Laenge()), static_cast<double>(f.laenge), 100.0);
        spiele();
        if (f.art == Art::Haengt)
            ASSERT_TRUE(warteBis([&] { return server.back()->Haelt(); }));
        else
            ASSERT_TRUE(warteBis([&] { return !hinweis().empty(); }));
        EXPECT_EQ(hinweis(), f.hinweis ? ui::KeinAudioausgangText() : "");
        waehleNur("noch.wav");  // returns while the server still holds the first sound
        EXPECT_EQ(hinweis(), "");
        spiele();
        // Both starts have asked this case's server before the next case replaces it: a start's
        // thread that asked later would reach the next case's server.
        EXPECT_TRUE(warteBis([&] { return server.back()->Versuche() == 2; })) << server.back()->Versuche();
        if (f.art == Art::Haengt) {
            EXPECT_EQ(server.back()->Verbindungen(), 2);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(hinweis(), "") << "said once";
        EXPECT_TRUE(fenster->findChildren<QAudioOutput*>().isEmpty());
        for (const QMediaPlayer* p : fenster->findChildren<QMediaPlayer*>())
            EXPECT_EQ(p->audioOutput(), nullptr);
        waehleNur("a.jpg");
    }
}

// ▶ on a sound, then a photo chosen before the missing server's refusal reached the busy window:
// the user still hears once that there is no output.
TEST_F(FrmBildviewerTest, DerFehlendeAusgangWirdAuchNachDerNaechstenWahlGesagt)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Fehlt);
    testhilfe::Klangtor tor(server.Fabrik());
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), tor.Fabrik()); };
    testhilfe::SchreibeStilleWav(ordner + "/stille.wav");
    fenster->FuelleDateiliste(ordner, "*.*");
    waehleNur("stille.wav");
    IMedienspieler* spieler = fenster->Vorschau().Spieler();
    ASSERT_NE(spieler, nullptr);
    ASSERT_TRUE(warteBis([&] { return spieler->Laenge().value_or(0) > 0; }));
    QWidget* streifen = MedienStreifen(*spieler);
    ASSERT_NE(streifen, nullptr);
    const auto knoepfe = streifen->findChildren<QToolButton*>();
    ASSERT_EQ(knoepfe.size(), 3);
    const long ruhend = tor.Halter();
    knoepfe[0]->click();
    ASSERT_TRUE(warteBis([&] { return tor.Gefragt(); }));
    tor.Oeffne();
    ASSERT_TRUE(tor.WarteAufLoslassen(ruhend));
    waehleNur("a.jpg");
    EXPECT_TRUE(warteBis([&] { return !hinweis().empty(); }));
    EXPECT_EQ(hinweis(), ui::KeinAudioausgangText());
    EXPECT_EQ(server.Versuche(), 1);
}

// ▶ on a video whose sound is still being made (on a busy machine it is not there when the player
// knows the video's length): picture and sound start together once the sound is there, and where
// there is no output the user hears it, also of a video shorter than the wait for its sound.
TEST_F(FrmBildviewerTest, EinFilmSpieltBildUndTonZusammenAuchWennSeinTonNochEntsteht)
{
    platform::WaehleMedienbackend();
    if (!SchreibeTonfilm(ordner + "/film.avi"))
        GTEST_SKIP() << "ffmpeg is not installed";
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Fehlt);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    fenster->FuelleDateiliste(ordner, "*.*");
    // The sound is decoded, but not written into its wave file while the workers are held.
    auto halt = std::make_unique<testhilfe::Arbeiterhalt>();
    waehleNur("film.avi");
    IMedienspieler* spieler = fenster->Vorschau().Spieler();
    ASSERT_NE(spieler, nullptr);
    ASSERT_TRUE(warteBis([&] { return spieler->Laenge().value_or(0) > 0; }));
    QWidget* streifen = MedienStreifen(*spieler);
    ASSERT_NE(streifen, nullptr);
    const auto knoepfe = streifen->findChildren<QToolButton*>();
    ASSERT_EQ(knoepfe.size(), 3);
    const auto bild = streifen->findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(bild.size(), 1);
    knoepfe[0]->click();
    EXPECT_NE(bild[0]->playbackState(), QMediaPlayer::PlayingState) << "the picture went ahead of its sound";
    // However long the sound takes: the picture that went ahead has played to its end meanwhile.
    EXPECT_TRUE(warteBis([&] { return bild[0]->playbackState() != QMediaPlayer::PlayingState; }));
    halt.reset();
    ASSERT_TRUE(warteBis([&] { return !hinweis().empty(); }));
    EXPECT_EQ(hinweis(), ui::KeinAudioausgangText());
    EXPECT_EQ(server.Versuche(), 1);
    EXPECT_EQ(bild[0]->playbackState(), QMediaPlayer::PlayingState);
    waehleNur("a.jpg");
}

// The playing position is what the server has played of what it took: it follows each block the
// server takes, less what it still has to play, and the status line with it.
TEST_F(FrmBildviewerTest, DiePositionFolgtDemGespieltenKlang)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Schrittweise);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    testhilfe::SchreibeStilleWav(ordner + "/stille.wav");  // 2 s at 8 kHz: blocks of 50 ms
    fenster->FuelleDateiliste(ordner, "*.*");
    waehleNur("stille.wav");
    IMedienspieler* spieler = fenster->Vorschau().Spieler();
    ASSERT_NE(spieler, nullptr);
    spieler->Spiele(0);
    struct Schritt {
        int bloecke;         // taken by the server so far
        int64_t ausstehend;  // frames of them not heard yet
        int64_t positionMs;
        int prozent;
    };
    int genommen = 0;
    for (const Schritt& s : {Schritt{1, 400, 0, 0}, Schritt{4, 800, 100, 5}, Schritt{8, 800, 300, 15},
                             Schritt{10, 0, 500, 25}}) {
        SCOPED_TRACE(s.bloecke);
        server.Nimm(s.bloecke - genommen, s.ausstehend);
        genommen = s.bloecke;
        ASSERT_TRUE(warteBis([&] { return server.Genommen() == s.bloecke * 400 && spieler->Position() == s.positionMs; }))
            << spieler->Position().value_or(-1);
        EXPECT_EQ(fenster->Vorschau().Status().prozent, s.prozent);
    }
}

// A sound sampled at 768 kHz, more than the sound server takes (its library would end the program
// over it): choosing it tells why, in the user's language; ▶ plays nothing and nothing reaches
// the server.
TEST_F(FrmBildviewerTest, EinKlangDenDieAusgabeNichtNimmtWirdGemeldet)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    testhilfe::SchreibeBytes(ordner + "/hoch.wav", testhilfe::WavBytes(768'000, 2, 16, 76'800));
    fenster->FuelleDateiliste(ordner, "*.*");
    for (const auto& [sprache, text] :
         {std::pair{"deutsch", "Die Mediendatei kann nicht abgespielt werden: Die Klangausgabe nimmt Abtastraten von 1 "
                               "bis 384000 Hz, die Datei hat 768000 Hz."},
          std::pair{"englisch", "The media file cannot be played: The sound output takes sample rates of 1 to 384000 "
                                "Hz; the file has 768000 Hz."}}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        waehleNur("hoch.wav");
        QWidget* streifen = MedienStreifen(*fenster->Vorschau().Spieler());
        ASSERT_NE(streifen, nullptr);
        streifen->findChildren<QToolButton*>().at(0)->click();
        urteileAb();
        const QLabel* meldung = fenster->findChild<QLabel*>(QStringLiteral("lblMeldung"));
        ASSERT_NE(meldung, nullptr);
        EXPECT_EQ(meldung->isHidden() ? "" : meldung->text().toStdString(), text);
        EXPECT_EQ(server.Versuche(), 0);
        waehleNur("a.jpg");
    }
}

// The strip's buttons on a sound, clicked as the user does: "Pause" keeps the place and
// "Abspielen" goes on from there; "Stopp" goes back to the start, and "Abspielen" after the end
// starts the sound again. Each start connects to a stepping server of its own, which takes the
// blocks (50 ms each) the step hands it; the status line follows every click at once.
TEST_F(FrmBildviewerTest, AbspielenPauseUndStoppAmStreifen)
{
    platform::WaehleMedienbackend();
    Serverwahl wahl;
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), wahl.Fabrik()); };
    testhilfe::SchreibeStilleWav(ordner + "/stille.wav");  // 2 s at 8 kHz: 40 blocks
    fenster->FuelleDateiliste(ordner, "*.*");
    waehleNur("stille.wav");
    urteileAb();
    IMedienspieler* spieler = fenster->Vorschau().Spieler();
    ASSERT_NE(spieler, nullptr);
    ASSERT_NE(MedienStreifen(*spieler), nullptr);
    const auto knopf = [&](const char* tipp) -> QToolButton* {
        for (QToolButton* k : MedienStreifen(*spieler)->findChildren<QToolButton*>())
            if (k->toolTip() == QLatin1String(tipp))
                return k;
        return nullptr;
    };
    struct Schritt {
        const char* knopf;
        int64_t sofortMs;  // the place right after the click
        int bloecke;       // then taken by the server of the last start
        int64_t positionMs;
        int prozent;
    };
    std::vector<std::unique_ptr<testhilfe::Klangserver>> server;
    for (const Schritt& s : {Schritt{"Abspielen", 0, 4, 200, 10}, Schritt{"Pause", 200, 0, 200, 10},
                             Schritt{"Abspielen", 200, 0, 200, 10}, Schritt{"Stopp", 0, 0, 0, 0},
                             Schritt{"Abspielen", 0, 40, 2000, 100}, Schritt{"Abspielen", 0, 40, 2000, 100},
                             Schritt{"Stopp", 0, 0, 0, 0}}) {
        SCOPED_TRACE(std::string(s.knopf) + " " + std::to_string(s.sofortMs));
        QToolButton* k = knopf(s.knopf);
        ASSERT_NE(k, nullptr);
        const bool start = std::string(s.knopf) == "Abspielen";
        if (start) {
            server.push_back(std::make_unique<testhilfe::Klangserver>(testhilfe::Klangserver::Art::Schrittweise));
            wahl.Setze(server.back()->Fabrik());
        }
        k->click();
        EXPECT_EQ(spieler->Position(), s.sofortMs);
        if (s.bloecke == 0) {
            EXPECT_EQ(fenster->ProgressBar1->value(), s.prozent);
        }
        // The start has its server before the next one is set.
        if (start) {
            ASSERT_TRUE(warteBis([&] { return server.back()->Versuche() == 1; }));
        }
        if (s.bloecke > 0) {
            server.back()->Nimm(s.bloecke, 0);
            EXPECT_TRUE(warteBis([&] {
                return spieler->Position() == s.positionMs && fenster->ProgressBar1->value() == s.prozent;
            })) << spieler->Position().value_or(-1) << " " << fenster->ProgressBar1->value();
        }
    }

    // A video's picture goes back to the start too.
    if (!SchreibeTonfilm(ordner + "/film.avi"))
        return;  // ffmpeg is not installed
    wahl.Setze(testhilfe::Klangserver(testhilfe::Klangserver::Art::Laeuft).Fabrik());
    fenster->FuelleDateiliste(ordner, "*.*");
    waehleNur("film.avi");
    ASSERT_TRUE(warteBis([&] { return spieler->Laenge().value_or(0) > 0; }));
    knopf("Abspielen")->click();
    ASSERT_TRUE(warteBis([&] { return spieler->Position().value_or(0) > 300; }));
    knopf("Stopp")->click();
    EXPECT_EQ(spieler->Position(), 0);
    EXPECT_EQ(fenster->ProgressBar1->value(), 0);
}

// A rendered MIDI song takes up to a few hundred megabytes: the preview keeps the one it plays only.
TEST_F(FrmBildviewerTest, NurDasGewaehlteMidiBleibtGerendert)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    testhilfe::SchreibeBytes(ordner + "/a.mid", testhilfe::MidiNote(1));
    testhilfe::SchreibeBytes(ordner + "/b.mid", testhilfe::MidiNote(2));
    testhilfe::SchreibeStilleWav(ordner + "/stille.wav");
    fenster->FuelleDateiliste(ordner, "*.*");
    const std::string temp = album::kern().Programmpfad + "Temp/";
    const auto renders = [&] {
        std::vector<std::string> namen;
        std::error_code fehler;
        for (fs::directory_iterator it(temp, fehler), ende; !fehler && it != ende; it.increment(fehler))
            if (it->path().filename().string().rfind("brismidi-", 0) == 0)
                namen.push_back(it->path().string());
        return namen;
    };
    std::vector<std::string> vorher;
    for (const char* name : {"a.mid", "b.mid", "a.mid"}) {
        SCOPED_TRACE(name);
        waehleNur(name);
        ASSERT_TRUE(warteBis([&] { return fenster->Vorschau().Spieler()->Laenge().value_or(0) > 0; }));
        const std::vector<std::string> jetzt = renders();
        ASSERT_EQ(jetzt.size(), 1u);
        EXPECT_NE(jetzt, vorher);
        vorher = jetzt;
    }
    waehleNur("stille.wav");
    urteileAb();
    EXPECT_TRUE(renders().empty());
}

// ▶ pressed while a MIDI file is still being rendered plays it once it is ready, unless Stop or
// Pause was pressed or another file chosen meanwhile.
TEST_F(FrmBildviewerTest, PlayWaehrendDesRendernsSpieltDasLiedWennEsFertigIst)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    enum Knopf { Abspielen, Pause, Stopp };
    struct Fall {
        const char* name;
        std::vector<Knopf> knoepfe;  // pressed while it renders
        bool andereWahl;             // a picture chosen after them
        int verbindungen;            // the sound plays
    };
    const std::vector<Fall> faelle{{"▶", {Abspielen}, false, 1},
                                   {"▶ Stopp", {Abspielen, Stopp}, false, 0},
                                   {"▶ Pause", {Abspielen, Pause}, false, 0},
                                   {"▶ andere Wahl", {Abspielen}, true, 0},
                                   {"Stopp ▶", {Stopp, Abspielen}, false, 1}};
    for (size_t i = 0; i < faelle.size(); ++i)
        testhilfe::SchreibeBytes(ordner + "/lied" + std::to_string(i) + ".mid", testhilfe::MidiNote(2));
    fenster->FuelleDateiliste(ordner, "*.*");
    const std::string temp = album::kern().Programmpfad + "Temp/";
    for (size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.name);
        const std::string lied = "lied" + std::to_string(i) + ".mid";
        const int vorher = server.Verbindungen();
        waehleNur(lied);
        IMedienspieler* spieler = fenster->Vorschau().Spieler();
        ASSERT_NE(spieler, nullptr);
        ASSERT_TRUE(spieler->Vorbereitung()) << "rendering";
        const auto knoepfe = MedienStreifen(*spieler)->findChildren<QToolButton*>();
        ASSERT_EQ(knoepfe.size(), 3);
        for (const Knopf k : f.knoepfe)
            knoepfe[k]->click();
        if (f.andereWahl)
            waehleNur("a.jpg");
        // Rendered: its wave file stands in the working folder and the preview took it.
        const std::string wav = platform::Zwischenwav(ordner + "/" + lied, temp, "midi");
        ASSERT_TRUE(warteBis([&] { return fs::exists(wav) && !spieler->Vorbereitung(); }));
        warteBis([&] { return server.Verbindungen() == vorher + f.verbindungen; });
        QCoreApplication::processEvents();
        EXPECT_EQ(server.Verbindungen(), vorher + f.verbindungen);
        waehleNur("a.jpg");
    }
}

// Chosen again while it is still being rendered, the same MIDI file (same path, size and time)
// takes the render under way; one written anew meanwhile is rendered anew. Either plays once.
TEST_F(FrmBildviewerTest, DieselbeMidiDateiWirdNurEinmalGerendert)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    // A note held for minutes at a slow tempo: its rendering takes a while.
    const auto lang = testhilfe::MidiNote(34, 0x400000);
    fenster->FuelleDateiliste(ordner, "*.*");
    for (const bool neuGeschrieben : {false, true}) {
        SCOPED_TRACE(neuGeschrieben ? "neu geschrieben" : "unveraendert");
        const std::string lied = neuGeschrieben ? "neu.mid" : "lang.mid";
        testhilfe::SchreibeBytes(ordner + "/" + lied, lang);
        fenster->FuelleDateiliste(ordner, "*.*");
        const int vorher = server.Verbindungen();
        waehleNur(lied);
        IMedienspieler* spieler = fenster->Vorschau().Spieler();
        ASSERT_TRUE(warteBis([&] { return spieler->Vorbereitung().value_or(0) >= 10; }));
        const int anteil = *spieler->Vorbereitung();
        waehleNur("a.jpg");
        if (neuGeschrieben)
            testhilfe::SchreibeBytes(ordner + "/" + lied, testhilfe::MidiNote(33, 0x400000));
        waehleNur(lied);
        ASSERT_TRUE(spieler->Vorbereitung());
        if (neuGeschrieben) {
            EXPECT_LT(*spieler->Vorbereitung(), anteil);
        } else {
            EXPECT_GE(*spieler->Vorbereitung(), anteil);
        }
        MedienStreifen(*spieler)->findChildren<QToolButton*>().at(0)->click();
        EXPECT_TRUE(warteBis([&] { return server.Verbindungen() == vorher + 1; }));
        waehleNur("a.jpg");
    }
}

// The status line tells of the chosen file only: after a sound played to its end, a file that
// cannot be played (33 channels, 10 MHz, no rate, a damaged MIDI song, one gone from disk) puts it
// at rest beside the message why, and a sound whose length is unknown shows where it is.
TEST_F(FrmBildviewerTest, DieZeitanzeigeZeigtNieDieDesKlangsDavor)
{
    platform::WaehleMedienbackend();
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    testhilfe::SchreibeStilleWav(ordner + "/stille.wav");
    testhilfe::SchreibeStilleWav(ordner + "/weg.wav");
    testhilfe::SchreibeBytes(ordner + "/kanaele.wav", testhilfe::WavBytes(8000, 33, 16, 800));
    testhilfe::SchreibeBytes(ordner + "/zehn.wav", testhilfe::WavBytes(10'000'000, 1, 16, 1000));
    testhilfe::SchreibeBytes(ordner + "/ohne.wav", testhilfe::WavBytes(0, 1, 16, 1000));
    auto stumm = testhilfe::MidiNote(2);
    stumm[testhilfe::kMidiAnschlag] = 0;
    testhilfe::SchreibeBytes(ordner + "/stumm.mid", stumm);
    // An Ogg file cut short does not tell its length (ten seconds of a 400 Hz square wave).
    auto ton = testhilfe::WavBytes(8000, 1, 16, 8000 * 10);
    for (size_t i = 44; i + 1 < ton.size(); i += 2)
        ton[i + 1] = (i / 2) % 20 < 10 ? 0x20 : 0xE0;
    testhilfe::SchreibeBytes(mOrdner + "ganz.wav", ton);
    ASSERT_EQ(platform::WavAlsOgg(mOrdner + "ganz.wav", mOrdner + "ganz.ogg"), std::nullopt);
    auto ogg = testhilfe::LiesBytes(mOrdner + "ganz.ogg");
    ogg.resize(ogg.size() * 2 / 3);
    testhilfe::SchreibeBytes(ordner + "/kurz.ogg", ogg);
    fenster->FuelleDateiliste(ordner, "*.*");
    const auto meldung = [&] { return !hinweis().empty(); };
    struct Fall {
        std::string datei;
        const char* status;
        bool gemeldet;
    };
    for (const Fall& f : {Fall{"kanaele.wav", "OK", true}, Fall{"zehn.wav", "OK", true}, Fall{"ohne.wav", "OK", true},
                          Fall{"stumm.mid", "OK", true}, Fall{"weg.wav", "OK", true}, Fall{"kurz.ogg", " 00:00", false}}) {
        SCOPED_TRACE(f.datei);
        waehleNur("stille.wav");
        IMedienspieler* spieler = fenster->Vorschau().Spieler();
        ASSERT_NE(spieler, nullptr);
        MedienStreifen(*spieler)->findChildren<QToolButton*>().at(0)->click();
        ASSERT_TRUE(warteBis([&] { return fenster->ProgressBar1->value() == 100; }));
        EXPECT_EQ(fenster->lblStatus->text(), QStringLiteral(" 00:02 von 00:02"));
        if (f.datei == "weg.wav")
            fs::remove(ordner + "/weg.wav");  // still listed: the folder's watch has not told yet
        waehleNur(f.datei);
        if (f.gemeldet) {
            ASSERT_TRUE(warteBis(meldung));
        } else {
            urteileAb();
            ASSERT_TRUE(spieler->Position());
            EXPECT_FALSE(meldung());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(fenster->lblStatus->text().toStdString(), f.status);
        EXPECT_EQ(fenster->ProgressBar1->value(), 0);
    }
}

// A chosen file that cannot be opened ends what the file before was doing: a MIDI song still
// being rendered stops, is never written and never plays, though ▶ was pressed for it.
TEST_F(FrmBildviewerTest, EineUnlesbareWahlBeendetDasLiedDavor)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    testhilfe::SchreibeBytes(ordner + "/lang.mid", testhilfe::MidiNote(34, 0x400000));  // renders for a while
    testhilfe::SchreibeStilleWav(ordner + "/weg.wav");
    fenster->FuelleDateiliste(ordner, "*.*");
    waehleNur("lang.mid");
    IMedienspieler* spieler = fenster->Vorschau().Spieler();
    ASSERT_TRUE(warteBis([&] { return spieler->Vorbereitung().value_or(0) >= 1; }));
    MedienStreifen(*spieler)->findChildren<QToolButton*>().at(0)->click();
    fs::remove(ordner + "/weg.wav");
    waehleNur("weg.wav");
    EXPECT_TRUE(testhilfe::WarteBis(platform::PoolUntaetig));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(platform::Zwischenwav(ordner + "/lang.mid", album::kern().Programmpfad + "Temp/", "midi")));
    EXPECT_EQ(server.Verbindungen(), 0);
}

// A rendered MIDI song is handed over once to the song chosen: chosen again after another choice,
// it plays at once from its wave file; chosen again while the finished render's result is still on
// its way to the window, it takes that render instead of starting anew.
TEST_F(FrmBildviewerTest, EinFertigGerendertesLiedWirdUebergeben)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    testhilfe::SchreibeBytes(ordner + "/lied.mid", testhilfe::MidiNote(2));
    fenster->FuelleDateiliste(ordner, "*.*");
    const std::string wav = platform::Zwischenwav(ordner + "/lied.mid", album::kern().Programmpfad + "Temp/", "midi");
    waehleNur("lied.mid");
    IMedienspieler* spieler = fenster->Vorschau().Spieler();
    ASSERT_TRUE(warteBis([&] { return spieler->Laenge().value_or(0) > 0; }));
    waehleNur("a.jpg");
    waehleNur("lied.mid");
    EXPECT_TRUE(warteBis([&] { return spieler->Laenge().value_or(0) > 0; })) << "waits for a render handed over before";

    waehleNur("a.jpg");
    fs::remove(wav);
    waehleNur("lied.mid");
    // The window's events wait meanwhile: the render's result stays on its way.
    for (QDeadlineTimer frist(testhilfe::kWartefrist); !fs::exists(wav) && !frist.hasExpired();)
        QThread::msleep(10);
    ASSERT_TRUE(fs::exists(wav));
    waehleNur("a.jpg");
    waehleNur("lied.mid");
    EXPECT_EQ(spieler->Vorbereitung(), 100) << "the render made, not a new one";
    const int vorher = server.Verbindungen();
    MedienStreifen(*spieler)->findChildren<QToolButton*>().at(0)->click();
    EXPECT_TRUE(warteBis([&] { return server.Verbindungen() == vorher + 1; }));
}

TEST_F(FrmBildviewerTest, EchterSpielerLehntUnspielbaresAbOhneAbsturz)
{
    platform::WaehleMedienbackend();
    QWidget eltern;
    std::unique_ptr<IMedienspieler> spieler = NeuerMedienspieler(&eltern);
    std::vector<std::string> meldungen;
    spieler->Fehler = ohneAusgangsnotiz(meldungen);
    for (const std::string& datei : {ordner + "/lied.mid", ordner + "/Track03.cda", ordner + "/fehlt.wav"}) {
        spieler->Oeffne(datei);
        spieler->Spiele(1'000);
        EXPECT_FALSE(spieler->Position()) << datei;
    }
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[0], "Die Mediendatei kann nicht gelesen werden: lied.mid");
    EXPECT_EQ(meldungen[1], "Die Mediendatei kann nicht gelesen werden: Track03.cda");
    EXPECT_EQ(meldungen[2], "Die Mediendatei kann nicht gelesen werden: fehlt.wav");
    ASSERT_NE(MedienStreifen(*spieler), nullptr);
    EXPECT_FALSE(MedienStreifen(*spieler)->isVisibleTo(&eltern));

    // A file the backend cannot decode reports so once it has tried.
    std::ofstream(ordner + "/kaputt.wav") << "no sound in here";
    spieler->Oeffne(ordner + "/kaputt.wav");
    spieler->Spiele(0);
    (void)warteBis([&] { return meldungen.size() != 3u; });
    ASSERT_EQ(meldungen.size(), 4u);
    EXPECT_EQ(meldungen[3].rfind("Die Mediendatei kann nicht abgespielt werden", 0), 0u) << meldungen[3];
    EXPECT_FALSE(spieler->Position());
    spieler->Stoppe();
    spieler->Schliesse();
}

TEST_F(FrmBildviewerTest, EchterSpielerSpieltMidiUndCdSpuren)
{
    platform::WaehleMedienbackend();
    QWidget eltern;
    std::unique_ptr<IMedienspieler> spieler = NeuerMedienspieler(&eltern);
    std::vector<std::string> meldungen;
    spieler->Fehler = ohneAusgangsnotiz(meldungen);
    auto stumm = testhilfe::MidiNote(2);
    stumm[testhilfe::kMidiAnschlag] = 0;
    testhilfe::SchreibeBytes(ordner + "/stumm.mid", stumm);
    testhilfe::SchreibeBytes(ordner + "/lied.mid", testhilfe::MidiNote(4));
    // A damaged one is reported; the one chosen after it plays with its length (two seconds and
    // the release up to silence).
    spieler->Oeffne(ordner + "/stumm.mid");
    (void)warteBis([&] { return !meldungen.empty(); });
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Die Mediendatei kann nicht abgespielt werden: Die MIDI-Datei ist beschädigt oder enthält "
                            "keinen Klang.");
    spieler->Oeffne(ordner + "/lied.mid");
    (void)warteBis([&] { return spieler->Laenge().value_or(0) || meldungen.size() != 1u; });
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_NEAR(static_cast<double>(spieler->Laenge().value_or(0)), 2250.0, 250.0);

    // A CD track plays from its disc, here an image, and names its track.
    const std::string cue = testhilfe::SchreibeCdAbbild(ordner + "/");
    ASSERT_TRUE(SchreibeSpurdateien(cue, ordner + "/cd/"));
    spieler->Oeffne(ordner + "/cd/Track02.cda");
    (void)warteBis([&] { return spieler->Spur() || meldungen.size() != 1u; });
    EXPECT_EQ(meldungen.size(), 1u);
    ASSERT_TRUE(spieler->Spur());
    EXPECT_EQ(spieler->Spur()->nummer, 2);
    EXPECT_NEAR(static_cast<double>(spieler->Spur()->laengeMs), 2000.0, 50.0);
    spieler->Schliesse();
}

TEST_F(FrmBildviewerTest, EchterSpielerKenntDieLaengeEinerWavDatei)
{
    platform::WaehleMedienbackend();
    QWidget eltern;
    std::unique_ptr<IMedienspieler> spieler = NeuerMedienspieler(&eltern);
    std::vector<std::string> meldungen;
    spieler->Fehler = ohneAusgangsnotiz(meldungen);
    testhilfe::SchreibeStilleWav(ordner + "/stille.wav");
    spieler->Oeffne(ordner + "/stille.wav");
    (void)warteBis([&] { return spieler->Laenge().value_or(0) || !meldungen.empty(); });
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_NEAR(static_cast<double>(spieler->Laenge().value_or(0)), 2000.0, 50.0);
    spieler->Schliesse();
}

// Every sound a page plays is a sound here too: the media filter lists it, its file information
// tells its format where a picture tells its size, and the preview plays it, through libsndfile or,
// what that does not read, decoded by Qt's media backend first (where ffmpeg can make the file).
TEST_F(FrmBildviewerTest, JederSeitenklangIstHierEinKlang)
{
    platform::WaehleMedienbackend();
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    testhilfe::SchreibeStilleWav(ordner + "/stille.wav");
    ASSERT_EQ(platform::WavAlsOgg(ordner + "/stille.wav", ordner + "/lied.ogg"), std::nullopt);
    struct Fall {
        std::string name;
        const char* format;  // what the file information names, "" for nothing
        int64_t laengeMs;
    };
    std::vector<Fall> faelle{{"lied.ogg", "Format: Ogg Vorbis, 8000 Hz, Mono", 2000}};
    for (const Fall& f : {Fall{"ton.flac", "Format: FLAC, ", 1000}, Fall{"ton.aiff", "Format: AIFF, ", 1000},
                          Fall{"ton.m4a", "", 1000}, Fall{"ton.wma", "", 1000}})
        if (testhilfe::SchreibeTon(ordner + "/" + f.name))
            faelle.push_back(f);
    fenster->cmbPattern->setCurrentIndex(fenster->cmbPattern->findText(QStringLiteral("Alle unterstützten Mediadateien")));
    fenster->cmbPattern_Click();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(item(f.name), 0);
        fenster->ListView1_ItemClick(item(f.name));
        urteileAb();
        const std::string info = fenster->TxtFileinfo->toPlainText().toStdString();
        EXPECT_EQ(info.find("Bildgröße"), std::string::npos) << info;
        if (*f.format) {
            EXPECT_NE(info.find(f.format), std::string::npos) << info;
        }
        const int vorher = server.Verbindungen();
        waehleNur(f.name);
        IMedienspieler* spieler = fenster->Vorschau().Spieler();
        ASSERT_NE(spieler, nullptr);
        ASSERT_TRUE(warteBis([&] { return spieler->Laenge().value_or(0) > 0; }));
        EXPECT_NEAR(static_cast<double>(*spieler->Laenge()), static_cast<double>(f.laengeMs), 100.0);
        MedienStreifen(*spieler)->findChildren<QToolButton*>().at(0)->click();
        EXPECT_TRUE(warteBis([&] { return server.Verbindungen() == vorher + 1; }));
        waehleNur("");
    }
}

TEST_F(FrmBildviewerTest, VorlagenmodusSperrtAuswahlbefehle)
{
    fenster->SetzeModus(album::Explorermodus::Albumvorlagen);
    fenster->Form_Activate();
    fenster->Form_Resize();
    EXPECT_EQ(fenster->Geometrie().zellenBreite, 280);
    klick(1, kLinks, 0);
    EXPECT_FALSE(fenster->Menue().Aktion("mnuKopieren")->isEnabled());
    EXPECT_FALSE(fenster->Knopf(6)->isEnabled());
    fenster->Form_Resize();
    int eintraege = 0;
    for (int i = 0; i < fenster->cmbPattern->count(); ++i)
        eintraege += fenster->cmbPattern->itemText(i) == QStringLiteral("Albumvorlagen");
    EXPECT_EQ(eintraege, 1);  // added once, however often the layout runs
}

TEST_F(FrmBildviewerTest, FehlenderStartordnerMeldetUndNimmtDenLetzten)
{
    fenster->Daten().ExplorerOptionen.Ordner = ordner + "/Sub";
    album::kern().ProgrammOptionen.Startdatei = mOrdner + "fehlt";
    fenster->Form_Activate();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Ungültiger Startparameter:\r" + mOrdner + "fehlt\rDas vorgewählte Verzeichnis ist nicht mehr vorhanden!");
    EXPECT_EQ(fenster->Dir1Path(), ordner + "/Sub");
}

TEST_F(FrmBildviewerTest, StartdateiWirdAusgewaehlt)
{
    album::kern().ProgrammOptionen.Startdatei = ordner + "/c.jpg";
    fenster->Form_Activate();
    EXPECT_EQ(fenster->Dir1Path(), ordner);
    EXPECT_EQ(fenster->AusgewaehlteNamen(), (std::vector<std::string>{"c.jpg"}));
}

TEST_F(FrmBildviewerTest, BildauswahlGibtDieGewaehltenBilderZurueck)
{
    album::kern().ProgrammOptionen.Startdatei = ordner + "/b.jpg";
    QTimer::singleShot(0, [this] {
        auto& auswahl = FrmBildviewer::Instanz();
        auswahl.SetzeItemSelected(item("c.jpg"), true);
        auswahl.showAuswahl();
        auswahl.cmdOeffnen_Click();
    });
    EXPECT_EQ(FrmBildviewer::Bildauswahl(album::Explorermodus::Normal).dateien,
              (std::vector<std::string>{ordner + "/b.jpg", ordner + "/c.jpg"}));
    EXPECT_FALSE(FrmBildviewer::Instanz().isVisible());
    QTimer::singleShot(0, [] { FrmBildviewer::Instanz().close(); });
    EXPECT_TRUE(FrmBildviewer::Bildauswahl(album::Explorermodus::Normal).Leer());  // the close box hands back nothing
    FrmBildviewer::Entlade();
}

// The chooser minimised and brought back, as a window manager does it, goes on choosing: only the
// answer given afterwards ends it, and it leaves no window modal behind.
TEST_F(FrmBildviewerTest, MinimierenUndWiederherstellenBeendetDieAuswahlNicht)
{
    struct Fall {
        const char* name;
        std::function<void(FrmBildviewer&)> antworte;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"Öffnen",
         [](FrmBildviewer& w) {
             for (int32_t n = 1; n <= w.ItemAnzahl(); ++n)
                 w.SetzeItemSelected(n, w.ItemText(n) == "c.jpg");
             w.showAuswahl();
             w.cmdOeffnen->click();
         },
         {ordner + "/c.jpg"}},
        {"Abbrechen", [](FrmBildviewer& w) { w.cmdAbbrechen->click(); }, {}},
        {"Schließfeld", [](FrmBildviewer& w) { w.close(); }, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        album::kern().ProgrammOptionen.Startdatei = ordner;
        const auto lauf = testhilfe::MinimiereUndAntworte(
            [] { return FrmBildviewer::Geladen() ? &FrmBildviewer::Instanz() : nullptr; },
            [&fall](QWidget& w) { fall.antworte(dynamic_cast<FrmBildviewer&>(w)); });
        const album::Bildwahl wahl = FrmBildviewer::Bildauswahl(album::Explorermodus::Normal);
        EXPECT_EQ(lauf->schritte, 3);  // back only once answered
        EXPECT_TRUE(lauf->modalWiederhergestellt);
        EXPECT_EQ(wahl.dateien, fall.erwartet);
        EXPECT_FALSE(FrmBildviewer::Instanz().isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    FrmBildviewer::Entlade();
}

// Names the box cannot carry: one holding ";", one that is no UTF-8, one with a leading blank.
// Clicked in the chooser and handed back by "Öffnen", each comes back as the folder holds it, and
// the print command gets the same files.
TEST_F(FrmBildviewerTest, AuswaehlerGibtDieGewaehltenDateienUnterIhremEchtenNamenZurueck)
{
    const std::vector<std::string> namen{"a;b.jpg", "J\xfcrgen.jpg", " vorn.jpg"};
    for (const std::string& name : namen)
        fs::copy_file(ordner + "/a.jpg", ordner + "/" + name);
    album::kern().ProgrammOptionen.Startdatei = ordner;
    std::vector<std::vector<std::string>> faelle;
    for (const std::string& name : namen)
        faelle.push_back({name});
    faelle.push_back(namen);
    faelle.push_back({"c.jpg", namen[1]});
    for (const auto& gewaehlt : faelle) {
        SCOPED_TRACE(gewaehlt.front());
        // The clicks come once the chooser shows all its thumbnails.
        const auto auswahl = [] { return &FrmBildviewer::Instanz(); };
        testhilfe::Sobald(
            [&] { return auswahl()->isVisible() && auswahl()->ThumbnailsGemalt(); },
            [&] {
                for (size_t i = 0; i < gewaehlt.size(); ++i)
                    klickAuf(*auswahl(), gewaehlt[i], i == 0 ? 0 : kStrg);
                auswahl()->cmdOeffnen->click();
                if (auswahl()->isVisible())
                    auswahl()->cmdAbbrechen->click();  // a name not found keeps the chooser open
            },
            [&] {
                // Fails the test without leaving the chooser open, which would hold the whole run.
                ADD_FAILURE() << "the chooser's thumbnails were never all painted";
                auswahl()->cmdAbbrechen->click();
            });
        std::vector<std::string> zurueck = FrmBildviewer::Bildauswahl(album::Explorermodus::Normal).dateien;
        std::vector<std::string> erwartet;
        for (const std::string& name : gewaehlt)
            erwartet.push_back(ordner + "/" + name);
        std::sort(zurueck.begin(), zurueck.end());
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(zurueck, erwartet);
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
    }
    FrmBildviewer::Entlade();

    fenster->Dir1_Change();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    for (size_t i = 0; i < namen.size(); ++i)
        klickAuf(*fenster, namen[i], i == 0 ? 0 : kStrg);
    fenster->Menue().Aktion("mnuDrucken")->trigger();
    std::vector<std::string> gedruckt;
    for (int32_t n = 1; n <= fenster->ItemAnzahl(); ++n)
        if (fenster->ItemSelected(n))
            gedruckt.push_back(" " + ordner + "/" + fenster->ItemText(n));
    ASSERT_EQ(gedruckt.size(), namen.size());
    EXPECT_EQ(werkzeuge->aufrufe, std::vector<std::string>{"Drucken" + gedruckt[0] + gedruckt[1] + gedruckt[2]});
}

}  // namespace

namespace {

// A click on a sound never waits for its judgement, which a crafted file holds up to its bound (one
// whose decoder never returns): the file's name and size show at once, its sound lines once the
// judgement is in, and such a file tells none; ▶ on it says it does not play.
TEST_F(FrmBildviewerTest, DieDateiinfoWartetNichtAufDenKlang)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    fenster->MedienspielerFabrik = [&] { return NeuerMedienspieler(fenster.get(), server.Fabrik()); };
    testhilfe::SchreibeStilleWav(ordner + "/neu.wav");
    testhilfe::SchreibeBytes(ordner + "/haengt.wav", testhilfe::HaengendeWav());
    fenster->FuelleDateiliste(ordner, "*.*");
    for (const auto& [name, format] : {std::pair{"neu.wav", "Format: WAV, 8000 Hz, 16 Bit, Mono"}, std::pair{"haengt.wav", ""}}) {
        SCOPED_TRACE(name);
        fenster->ListView1_ItemClick(item(name));
        const std::string sofort = fenster->TxtFileinfo->toPlainText().toStdString();
        EXPECT_NE(sofort.find(name), std::string::npos) << sofort;
        EXPECT_EQ(sofort.find("Format:"), std::string::npos) << sofort;
        urteileAb();
        const std::string danach = fenster->TxtFileinfo->toPlainText().toStdString();
        EXPECT_EQ(danach.find("Format:") != std::string::npos, *format != '\0') << danach;
        EXPECT_NE(danach.find(format), std::string::npos) << danach;
    }
    waehleNur("haengt.wav");
    MedienStreifen(*fenster->Vorschau().Spieler())->findChildren<QToolButton*>().at(0)->click();
    urteileAb();
    const QLabel* meldung = fenster->findChild<QLabel*>(QStringLiteral("lblMeldung"));
    ASSERT_NE(meldung, nullptr);
    EXPECT_EQ(meldung->text().toStdString(),
              "Die Mediendatei kann nicht abgespielt werden: Die Datei enthält keinen Klang, den das Programm liest.");
    EXPECT_EQ(server.Versuche(), 0);
}

// A JPEG's size comes from its header, which someone else's file may put behind any number of
// markers: read beside the window, so a click shows the file at once and its size once the header
// is in; the file changed since is read anew.
TEST_F(FrmBildviewerTest, DieDateiinfoLiestDenJpegKopfNebenher)
{
    const auto info = [this] { return fenster->TxtFileinfo->toPlainText().toStdString(); };
    fs::copy_file(ordner + "/a.jpg", ordner + "/neu.jpg");  // no thumbnail of it yet
    fenster->FuelleDateiliste(ordner, "*.*");
    fenster->ListView1_ItemClick(item("neu.jpg"));
    EXPECT_NE(info().find("Name: neu.jpg"), std::string::npos) << info();
    EXPECT_EQ(info().find(" 400  x  300 Pixel"), std::string::npos) << info();
    // The header is read and its size not yet taken on the window's thread (the wait here takes no
    // posted call on purpose): the read is a job still open, and once none is, the size shows.
    const QDeadlineTimer frist(testhilfe::kWartefrist);
    while (!platform::PoolUntaetig() && !frist.hasExpired())
        std::this_thread::yield();
    EXPECT_GT(platform::OffeneAuftraege(), 0);
    ASSERT_TRUE(testhilfe::WarteBis([] { return platform::OffeneAuftraege() == 0; }));
    EXPECT_NE(info().find(" 400  x  300 Pixel"), std::string::npos) << info();
    const auto klein = Bild(64, 48, [](int32_t, int32_t) { return Farbe{1, 2, 3}; });
    ASSERT_TRUE(imaging::SaveJPG(*klein, ordner + "/neu.jpg", 90));
    fenster->ListView1_ItemClick(item("neu.jpg"));
    urteileAb();
    EXPECT_NE(info().find(" 64  x  48 Pixel"), std::string::npos) << info();
}

// A click on a sound file shows its length and format where a picture shows its size; a video the
// program cannot read shows neither.
TEST_F(FrmBildviewerTest, DateiinfoEinerTondatei)
{
    const auto wav = platform::WavKopf(4 * 22050 * 3, 22050, 2);  // three seconds of 16-bit stereo silence
    std::vector<uint8_t> bytes(wav.begin(), wav.end());
    bytes.resize(bytes.size() + 4 * 22050 * 3, 0);
    testhilfe::SchreibeBytes(ordner + "/lied.wav", bytes);
    testhilfe::SchreibeBytes(ordner + "/lied.mid", testhilfe::MidiNote(2));
    std::ofstream(ordner + "/film.avi") << "RIFF";
    fenster->FuelleDateiliste(ordner, "*.*");
    const auto info = [this](const char* name) {
        fenster->ListView1_ItemClick(item(name));
        urteileAb();
        return fenster->TxtFileinfo->toPlainText().toStdString();
    };
    for (const bool englisch : {false, true}) {
        album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
        const std::string lied = info("lied.wav");
        const char* bildgroesse = englisch ? "Picture size" : "Bildgröße";
        EXPECT_EQ(lied.find(bildgroesse), std::string::npos) << lied;
        EXPECT_NE(lied.find(englisch ? "Length: 00:03" : "Länge: 00:03"), std::string::npos) << lied;
        EXPECT_NE(lied.find("Format: WAV, 22050 Hz, 16 Bit, Stereo"), std::string::npos) << lied;
        const std::string midi = info("lied.mid");
        EXPECT_NE(midi.find(englisch ? "Format: MIDI, type 0, 1 track" : "Format: MIDI, Typ 0, 1 Spur"),
                  std::string::npos)
            << midi;
        const std::string film = info("film.avi");
        EXPECT_EQ(film.find(bildgroesse), std::string::npos) << film;
        EXPECT_EQ(film.find("Format"), std::string::npos) << film;
    }
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    EXPECT_NE(info("a.jpg").find("Bildgröße:  400  x  300 Pixel"), std::string::npos);
}

}  // namespace

namespace {

// What another program (or a tool) writes into the shown folder, or removes from it, shows without
// a refresh; the selection stays.
TEST_F(FrmBildviewerTest, OrdnerwachtZeigtNeueUndVerschwundeneDateien)
{
    fenster->show();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    fenster->SetzeItemSelected(item("b.jpg"), true);
    const auto b = Bild(64, 48, [](int32_t x, int32_t) { return Farbe{static_cast<uint8_t>(x), 0, 0}; });
    ASSERT_TRUE(imaging::SaveJPG(*b, ordner + "/neu.jpg", 90));
    ASSERT_TRUE(warteBis([&] { return item("neu.jpg") != 0; }));
    fs::remove(ordner + "/c.jpg");
    ASSERT_TRUE(warteBis([&] { return item("c.jpg") == 0; }));
    EXPECT_EQ(fenster->AusgewaehlteNamen(), std::vector<std::string>{"b.jpg"});
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_NE(item("a.jpg"), 0);
}

// A photo rewritten within the same tick of the file system's clock, and one first caught
// half-written and then completed within it, show what they hold now: the folder watcher's refresh
// makes their thumbnails again, though the file times alone did not change.
TEST_F(FrmBildviewerTest, InDerselbenSekundeNeuGeschriebenesZeigtSeinNeuesThumbnail)
{
    fenster->show();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    const auto mitteVon = [this](const std::string& name) {
        const int32_t n = item(name) - 1;
        const auto& r = fenster->RasterDaten();
        const auto& z = fenster->Geometrie();
        return fenster->Flaeche().pixelColor((n % r.bilderProZeile) * z.zellenBreite + 70,
                                             (n / r.bilderProZeile) * z.zellenHoehe + 60);
    };
    const auto gruen = [](QColor c) { return c.green() > 150 && c.red() < 100 && c.blue() < 100; };
    ASSERT_FALSE(gruen(mitteVon("a.jpg")));
    struct stat vorher {};
    ASSERT_EQ(::stat((ordner + "/a.jpg").c_str(), &vorher), 0);
    const auto neu = Bild(400, 300, [](int32_t, int32_t) { return Farbe{0, 200, 0}; });
    ASSERT_TRUE(imaging::SaveJPG(*neu, ordner + "/a.jpg", 90));
    const timespec gleich[2] = {vorher.st_atim, vorher.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, (ordner + "/a.jpg").c_str(), gleich, 0), 0);
    EXPECT_TRUE(warteBis([&] { return gruen(mitteVon("a.jpg")); }));

    // Half a photo first: the error picture; the rest of it within the same tick: the photo.
    ASSERT_TRUE(imaging::SaveJPG(*neu, mOrdner + "ganz.jpg", 90));
    const auto ganz = testhilfe::LiesBytes(mOrdner + "ganz.jpg");
    testhilfe::SchreibeBytes(ordner + "/halb.jpg", {ganz.begin(), ganz.begin() + static_cast<long>(ganz.size() / 2)});
    ASSERT_TRUE(warteBis([&] { return item("halb.jpg") != 0; }));
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    const std::string halbesThumb = fenster->ThumbOrdner() + "/halb&jpg.jpg";
    ASSERT_TRUE(warteBis([&] { return ThumbAktuell(halbesThumb, ordner + "/halb.jpg", kThumbKlein); }));
    ASSERT_FALSE(gruen(mitteVon("halb.jpg")));
    ASSERT_EQ(::stat((ordner + "/halb.jpg").c_str(), &vorher), 0);
    testhilfe::SchreibeBytes(ordner + "/halb.jpg", ganz);
    const timespec halbeZeit[2] = {vorher.st_atim, vorher.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, (ordner + "/halb.jpg").c_str(), halbeZeit, 0), 0);
    EXPECT_TRUE(warteBis([&] { return gruen(mitteVon("halb.jpg")); }));
}

// An icon put into the shown folder shows as its picture, not as the error picture.
TEST_F(FrmBildviewerTest, EinIconZeigtSeinBild)
{
    fenster->show();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(qRgba(0, 200, 0, 255));
    ASSERT_TRUE(icon.save(QString::fromStdString(ordner + "/symbol.ico"), "ico"));
    fenster->cmbPattern->setCurrentIndex(fenster->cmbPattern->findText(QStringLiteral("*.*")));
    fenster->cmbPattern_Click();
    ASSERT_TRUE(warteBis([&] { return item("symbol.ico") != 0; }));
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    const int32_t n = item("symbol.ico") - 1;
    const auto& r = fenster->RasterDaten();
    const auto& z = fenster->Geometrie();
    const auto mitte = [&] {
        return fenster->Flaeche().pixelColor((n % r.bilderProZeile) * z.zellenBreite + 70,
                                             (n / r.bilderProZeile) * z.zellenHoehe + 60);
    };
    EXPECT_TRUE(warteBis([&] { return mitte().green() > 150 && mitte().red() < 100 && mitte().blue() < 100; }))
        << mitte().name().toStdString();
}

// The details view shows each picture's width, height and megapixels as its thumbnail noted them
// (none for a file no loader reads), and the whole date under its caption.
TEST_F(FrmBildviewerTest, DetailsZeigenBildmasseUndGanzesDatum)
{
    fenster->show();
    fenster->tbToolBar_ButtonMenuClick("Details");
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    for (const char* name : {"a.jpg", "d.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fenster->SpaltenText(item(name), 5), "400");
        EXPECT_EQ(fenster->SpaltenText(item(name), 6), "300");
        EXPECT_EQ(fenster->SpaltenText(item(name), 7), "0,1 MP");
    }
    EXPECT_EQ(fenster->SpaltenText(item("kaputt.jpg"), 5), "");
    const QFontMetrics schrift = fenster->ListView1->fontMetrics();
    const QString datum = QString::fromStdString(fenster->SpaltenText(1, 3));
    ASSERT_FALSE(datum.isEmpty());
    EXPECT_GT(fenster->ListView1->columnWidth(3), schrift.horizontalAdvance(datum));
}

// The file type list opens wide enough for the named formats, not as wide as its one entry that
// lists every picture ending.
TEST_F(FrmBildviewerTest, DateitypListeOeffnetNichtSoBreitWieIhrLaengsterEintrag)
{
    fenster->show();
    QComboBox* box = fenster->cmbPattern;
    const QFontMetrics schrift = box->view()->fontMetrics();
    int laengster = 0, benannt = 0;
    for (int i = 0; i < box->count(); ++i) {
        const int breite = schrift.horizontalAdvance(box->itemText(i));
        laengster = std::max(laengster, breite);
        if (box->itemText(i).contains(QStringLiteral("Joint Photographic Experts Group")))
            benannt = breite;
    }
    ASSERT_GT(benannt, 0);
    box->showPopup();
    QWidget* liste = box->view()->window();
    ASSERT_TRUE(liste->isVisible());
    EXPECT_LT(liste->width(), std::min(laengster, 2 * benannt));
    EXPECT_GT(box->view()->viewport()->width(), benannt);
    box->hidePopup();
}

// A click on a column header sorts the list, and the list stays so sorted when the watched folder
// is listed anew; names sort as the language orders words, case ignored.
TEST_F(FrmBildviewerTest, SpaltensortierungBleibtNachDerOrdnerwacht)
{
    fenster->show();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    const auto zeit = [this](const char* name, int sekunden) {
        fs::last_write_time(ordner + "/" + name, fs::file_time_type::clock::now() - std::chrono::hours(1)
                                                      + std::chrono::seconds(sekunden));
    };
    zeit("b.jpg", 1), zeit("c.jpg", 2), zeit("a.jpg", 3), zeit("d.bmp", 4), zeit("kaputt.jpg", 5);
    fenster->tbToolBar_ButtonMenuClick("Details");
    const auto folge = [this] {
        std::vector<std::string> namen;
        for (int32_t i = 1; i <= fenster->ItemAnzahl(); ++i)
            namen.push_back(fenster->ItemText(i));
        return namen;
    };
    auto* kopf = fenster->ListView1->header();
    fenster->Dir1_Change();  // the times as set now
    emit kopf->sectionClicked(3);  // "Geändert am", rising
    EXPECT_EQ(folge(), (std::vector<std::string>{"b.jpg", "c.jpg", "a.jpg", "d.bmp", "kaputt.jpg"}));
    fs::copy_file(ordner + "/a.jpg", ordner + "/Birke.jpg");
    ASSERT_TRUE(warteBis([&] { return item("Birke.jpg") != 0; }));
    EXPECT_EQ(folge(), (std::vector<std::string>{"b.jpg", "c.jpg", "a.jpg", "d.bmp", "kaputt.jpg", "Birke.jpg"}));
    emit kopf->sectionClicked(0);  // the name, falling
    EXPECT_EQ(folge(), (std::vector<std::string>{"kaputt.jpg", "d.bmp", "c.jpg", "Birke.jpg", "b.jpg", "a.jpg"}));
}

// A folder deleted or moved away while shown (itself or one above it) leaves the folder list, the
// nearest folder still there is shown, and the file name box loses the name it held from it. A
// hidden window opened again after such a loss shows that folder too.
TEST_F(FrmBildviewerTest, GeloeschterOrdnerWeichtDemNaechstenVorhandenen)
{
    fenster->show();
    const auto gelistet = [this](const std::string& pfad) {
        for (int i = 0; i < fenster->Dir1->count(); ++i)
            if (fenster->Dir1->item(i)->data(Qt::UserRole).toString().toStdString() == pfad)
                return true;
        return false;
    };
    struct Fall {
        const char* name;
        std::string gezeigt;                 // the folder shown before
        std::function<void()> entferne;
    };
    const Fall faelle[] = {
        {"gelöscht", ordner + "/Sub/Tief", [this] { fs::remove_all(ordner + "/Sub/Tief"); }},
        {"darüber gelöscht", ordner + "/Sub/Tief", [this] { fs::remove_all(ordner + "/Sub"); }},
        {"darüber verschoben", ordner + "/Sub/Tief", [this] { fs::rename(ordner + "/Sub", mOrdner + "weg"); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::create_directories(fall.gezeigt);
        fs::copy_file(ordner + "/a.jpg", fall.gezeigt + "/x.jpg", fs::copy_options::overwrite_existing);
        fenster->SetzeDir1Path(fall.gezeigt);
        ASSERT_EQ(fenster->ItemAnzahl(), 1);
        fenster->SetzeItemSelected(1, true);
        fenster->showAuswahl();
        ASSERT_EQ(fenster->txtDateiname->text(), QStringLiteral("x.jpg"));
        fall.entferne();
        const std::string bleibt = fs::exists(ordner + "/Sub") ? ordner + "/Sub" : ordner;
        EXPECT_TRUE(warteBis([&] { return fenster->Dir1Path() == bleibt; })) << fenster->Dir1Path();
        EXPECT_FALSE(gelistet(fall.gezeigt));
        EXPECT_TRUE(fenster->txtDateiname->text().isEmpty());
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
        fs::remove_all(mOrdner + "weg");
    }

    fs::create_directories(ordner + "/Sub/Tief");
    fenster->SetzeDir1Path(ordner + "/Sub/Tief");
    fenster->hide();
    fenster->Form_QueryUnload();  // closed: its folder is the next start folder
    fs::remove_all(ordner + "/Sub");
    fenster->show();
    EXPECT_EQ(fenster->Dir1Path(), ordner);
    EXPECT_FALSE(gelistet(ordner + "/Sub"));
}

// The help topic quotes the window's captions and button tips as the window writes them, in each
// book's language.
TEST_F(FrmBildviewerTest, DieHilfeZitiertSeineBeschriftungen)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        FrmBildviewer f(werkzeuge);
        testhilfe::PruefeHilfezitate(buch, "Brisora Explorer.htm", f);
    }
}

}  // namespace

namespace {

// The explorer reads no picture on its window's thread. The test holds the reads of some files in
// their file search until it lets them go; a read on this thread passes at once (it would hold the
// test itself), so what comes in while they are held shows where each picture was read.
class NebenherTest : public FrmBildviewerTest {
protected:
    void SetUp() override
    {
        FrmBildviewerTest::SetUp();
        hier = mOrdner + "formate";
        fs::create_directories(hier);
        for (const auto& [name, breite, hoehe] : {std::tuple{"e.png", 40, 30}, {"f.tif", 50, 20}, {"z.bmp", 30, 40}}) {
            const auto b = Bild(breite, hoehe, [](int32_t, int32_t) { return Farbe{30, 30, 200}; });
            ASSERT_TRUE(imaging::SpeichereDIB(*b, hier + "/" + name, 0)) << name;
        }
        thumbs = ThumbOrdnerFuer(album::kern().Programmpfad, hier);
        // The program's long work, with its progress window over the explorer.
        album::haken().Nebenher = [this](std::string text, album::Arbeit arbeit, album::Danach danach) {
            ui::ArbeiteNebenher(fenster.get(), text, std::move(arbeit), std::move(danach));
        };
    }
    void TearDown() override
    {
        loslassen();
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        album::haken().Nebenher = album::Haken().Nebenher;
        FrmBildviewerTest::TearDown();
    }
    bool frisch(const std::string& name) const
    {
        return ThumbAktuell(thumbs + "/" + getSpDatei(name, 0) + ".jpg", hier + "/" + name, kThumbKlein);
    }
    // From now on the reads of `gehalten` (file names) wait in their file search until `loslassen`.
    void halte(FrmBildviewer& f, std::set<std::string> gehalten)
    {
        {
            std::lock_guard sperre(mRiegel->mutex);
            mRiegel->zu = true;
        }
        f.Leseumgebung = [riegel = mRiegel, gehalten = std::move(gehalten), hier = std::this_thread::get_id()] {
            platform::Ladeumgebung u = album::Ladeumgebung();
            u.sucheDatei = [riegel, gehalten, hier, suche = u.sucheDatei](std::string& pfad) {
                if (std::this_thread::get_id() != hier && gehalten.contains(fs::path(pfad).filename().string())) {
                    std::unique_lock sperre(riegel->mutex);
                    ++riegel->wartend;
                    // Bounded, so a window that waits for the read fails the test instead of hanging it.
                    riegel->auf.wait_for(sperre, testhilfe::kWartefrist, [&] { return !riegel->zu; });
                    --riegel->wartend;
                }
                return suche(pfad);
            };
            return u;
        };
    }
    void loslassen()
    {
        {
            std::lock_guard sperre(mRiegel->mutex);
            mRiegel->zu = false;
        }
        mRiegel->auf.notify_all();
    }
    // The folder of the three formats shown, every file listed, its thumbnails made.
    void zeigeFormate()
    {
        fenster->SetzeDir1Path(hier);
        fenster->cmbPattern->setCurrentIndex(fenster->cmbPattern->findText(QStringLiteral("*.*")));
        fenster->cmbPattern_Click();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    }
    // Opens the full view of the first file with the reads of `gehalten` held; `ansehen` runs in
    // the view's loop once it shows, and lets the reads go and closes it. Whether it showed.
    bool oeffneVollbild(std::set<std::string> gehalten, const std::function<void(frmPicView&)>& ansehen)
    {
        fenster->VollbildAnzeige = nullptr;
        fenster->SetzeItemSelected(1, true);
        bool offen = false;
        QTimer warte;
        warte.setInterval(10);
        QObject::connect(&warte, &QTimer::timeout, [&] {
            frmPicView* v = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<frmPicView*>(w); p && p->isVisible())
                    v = p;
            if (!v)
                return;
            warte.stop();
            offen = true;
            ansehen(*v);
        });
        halte(*fenster, std::move(gehalten));
        warte.start();
        fenster->tbToolBar_ButtonClick(11);
        loslassen();
        return offen;
    }
    // Turns the first two files ("ja" to the question) through the menu entry `befehl` with the
    // reads of `gehalten` held; `waehrend` runs in the window's loop once a read is held, and the
    // reads are let go after it. Whether a read was held.
    bool dreheGehalten(const char* befehl, std::set<std::string> gehalten, const std::function<void()>& waehrend)
    {
        fenster->SetzeItemSelected(1, true);
        fenster->SetzeItemSelected(2, true);
        fenster->showAuswahl();
        fenster->checkPopup();
        bool gesehen = false;
        QTimer warte;
        warte.setInterval(10);
        QObject::connect(&warte, &QTimer::timeout, [&] {
            if (!haeltEine())
                return;
            warte.stop();
            gesehen = true;
            waehrend();
            loslassen();
        });
        halte(*fenster, std::move(gehalten));
        mMeldungen->antworten = {"ja"};
        warte.start();
        fenster->Menue().Aktion(befehl)->trigger();
        EXPECT_GT(album::LaufendeArbeiten(), 0) << "the command waited for its turn";
        const bool geendet = testhilfe::WarteAufArbeiten();
        loslassen();
        EXPECT_TRUE(geendet);
        return gesehen;
    }
    // Whether a read is held now.
    bool haeltEine() const
    {
        std::lock_guard sperre(mRiegel->mutex);
        return mRiegel->wartend > 0;
    }
    std::string hier, thumbs;

private:
    struct Riegel {
        std::mutex mutex;
        std::condition_variable auf;
        bool zu = false;
        int wartend = 0;
    };
    std::shared_ptr<Riegel> mRiegel = std::make_shared<Riegel>();
};

// PNG, TIFF and BMP thumbnails are made on the workers: while the PNG and the TIFF wait for their
// reads, the BMP listed after them comes in, and the window draws, selects and describes.
TEST_F(NebenherTest, ThumbnailsJedesFormatsEntstehenAufDenArbeitern)
{
    album::kern().ProgrammOptionen.Startdatei = hier;
    const testhilfe::Fadenzahl vier(4);  // a worker for each file and the cache's read, however many cores
    FrmBildviewer f(werkzeuge);
    f.resize(820, 600);
    f.cmbPattern->setCurrentIndex(f.cmbPattern->findText(QStringLiteral("*.*")));  // TIFF files too
    halte(f, {"e.png", "f.tif"});
    f.Form_Activate();
    ASSERT_EQ(f.ItemAnzahl(), 3);
    ASSERT_TRUE(warteBis([&] { return frisch("z.bmp"); }));
    // On this thread they would have been made before it, one after the other in the list's order.
    EXPECT_FALSE(frisch("e.png"));
    EXPECT_FALSE(frisch("f.tif"));
    // The PNG's cell: the red picture only once it is in.
    const QPoint mitteErste(f.Geometrie().randLinks + kThumbKlein.breite / 2, f.Geometrie().randOben + kThumbKlein.hoehe / 2);
    const auto rot = [&] {
        const QColor c = f.Flaeche().pixelColor(mitteErste);
        return c.red() > 150 && c.blue() < 80;
    };
    EXPECT_FALSE(rot());
    klickAuf(f, "e.png", 0);
    EXPECT_TRUE(f.ItemSelected(1));
    EXPECT_TRUE(f.TxtFileinfo->toPlainText().contains(QStringLiteral("e.png")));

    loslassen();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return f.ThumbnailsGemalt(); }));
    EXPECT_TRUE(frisch("e.png"));
    EXPECT_TRUE(frisch("f.tif"));
    EXPECT_TRUE(rot());
}

// A closed explorer (hidden, its state kept) makes no thumbnails: its workers leave the picture
// readers to the program's other windows, and its next showing draws its folder anew.
TEST_F(FrmBildviewerTest, VerborgenEntstehenKeineThumbnails)
{
    fenster->show();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    const std::string thumb = fenster->ThumbOrdner() + "/b&jpg.jpg";
    ASSERT_TRUE(fs::exists(thumb));
    EXPECT_FALSE(fenster->Form_QueryUnload());
    ASSERT_FALSE(fenster->isVisible());
    fs::remove(thumb);
    for (int32_t i = 0; i < fenster->ItemAnzahl(); ++i) {
        fenster->Timer2_Timer();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    }
    EXPECT_FALSE(fs::exists(thumb));
    fenster->show();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_TRUE(fs::exists(thumb));
}

// The full view opens at once and reads its picture beside the window; a step taken while that
// read is held replaces it, and only the file asked for last is shown.
TEST_F(NebenherTest, VollbildLiestNebenherUndZeigtNurDasZuletztGewollte)
{
    zeigeFormate();
    ASSERT_EQ(fenster->ItemText(1), "e.png");
    bool bildWaehrendGehalten = true;
    QSize gezeigt;
    EXPECT_TRUE(oeffneVollbild({"e.png"}, [&](frmPicView& v) {
        bildWaehrendGehalten = v.Image1->Picture() != nullptr;
        v.cmdNext->click();  // f.tif: the PNG's read under way is dropped when it ends
        loslassen();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->VollbildGelesen(); }));
        gezeigt = QSize(v.Image1->Sicht().PW(), v.Image1->Sicht().PH());
        v.reject();
    }));
    EXPECT_FALSE(bildWaehrendGehalten);
    EXPECT_EQ(gezeigt, QSize(50, 20));
    EXPECT_EQ(fenster->VollbildIndex, 2);
}

// A quarter turn reads and writes its files on a worker, one after the other: while the first
// picture's read is held the window's thread goes on, and a stop in the progress window ends the
// read under way: that picture and the next are left as they were, and no failure is reported.
TEST_F(NebenherTest, DrehenLaeuftNebenherUndHaeltVorDemNaechstenBild)
{
    zeigeFormate();
    ASSERT_EQ(fenster->ItemText(1), "e.png");
    ASSERT_EQ(fenster->ItemText(2), "f.tif");
    const auto tif = testhilfe::LiesBytes(hier + "/f.tif");
    const auto png = testhilfe::LiesBytes(hier + "/e.png");
    bool unberuehrt = false;
    QString status;
    EXPECT_TRUE(dreheGehalten("mnuDrehen90rechts", {"e.png"}, [&] {
        unberuehrt = testhilfe::LiesBytes(hier + "/e.png") == png;
        QCoreApplication::sendPostedEvents(fenster.get());
        status = fenster->lblStatus->text();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Arbeitsfenster"))
                static_cast<QDialog*>(w)->reject();  // "Abbrechen"
    }));
    EXPECT_TRUE(unberuehrt);
    EXPECT_EQ(status, QStringLiteral("Drehen: e.png (1/2)"));
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);  // the question only
    EXPECT_EQ(testhilfe::LiesBytes(hier + "/e.png"), png);
    EXPECT_EQ(testhilfe::LiesBytes(hier + "/f.tif"), tif);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_TRUE(frisch("e.png"));
}

// A turn killed while it writes leaves its temporary file beside the picture, in a folder the start
// knows nothing of: the turn's journal names the folder, so the next start removes it.
TEST_F(NebenherTest, EinGetoetetesDrehenLaesstKeineZwischendateiLiegen)
{
    zeigeFormate();
    fenster->SetzeItemSelected(1, true);
    fenster->showAuswahl();
    fenster->checkPopup();
    testhilfe::Liegengelassenes getoetet(album::kern().Programmpfad, hier + "/");
    mMeldungen->antworten = {"ja"};
    fenster->Menue().Aktion("mnuDrehen90rechts")->trigger();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(getoetet.Journale(), 1);
    EXPECT_TRUE(getoetet.RaeumtDerNaechsteStartAuf(album::kern().Programmpfad));
}

// Each picture turned shows turned while the run goes on: its thumbnail is made anew while the
// next picture's read is held.
TEST_F(NebenherTest, DrehenZeigtJedesBildSobaldEsGedrehtIst)
{
    // An old picture, so its thumbnail never looks fresh for the turned file within the second.
    const timespec alt[2] = {{1500000000, 0}, {1500000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (hier + "/e.png").c_str(), alt, 0), 0);
    fenster->show();
    zeigeFormate();
    ASSERT_TRUE(frisch("e.png"));
    bool ersteFrisch = false;
    EXPECT_TRUE(dreheGehalten("mnuDrehen90links", {"f.tif"},
                              [&] { ersteFrisch = testhilfe::WarteBis([&] { return frisch("e.png"); }); }));
    EXPECT_TRUE(ersteFrisch);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->ThumbnailsGemalt(); }));
    EXPECT_TRUE(frisch("f.tif"));
}

// Closing the explorer while a thumbnail is being made leaves at once: the read goes on beside the
// window and its result is dropped when it ends.
TEST_F(NebenherTest, SchliessenWartetAufKeinThumbnail)
{
    album::kern().ProgrammOptionen.Startdatei = hier;
    auto f = std::make_unique<FrmBildviewer>(werkzeuge);
    f->resize(820, 600);
    f->cmbPattern->setCurrentIndex(f->cmbPattern->findText(QStringLiteral("*.*")));
    halte(*f, {"e.png"});
    f->Form_Activate();
    ASSERT_TRUE(warteBis([&] { return haeltEine(); }));
    f.reset();
    EXPECT_TRUE(haeltEine()) << "closing waited for the thumbnail's read";
    loslassen();
    EXPECT_TRUE(warteBis([&] { return !haeltEine(); }));
}

// The full view is black until its first picture is in, never the control's empty grid; Escape
// closes it also when the panorama control holds the focus.
TEST_F(NebenherTest, VollbildSchwarzBisDasBildDaIstEscapeSchliesstAuchAusDemBild)
{
    zeigeFormate();
    ASSERT_EQ(fenster->ItemText(1), "e.png");
    bool schwarz = false, bildDa = false, zu = false;
    EXPECT_TRUE(oeffneVollbild({"e.png"}, [&](frmPicView& v) {
        const QImage waehrend = v.grab().toImage();
        schwarz = waehrend.pixelColor(waehrend.width() / 2, waehrend.height() / 2) == QColor(Qt::black);
        loslassen();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->VollbildGelesen(); }));
        bildDa = v.Image1->isVisible() && v.Image1->Picture() != nullptr;
        v.Image1->setFocus();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(v.Image1, &escape);
        zu = !v.isVisible();
        if (!zu)
            v.reject();
    }));
    EXPECT_TRUE(schwarz);
    EXPECT_TRUE(bildDa);
    EXPECT_TRUE(zu);
}

}  // namespace
