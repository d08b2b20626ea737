// TERM or HUP (a logout, a closed terminal, a `kill`) while a modal window of any kind is open: a
// child process runs the real program, opens the window through the program's own menus, start
// modes and jobs, and sends itself the signal once the window shows. The first signal ends it by
// itself, through the end `main` goes, with the window cancelled (what it asked for is not done),
// the unsaved album kept for the next start and its lock gone.

#include <pthread.h>

#include <csignal>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "album/Wiederherstellung.h"
#include "app/Optionendatei.h"
#include "app/Programmdialoge.h"
#include "app/fenster/Programmende.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/Signalende.h"
#include "app/fenster/frmMDI.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Arbeitspool.h"
#include "platform/Beendensignale.h"
#include "platform/Fensterfaden.h"
#include "support/Ordnerinhalt.h"
#include "support/Programmfixture.h"
#include "support/Sobald.h"
#include "support/Testkind.h"
#include "support/Testordner.h"
#include "support/Wartefrist.h"
#include "tests/app/Programmlauf.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/Scanner.h"
#include "tools/explorer/fenster/frmMenue.h"
#include "ui/Arbeitsfenster.h"
#include "ui/QtAnwendung.h"

namespace {

using album::kern;
namespace fs = std::filesystem;

// What the child exits with besides 0 (it ended by itself, as `main` ends).
constexpr int kSchleifeNichtNull = 2;  // its event loop ended otherwise than by the signal's end
constexpr int kArbeitLiefWeiter = 3;   // the work behind the progress window saw no stop
constexpr int kVorDerArbeit = 4;       // the event loop ended before the work had taken back what it made
constexpr int kNichtAllein = 5;        // a thread ran before the signals were blocked
constexpr int kNachDerEndfrist = 6;    // the end did not come within the program's end time

// The work behind the progress window: it runs until it is stopped.
std::atomic<bool> gArbeitBegonnen{false}, gArbeitAngehalten{false};

// What a case does in the child: the folder of its parent, the main window (none in a start mode).
struct Lage {
    std::string ordner;
    hauptfenster::frmMDI* haupt = nullptr;
};

struct Fall {
    const char* name;
    // A start mode's switch and the names in the parent's "karte/" after it ("" the folder itself);
    // none: the program on the album "alben/Urlaub.apr", changed right before the signal.
    const char* modus = "";
    std::vector<const char*> bilder{};
    // Opens the window from the event loop (a start mode opens its own).
    std::function<void(const Lage&)> oeffne{};
    // The window on whose showing the signal goes.
    std::function<bool(QWidget&)> fenster{};
    // In the parent, once the child has ended: what the window asked for was not done (beyond
    // the folders "alben/" and "karte/" holding what they held).
    std::function<void(const std::string& ordner)> pruefe{};
};

std::function<bool(QWidget&)> namens(const char* name)
{
    return [name](QWidget& w) { return w.objectName() == QLatin1String(name); };
}

seiten::frmNotePad& strand(const Lage& l)
{
    return *programmlauf::Seitenfenster(*l.haupt, "Strand");
}

const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> f = {
        {.name = "the picture's property dialog",
         .oeffne =
             [](const Lage& l) {
                 strand(l).Flaeche().SetzAnker(album::Elementart::Bild, 1, 0);
                 strand(l).Menue(QStringLiteral("MnuTextEigenschaften"))->trigger();
             },
         .fenster = namens("frmFrageBild")},
        {.name = "the explorer's delete question over the explorer",
         .oeffne =
             [](const Lage& l) {
                 const std::string karte = l.ordner + "karte";
                 const auto explorer = [] { return explorer::FrmBildviewer::Geladen() ? &explorer::FrmBildviewer::Instanz() : nullptr; };
                 (void)testhilfe::Sobald([explorer] { return explorer() && explorer()->isVisible(); },
                                         [explorer, karte] { explorer()->SetzeDir1Path(karte); });
                 // The file chosen as a click chooses it, and deleted from the pop-up menu.
                 (void)testhilfe::Sobald([explorer] { return explorer() && explorer()->ItemText(1) == "a.png"; },
                                         [explorer] {
                                             explorer()->SetzeItemSelected(1, true);
                                             explorer()->showAuswahl();
                                             explorer()->checkPopup();
                                             explorer()->Menue().Aktion("mnuLöschen")->trigger();
                                         });
                 l.haupt->Menue(QStringLiteral("mnuBrisoraExplorer"))->trigger();
             },
         .fenster = namens("frmFrageJaNeinAlle")},
        {.name = "the file dialog of opening an album",
         .oeffne = [](const Lage& l) { l.haupt->Menue(QStringLiteral("mnuOeffneAlbum"))->trigger(); },
         .fenster = [](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; }},
        {.name = "the web export's folder chooser",
         .oeffne =
             [](const Lage& l) {
                 (void)programmlauf::SobaldOffen(namens("frmAuswahl"), [](QWidget& w) {
                     w.findChild<QPushButton*>(QStringLiteral("cmsStarten"))->click();
                 });
                 l.haupt->Menue(QStringLiteral("mnuHTMLGenerieren"))->trigger();
             },
         .fenster = namens("PfadSuchen")},
        {.name = "the wizard",
         .oeffne = [](const Lage& l) { l.haupt->Menue(QStringLiteral("mnuWizzard"))->trigger(); },
         .fenster = namens("frmWizzard")},
        {.name = "a job's progress window",
         .oeffne =
             [](const Lage&) {
                 album::Nebenher(
                     "Die Bilder werden gelesen ...",
                     [](album::Fortgang& fortgang) {
                         gArbeitBegonnen = true;
                         const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
                         while (!fortgang.Angehalten() && std::chrono::steady_clock::now() < frist)
                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         // What it made takes a while to take back, longer than the end's ticks.
                         std::this_thread::sleep_for(std::chrono::milliseconds(300));
                         gArbeitAngehalten = fortgang.Angehalten();
                     },
                     [](album::Ausgang) {});
             },
         .fenster = namens("Arbeitsfenster")},
        {.name = "the explorer's start mode", .modus = "/brisoraexplorer", .bilder = {""}, .fenster = namens("FrmBildviewer")},
        // The first window cancelled, the mode goes on to the next picture: its read is stopped.
        {.name = "the red-eye start mode", .modus = "/r", .bilder = {"a.png", "b.png"}, .fenster = namens("frmRedEYe")},
        {.name = "the resize start mode's settings",
         .modus = "/g",
         .bilder = {"a.png"},
         .fenster = namens("frmRezise"),
         .pruefe =
             [](const std::string& ordner) { EXPECT_EQ(QImage(QString::fromStdString(ordner + "karte/a.png")).width(), 48); }},
        {.name = "the photo design start mode", .modus = "/b", .bilder = {"a.png"}, .fenster = namens("frmBildbearbeitung")},
    };
    return f;
}

int signalFuer(size_t fall)
{
    return fall % 2 == 0 ? SIGTERM : SIGHUP;
}

class Signalende : public testhilfe::ProgrammTest {
protected:
    Signalende() : ProgrammTest(testhilfe::kSteuerelementeOrdner) {}
    void TearDown() override
    {
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    // In a child, once its event loop has ended: the program's end as `main` goes it, to the
    // application object's end. A work that did not stop ends the child there, with `sonst`.
    void endeWieMain(int sonst = kArbeitLiefWeiter)
    {
        (void)hauptfenster::BeendeNachDerSchleife(sonst);
        mProgramm.reset();
        delete &testhilfe::Anwendung();
    }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

// In the child: case BRISORA_SIGNALFALL, in the folder of its parent BRISORA_SIGNALORDNER.
TEST_F(Signalende, DISABLED_EndetMitModalemFenster)
{
    const char* nummer = std::getenv("BRISORA_SIGNALFALL");
    const char* ordnerWort = std::getenv("BRISORA_SIGNALORDNER");
    if (!nummer || !ordnerWort)
        GTEST_SKIP() << "run by Signalende.DerErsteBeendensignalEndetDasProgrammUeberJedemModalenFenster";
    const size_t nr = std::stoul(nummer);
    const Fall& fall = faelle().at(nr);
    Lage lage{ordnerWort};
    fs::remove_all(mOrdner);
    kern().Programmpfad = lage.ordner + "programm/";
    // The windowed program's dialogs: Qt's, and its own above them.
    ui::RichteDiensteEin(std::make_shared<Programmdialoge>());
    hauptfenster::FangeBeendensignale();
    (void)programmlauf::SobaldOffen(fall.fenster, [&lage, &fall, nr](QWidget&) {
        if (lage.haupt) {
            auto& k = kern();
            const auto slot = static_cast<size_t>(k.AlbumDaten.Seitenliste[1].Slot);
            k.SeitenDaten[slot].Bilder[0].Links = 77;
            k.SeitenStatus[slot].Geaendert = album::kWahr;
            k.AlbumDaten.Geaendert = album::kWahr;
        }
        ::kill(::getpid(), signalFuer(nr));
    });
    if (*fall.modus == '\0') {
        lage.haupt = programmlauf::StarteProgramm(mProgramm, lage.ordner + "alben/Urlaub.apr");
        ASSERT_NE(lage.haupt, nullptr);
        ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*lage.haupt); }));
        QTimer::singleShot(0, [&lage, &fall] { fall.oeffne(lage); });
    } else {
        std::vector<std::string> worte{fall.modus};
        for (const char* bild : fall.bilder)
            worte.push_back(lage.ordner + "karte/" + bild);
        mProgramm = std::make_unique<hauptfenster::Programmstart>(worte, "/usr/bin/brisora");
        mProgramm->Zeige();
    }
    const int schleife = QApplication::exec();
    // The end waited for the work running, within its bound, before it ended the loop.
    const bool arbeitLief = album::LaufendeArbeiten() > 0;
    endeWieMain();
    if (schleife != 0)
        std::_Exit(kSchleifeNichtNull);
    if (gArbeitBegonnen && !gArbeitAngehalten)
        std::_Exit(kArbeitLiefWeiter);
    if (arbeitLief)
        std::_Exit(kVorDerArbeit);
    std::_Exit(0);
}

// In the child: a job whose continuation holds a window ends after the event loop did (a start
// mode's next picture, read while the program was told to end); its continuation waits on the
// window's thread, where nothing takes it any more.
TEST_F(Signalende, DISABLED_EndetMitEinerFortsetzungNachDerSchleife)
{
    if (!std::getenv("BRISORA_SIGNALFORTSETZUNG"))
        GTEST_SKIP() << "run by Signalende.EineFortsetzungNachDerSchleifeHaeltDasEndeNichtAuf";
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    (void)QApplication::exec();
    auto fenster = std::make_shared<QWidget>();
    platform::StarteArbeit({}, [](platform::Fortgang&) {}, [fenster](platform::Ausgang) { fenster->show(); });
    fenster.reset();
    const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    while (!platform::PoolUntaetig() && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    endeWieMain();
    std::_Exit(0);
}

// The program ends also with a job's continuation left over that holds a window: what it holds is
// let go before the application object goes, not while that object holds the lock of its posted
// events (where the window, taking its own events off that list, would wait for the lock for good).
TEST_F(Signalende, EineFortsetzungNachDerSchleifeHaeltDasEndeNichtAuf)
{
    EXPECT_EQ(testhilfe::EndeDesTestkinds(testhilfe::StarteTestkind("Signalende.DISABLED_EndetMitEinerFortsetzungNachDerSchleife",
                                                                    {"BRISORA_SIGNALFORTSETZUNG=1"})),
              0);
}

// In the child, as its end begins: an end that does not come within the program's end time (and
// as long again for a busy machine) ends the child with `kNachDerEndfrist`.
void endeSpaetestensNachDerEndfrist()
{
    std::thread([] {
        std::this_thread::sleep_for(2 * platform::kEndfrist);
        std::_Exit(kNachDerEndfrist);
    }).detach();
}

// In the child: a work that never stops, one way or the other (BRISORA_SIGNALARBEIT).
TEST_F(Signalende, DISABLED_EndetTrotzEinerArbeitOhneEnde)
{
    const char* art = std::getenv("BRISORA_SIGNALARBEIT");
    if (!art)
        GTEST_SKIP() << "run by Signalende.EineArbeitOhneEndeHaeltDasEndeNurBisZurEndfrist";
    kern().Programmpfad = mOrdner + "programm/";
    if (std::string(art) == "aufgezeichnet") {
        // TERM while a work is recorded as running that never ends: the loop ends all the same.
        hauptfenster::FangeBeendensignale();
        const album::LaufendeArbeit ohneEnde;
        QTimer::singleShot(0, [] {
            endeSpaetestensNachDerEndfrist();
            ::kill(::getpid(), SIGTERM);
        });
        const int schleife = QApplication::exec();
        std::_Exit(schleife == 0 ? 0 : kSchleifeNichtNull);
    }
    // A job that takes no stop, running when the loop ends: the program's end ends the process.
    std::atomic<bool> los{true}, begonnen{false};
    platform::StarteArbeit({}, [&los, &begonnen](platform::Fortgang&) {
        begonnen = true;
        const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
        while (los && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }, [](platform::Ausgang) {});
    (void)testhilfe::Sobald([&begonnen] { return begonnen.load(); }, [] { QCoreApplication::exit(0); },
                            [] { QCoreApplication::exit(kSchleifeNichtNull); });
    if (QApplication::exec() != 0)
        std::_Exit(kSchleifeNichtNull);
    endeSpaetestensNachDerEndfrist();
    (void)hauptfenster::BeendeNachDerSchleife(0);
    los = false;
    std::_Exit(kArbeitLiefWeiter);
}

// The program ends also when a work it waits for never stops, at the program's end time, neither
// before (it waited for the work) nor long after: TERM while such a work is recorded, and the end
// after the event loop while a job that takes no stop runs (the process ends there, leaving the job
// as a killed program leaves it).
TEST_F(Signalende, EineArbeitOhneEndeHaeltDasEndeNurBisZurEndfrist)
{
    for (const char* art : {"aufgezeichnet", "nach der Schleife"}) {
        SCOPED_TRACE(art);
        const auto beginn = std::chrono::steady_clock::now();
        EXPECT_EQ(testhilfe::EndeDesTestkinds(testhilfe::StarteTestkind("Signalende.DISABLED_EndetTrotzEinerArbeitOhneEnde",
                                                                         {std::string("BRISORA_SIGNALARBEIT=") + art})),
                  0);
        EXPECT_GE(std::chrono::steady_clock::now() - beginn, platform::kEndfrist);
    }
}

// The first TERM or HUP over each kind of modal window ends the program by itself: the album's
// unsaved change is kept for the next start, its lock goes, and what the window asked for is not
// done (no picture deleted, no web album exported into the album's folder, no picture resized).
TEST_F(Signalende, DerErsteBeendensignalEndetDasProgrammUeberJedemModalenFenster)
{
    fs::create_directories(pfad("alben"));
    fs::create_directories(pfad("karte"));
    const std::string album = programmlauf::SchreibeUrlaubMitBild(pfad("alben/"), "deutsch");
    for (const char* name : {"a.png", "b.png"}) {
        QImage b(48, 32, QImage::Format_RGB32);
        b.fill(QColor(30, 90, 160));
        ASSERT_TRUE(b.save(QString::fromStdString(pfad("karte/") + name)));
    }
    const auto alben = testhilfe::AllesUnter(pfad("alben"));
    const auto karte = testhilfe::AllesUnter(pfad("karte"));
    const std::string programm = kern().Programmpfad;
    for (size_t nr = 0; nr < faelle().size(); ++nr) {
        const Fall& fall = faelle()[nr];
        SCOPED_TRACE(std::string(fall.name) + (signalFuer(nr) == SIGTERM ? ", TERM" : ", HUP"));
        album::tOptionen optionen;
        ASSERT_FALSE(start::LeseOptionen(programm, optionen));
        optionen.Sprache = nr % 3 == 0 ? "englisch" : "deutsch";
        ASSERT_TRUE(start::SchreibeOptionen(programm, optionen));
        const pid_t kind = testhilfe::StarteTestkind(
            "Signalende.DISABLED_EndetMitModalemFenster",
            {"BRISORA_SIGNALFALL=" + std::to_string(nr), "BRISORA_SIGNALORDNER=" + mOrdner});
        ASSERT_EQ(testhilfe::EndeDesTestkinds(kind), 0);
        const auto gesichert = album::LiegendeSicherungen(programm);
        if (*fall.modus == '\0') {
            ASSERT_EQ(gesichert.size(), 1u);
            EXPECT_EQ(gesichert[0].album, album);
        } else {
            EXPECT_TRUE(gesichert.empty());
        }
        for (const auto& s : gesichert)
            album::VerwirfSicherung(s);
        ASSERT_EQ(testhilfe::AllesUnter(pfad("alben")), alben) << "nothing written there, the lock gone";
        ASSERT_EQ(testhilfe::AllesUnter(pfad("karte")), karte) << "nothing deleted or written there";
        if (fall.pruefe)
            fall.pruefe(mOrdner);
    }
}

// What a library may do to the process's signals before the signal comes: in the child, on the
// window's thread, once the album is open and changed. It sends the signal itself, as one from
// outside comes (a thread of its own picked for it, where the library made one).
struct Bibliotheksfall {
    const char* name;
    int signal;
    std::function<void(int signal)> tut;
};

// All three set as a library sets them for the whole process.
void setzeAlle(void (*art)(int))
{
    struct sigaction neu {};
    neu.sa_handler = art;
    ::sigemptyset(&neu.sa_mask);
    for (const int s : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(s, &neu, nullptr);
}

// A thread a library makes that unblocks them; it lives until the process ends.
pthread_t entsperrenderFaden()
{
    static std::atomic<bool> entsperrt{false};
    std::thread faden([] {
        sigset_t drei;
        ::sigemptyset(&drei);
        for (const int s : {SIGTERM, SIGHUP, SIGINT})
            ::sigaddset(&drei, s);
        ::pthread_sigmask(SIG_UNBLOCK, &drei, nullptr);
        entsperrt = true;
        for (;;)
            ::pause();
    });
    const pthread_t kennung = faden.native_handle();
    faden.detach();
    while (!entsperrt)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return kennung;
}

// The program's dialogs, the first scanner chosen.
struct ErsterScanner : Programmdialoge {
    std::optional<int32_t> Auswahl(const std::string&, const std::string&, const std::vector<std::string>&, int32_t) override
    {
        return 0;
    }
};

const std::vector<Bibliotheksfall>& bibliotheksfaelle()
{
    static const std::vector<Bibliotheksfall> f = {
        {"the signals set to their default", SIGTERM, [](int s) { setzeAlle(SIG_DFL); ::kill(::getpid(), s); }},
        {"the signals ignored", SIGHUP, [](int s) { setzeAlle(SIG_IGN); ::kill(::getpid(), s); }},
        {"INT set to its default", SIGINT, [](int s) { setzeAlle(SIG_DFL); ::kill(::getpid(), s); }},
        {"a thread that unblocks them", SIGTERM, [](int s) { ::pthread_kill(entsperrenderFaden(), s); }},
        // The way: a scan with SANE's test device, which sets TERM to its default for the
        // process; the signal comes while the save dialog shows and the scan's folder is in Temp.
        {"a scan with SANE's test device", SIGTERM,
         [](int s) {
             ui::RichteDiensteEin(std::make_shared<ErsterScanner>());
             (void)programmlauf::SobaldOffen([](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; },
                                             [s](QWidget&) { ::kill(::getpid(), s); });
             explorer::ImportiereScan(kern().Programmpfad, [](album::Ergebnis<bool>) {});
         }},
    };
    return f;
}

// In the child: case BRISORA_BIBLIOTHEKSFALL, in the folder of its parent BRISORA_SIGNALORDNER.
// The signals blocked first, as `main` does before any thread is made.
TEST_F(Signalende, DISABLED_EndetTrotzDerBibliothek)
{
    const bool allein = platform::SperreBeendensignale();
    const char* nummer = std::getenv("BRISORA_BIBLIOTHEKSFALL");
    const char* ordnerWort = std::getenv("BRISORA_SIGNALORDNER");
    if (!nummer || !ordnerWort)
        GTEST_SKIP() << "run by Signalende.WasEineBibliothekMitDenSignalenTutNimmtDemProgrammDasEndeNicht";
    if (!allein)
        std::_Exit(kNichtAllein);
    const Bibliotheksfall& fall = bibliotheksfaelle().at(std::stoul(nummer));
    const std::string ordner = ordnerWort;
    fs::remove_all(mOrdner);
    kern().Programmpfad = ordner + "programm/";
    ui::RichteDiensteEin(std::make_shared<Programmdialoge>());
    hauptfenster::FangeBeendensignale();
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, ordner + "alben/Urlaub.apr");
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*haupt); }));
    auto& k = kern();
    const auto slot = static_cast<size_t>(k.AlbumDaten.Seitenliste[1].Slot);
    k.SeitenDaten[slot].Bilder[0].Links = 77;
    k.SeitenStatus[slot].Geaendert = album::kWahr;
    k.AlbumDaten.Geaendert = album::kWahr;
    QTimer::singleShot(0, [&fall] { fall.tut(fall.signal); });
    const int schleife = QApplication::exec();
    endeWieMain();
    std::_Exit(schleife == 0 ? 0 : kSchleifeNichtNull);
}

// Whatever a library does to TERM, HUP and INT (sets them to their default or to ignored, unblocks
// them in a thread of its own, as SANE's scanner library does its part), the signal ends the program
// by itself: the album's unsaved change is kept for the next start, its lock goes, and nothing of
// the run is left in the working folder "Temp".
TEST_F(Signalende, WasEineBibliothekMitDenSignalenTutNimmtDemProgrammDasEndeNicht)
{
    fs::create_directories(pfad("alben"));
    fs::create_directories(pfad("sane"));
    std::ofstream(pfad("sane/dll.conf")) << "test\n";
    std::ofstream(pfad("sane/test.conf")) << "number_of_devices 1\nmode Gray\ndepth 8\nresolution 50.0\n";
    const std::string album = programmlauf::SchreibeUrlaubMitBild(pfad("alben/"), "deutsch");
    const auto alben = testhilfe::AllesUnter(pfad("alben"));
    const std::string programm = kern().Programmpfad;
    for (size_t nr = 0; nr < bibliotheksfaelle().size(); ++nr) {
        const Bibliotheksfall& fall = bibliotheksfaelle()[nr];
        SCOPED_TRACE(fall.name);
        const pid_t kind = testhilfe::StarteTestkind(
            "Signalende.DISABLED_EndetTrotzDerBibliothek",
            {"BRISORA_BIBLIOTHEKSFALL=" + std::to_string(nr), "BRISORA_SIGNALORDNER=" + mOrdner,
             "SANE_CONFIG_DIR=" + pfad("sane/")});
        ASSERT_EQ(testhilfe::EndeDesTestkinds(kind), 0);
        const auto gesichert = album::LiegendeSicherungen(programm);
        ASSERT_EQ(gesichert.size(), 1u);
        EXPECT_EQ(gesichert[0].album, album);
        album::VerwirfSicherung(gesichert[0]);
        EXPECT_EQ(testhilfe::AllesUnter(pfad("alben")), alben) << "the lock gone";
        EXPECT_TRUE(!fs::exists(programm + "Temp") || fs::is_empty(programm + "Temp"));
    }
}

}  // namespace
