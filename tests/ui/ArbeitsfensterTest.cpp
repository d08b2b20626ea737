// Long work behind its progress window: the call hands the work to the program's pool and returns
// at once, the window's thread answers the user meanwhile, and the caller goes on in its
// continuation on the window's thread once the work has ended and its window is gone; Escape on
// the window stops the work, and what the work throws reaches the continuation.

#include <fcntl.h>
#include <sys/wait.h>

#include <csignal>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "album/Haken.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Arbeitspool.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Fensterpost.h"
#include "platform/Lesehalt.h"
#include "support/TestUmgebung.h"
#include "support/Testkind.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "tests/ui/QtAnwendung.h"
#include "ui/Arbeitsfenster.h"

namespace {

using testhilfe::WarteAufArbeiten;
using testhilfe::WarteBis;

// Holds a worker until `gesetzt`, at most the tests' waiting time: a run that never gets there
// fails instead of hanging.
void halteBis(const std::atomic<bool>& gesetzt)
{
    const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    while (!gesetzt && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QWidget* arbeitsfenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Arbeitsfenster"))
            return w;
    return nullptr;
}

// What a continuation saw when it ran.
struct Fortsetzung {
    int laeufe = 0;
    bool aufDemFensterfaden = false;
    bool fensterWeg = false;
    album::Ausgang ausgang;

    album::Danach danach()
    {
        return [this](album::Ausgang a) {
            ++laeufe;
            aufDemFensterfaden = std::this_thread::get_id() == mFensterfaden;
            fensterWeg = arbeitsfenster() == nullptr;
            ausgang = std::move(a);
        };
    }

private:
    std::thread::id mFensterfaden = std::this_thread::get_id();
};

class Arbeitsfenster : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
        mHaupt = std::make_unique<QMainWindow>();
        mHaupt->show();
        // As the program wires it: the windows of its work belong to its main window.
        album::haken().Nebenher = [this](std::string text, album::Arbeit arbeit, album::Danach danach) {
            ui::ArbeiteNebenher(mHaupt.get(), text, std::move(arbeit), std::move(danach));
        };
    }
    void TearDown() override
    {
        EXPECT_TRUE(WarteAufArbeiten());
        album::haken().Zuruecksetzen();
        mHaupt.reset();
        AlbumTest::TearDown();
    }

    std::unique_ptr<QMainWindow> mHaupt;
};

// The call returns before the work has run; while the work runs the window's thread takes a key
// posted to a window the user may answer (a question shown meanwhile); once the work is in, the
// continuation runs once, on the window's thread, with the progress window gone.
TEST_F(Arbeitsfenster, DerAufrufWartetNichtUndDieFortsetzungKommtEinmalNachDemFenster)
{
    std::atomic<bool> los{false}, gelaufen{false};
    Fortsetzung fortsetzung;
    album::Nebenher(
        "Die Bilder werden gelesen ...",
        [&](album::Fortgang& fortgang) {
            halteBis(los);
            fortgang.getan = fortgang.gesamt = 1;
            gelaufen = true;
        },
        fortsetzung.danach());
    EXPECT_FALSE(gelaufen);
    EXPECT_NE(arbeitsfenster(), nullptr);

    QLineEdit frage;
    frage.setWindowModality(Qt::ApplicationModal);
    frage.show();
    QCoreApplication::postEvent(&frage, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    EXPECT_TRUE(WarteBis([&] { return frage.text() == QStringLiteral("a"); }));
    EXPECT_FALSE(gelaufen);
    EXPECT_EQ(fortsetzung.laeufe, 0);

    los = true;
    ASSERT_TRUE(WarteAufArbeiten());
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(fortsetzung.laeufe, 1);
    EXPECT_TRUE(fortsetzung.aufDemFensterfaden);
    EXPECT_TRUE(fortsetzung.fensterWeg);
    EXPECT_TRUE(fortsetzung.ausgang.vollendet);
    EXPECT_FALSE(fortsetzung.ausgang.fehler);
    // Nothing comes after.
    QCoreApplication::processEvents();
    EXPECT_EQ(fortsetzung.laeufe, 1);
}

// The window's end and the caller's continuation come back as the job's continuation, and what the
// work reports while it runs as the job's steps before it: each is a call of the job, and the job
// counts as open until the continuation has run.
TEST_F(Arbeitsfenster, DieFortsetzungIstDieDesAuftrags)
{
    std::vector<bool> vomAuftrag;  // for each call handed to the window's thread meanwhile
    platform::Fensterpost post = platform::SetzeFensterpost({});
    const platform::Fensterpost vorher = post;
    post.poste = [weiter = vorher.poste, &vomAuftrag](platform::Fensterauftrag auftrag) {
        vomAuftrag.push_back(platform::IstFortsetzung(auftrag));
        weiter(std::move(auftrag));
    };
    (void)platform::SetzeFensterpost(std::move(post));
    int offenBeimSchritt = -1, offenDanach = -1;
    album::Nebenher(
        "Die Bilder werden gelesen ...",
        [&offenBeimSchritt](album::Fortgang&) {
            platform::PosteAnFenster([&offenBeimSchritt] { offenBeimSchritt = platform::OffeneAuftraege(); });
        },
        [&offenDanach](album::Ausgang) { offenDanach = platform::OffeneAuftraege(); });
    const bool fertig = WarteAufArbeiten();
    (void)platform::SetzeFensterpost(vorher);
    ASSERT_TRUE(fertig);
    EXPECT_EQ(vomAuftrag, (std::vector<bool>{true, true}));
    EXPECT_GT(offenBeimSchritt, 0);
    EXPECT_GT(offenDanach, 0);
}

// Escape on the window, shown after half a second, reaches the work as its stop; the work then
// takes back what it made, which cannot be stopped, while the window stays and says so; the
// continuation learns that the work did not run to its end.
TEST_F(Arbeitsfenster, EscapeHaeltDieArbeitAnUndDieFortsetzungErfaehrtEs)
{
    std::atomic<bool> angehalten{false}, gesagt{false};
    Fortsetzung fortsetzung;
    album::Nebenher(
        "Die Dateien werden kopiert ...",
        [&](album::Fortgang& fortgang) {
            fortgang.gesamt = 2;
            fortgang.getan = 1;
            halteBis(fortgang.halt);
            angehalten = fortgang.Angehalten();
            fortgang.NimmtZurueck("Kopien werden entfernt ...");
            halteBis(gesagt);
        },
        fortsetzung.danach());
    QWidget* fenster = arbeitsfenster();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(WarteBis([&] { return fenster->isVisible(); }));
    QTest::keyClick(fenster, Qt::Key_Escape);
    auto* zeile = fenster->findChild<QLabel*>(QStringLiteral("lblSchritt"));
    ASSERT_TRUE(WarteBis([&] { return zeile->text() == QStringLiteral("Kopien werden entfernt ..."); }));
    EXPECT_TRUE(angehalten);
    EXPECT_FALSE(fenster->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->isEnabled());
    QTest::keyClick(fenster, Qt::Key_Escape);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fortsetzung.laeufe, 0);
    gesagt = true;
    ASSERT_TRUE(WarteAufArbeiten());
    EXPECT_EQ(fortsetzung.laeufe, 1);
    EXPECT_TRUE(fortsetzung.fensterWeg);
    EXPECT_FALSE(fortsetzung.ausgang.vollendet);
    EXPECT_FALSE(fortsetzung.ausgang.fehler);
}

// Escape pressed at once, in the window the work blocks, before the progress window shows (or
// the window manager makes it active), is the work's stop; other keys stay locked out.
TEST_F(Arbeitsfenster, EscapeVorDemFensterHaeltDieArbeitAn)
{
    auto* zeile = new QLineEdit(mHaupt.get());
    mHaupt->setCentralWidget(zeile);
    zeile->setFocus();
    std::atomic<bool> angehalten{false};
    Fortsetzung fortsetzung;
    album::Nebenher(
        "Die Dateien werden kopiert ...",
        [&](album::Fortgang& fortgang) {
            halteBis(fortgang.halt);
            angehalten = fortgang.Angehalten();
        },
        fortsetzung.danach());
    QWidget* fenster = arbeitsfenster();
    ASSERT_NE(fenster, nullptr);
    ASSERT_FALSE(fenster->isVisible());
    QTest::keyClick(zeile, Qt::Key_A);
    QTest::keyClick(zeile, Qt::Key_Escape);
    ASSERT_TRUE(WarteAufArbeiten());
    EXPECT_TRUE(angehalten);
    EXPECT_EQ(fortsetzung.laeufe, 1);
    EXPECT_FALSE(fortsetzung.ausgang.vollendet);
    EXPECT_TRUE(zeile->text().isEmpty());
}

// A job started from a modal tool window (the red-eye tool's save) belongs to it: Escape in that
// window, at once, is the job's stop, and the tool window stays open.
TEST_F(Arbeitsfenster, EscapeImModalenWerkzeugHaeltSeineArbeitAn)
{
    QDialog werkzeug(mHaupt.get());
    werkzeug.setModal(true);
    werkzeug.show();
    QCoreApplication::processEvents();
    Fortsetzung fortsetzung;
    album::Nebenher(
        "Das Bild wird gespeichert ...", [&](album::Fortgang& fortgang) { halteBis(fortgang.halt); }, fortsetzung.danach());
    QWidget* fenster = arbeitsfenster();
    ASSERT_NE(fenster, nullptr);
    QTest::keyClick(&werkzeug, Qt::Key_Escape);
    ASSERT_TRUE(WarteAufArbeiten());
    EXPECT_FALSE(fortsetzung.ausgang.vollendet);
    EXPECT_TRUE(werkzeug.isVisible());
    EXPECT_EQ(werkzeug.result(), 0);
}

// Under the start-up window alone (a start mode's first job), which a window manager gives no
// keyboard, the progress window comes up at once, without its half second, so that Escape has a
// window to reach.
TEST_F(Arbeitsfenster, UnterDemStartfensterZeigtSichDasFensterSofort)
{
    mHaupt->hide();
    QWidget start(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    start.show();
    Fortsetzung fortsetzung;
    album::Nebenher(
        "Das Bild wird gelesen ...", [&](album::Fortgang& fortgang) { halteBis(fortgang.halt); }, fortsetzung.danach());
    QWidget* fenster = arbeitsfenster();
    ASSERT_NE(fenster, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenster->isVisible());
    QTest::keyClick(fenster, Qt::Key_Escape);
    ASSERT_TRUE(WarteAufArbeiten());
    EXPECT_FALSE(fortsetzung.ausgang.vollendet);
}

// What the work throws reaches the continuation, on the window's thread, and the window is gone.
TEST_F(Arbeitsfenster, WasDieArbeitWirftErreichtDieFortsetzung)
{
    Fortsetzung fortsetzung;
    album::Nebenher(
        "Die Bilder werden gelesen ...", [](album::Fortgang&) { throw std::runtime_error("kaputt"); },
        fortsetzung.danach());
    ASSERT_TRUE(WarteAufArbeiten());
    EXPECT_EQ(fortsetzung.laeufe, 1);
    EXPECT_TRUE(fortsetzung.aufDemFensterfaden);
    EXPECT_TRUE(fortsetzung.fensterWeg);
    EXPECT_FALSE(fortsetzung.ausgang.vollendet);
    ASSERT_TRUE(fortsetzung.ausgang.fehler);
    try {
        std::rethrow_exception(fortsetzung.ausgang.fehler);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "kaputt");
    }
}

// The program's end, in a child (the end holds for the rest of its process), in the program's
// order: first the work behind a window still running is asked to stop and waited for, and its
// continuation never runs; then the pool's computing work under way sees the stop in its reads and
// is waited for, the work waiting behind it never starts, and work handed in afterwards, computing
// or waiting, is dropped; a helper process running beside the window is killed. The child's exit code says what it saw: 0 all of it, else the first
// thing missed.
TEST_F(Arbeitsfenster, DISABLED_BeimProgrammendeHaeltDieArbeitOhneFortsetzung)
{
    std::atomic<bool> begonnen{false}, gesehen{false};
    int fortsetzungen = 0;
    album::Nebenher(
        "Die Bilder werden gelesen ...",
        [&](album::Fortgang& fortgang) {
            begonnen = true;
            const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
            while (!fortgang.Angehalten() && std::chrono::steady_clock::now() < frist)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            gesehen = fortgang.Angehalten();
        },
        [&](album::Ausgang) { ++fortsetzungen; });
    if (!WarteBis([&] { return begonnen.load(); }))
        std::_Exit(2);
    if (!ui::BeendeArbeiten(std::chrono::steady_clock::now() + testhilfe::kWartefrist) || !gesehen)
        std::_Exit(3);
    // What was posted meanwhile has its turn: no continuation comes.
    QCoreApplication::processEvents();
    if (fortsetzungen != 0)
        std::_Exit(4);

    // One computing thread: the second computing work waits behind the first.
    platform::SetzeFaeden(1);
    std::atomic<bool> rechnet{false}, sahHalt{false}, endete{false}, liefDanach{false};
    platform::StarteArbeit({}, [&](platform::Fortgang&) {
        rechnet = true;
        const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
        while (!platform::LesenAngehalten() && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sahHalt = platform::LesenAngehalten();
        // What it does after its stop is still waited for.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        endete = true;
    });
    // Held by each work that must not run until that work is dropped.
    const auto zeuge = std::make_shared<int>();
    const auto nie = [&] {
        return [z = zeuge, &liefDanach](platform::Fortgang&) { liefDanach = z != nullptr; };
    };
    platform::StarteArbeit({}, nie());
    if (!WarteBis([&] { return rechnet.load(); }))
        std::_Exit(5);
    // A helper process run beside the window, whose caller no work of the pool waits for (a
    // desktop program's run), bounded far beyond the test's wait: the end kills it.
    std::atomic<pid_t> helfer{0};
    std::atomic<bool> helferZurueck{false};
    const int leer = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::thread([&helfer, &helferZurueck, leer] {
        (void)platform::LaufeBegrenzt(
            "/bin/sh", {"-c", "echo $$; exec sleep 600"}, leer, {std::chrono::minutes(10), std::chrono::minutes(10)},
            [&helfer](std::string_view zeile) {
                helfer = std::stoi(std::string(zeile));
                return true;
            });
        helferZurueck = true;
    }).detach();
    if (!WarteBis([&] { return helfer.load() != 0; }))
        std::_Exit(9);
    if (!platform::BeendePool(std::chrono::steady_clock::now() + testhilfe::kWartefrist) || !sahHalt)
        std::_Exit(6);
    if (!endete)
        std::_Exit(7);
    // Its run comes back only once the helper is gone: it sleeps far longer than this wait.
    if (!WarteBis([&] { return helferZurueck.load(); })) {
        ::kill(helfer, SIGKILL);
        std::_Exit(10);
    }
    platform::StarteArbeit({}, nie());
    platform::StarteArbeit({}, nie(), {}, platform::Auftragsart::Wartend());
    std::_Exit(zeuge.use_count() == 1 && !liefDanach ? 0 : 8);
}

TEST_F(Arbeitsfenster, BeimProgrammendeHaeltDieArbeitOhneFortsetzung)
{
    const pid_t kind = testhilfe::StarteTestkind("Arbeitsfenster.DISABLED_BeimProgrammendeHaeltDieArbeitOhneFortsetzung", {});
    ASSERT_NE(kind, 0);
    int status = -1;
    bool geendet = false;
    ASSERT_TRUE(WarteBis([&] { return geendet = geendet || ::waitpid(kind, &status, WNOHANG) == kind; }));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the work never began, 3: it saw no stop, 4: its continuation ran, "
                                         "5: the pool's work never began, 6: it saw no stop, 7: it was not waited "
                                         "for, 8: work waiting or handed in later was not dropped, 9: the helper "
                                         "process never began, 10: it outlived the end";
}

// The program's end with work that does not stop (a write the system holds): it is told to stop,
// waited for until the end's bound and then left, the work behind a window as the pool's computing
// work, so the program still ends. In a child, as above; its exit code: 0 when both ends came back
// while their works still ran, else the first thing missed.
TEST_F(Arbeitsfenster, DISABLED_EineArbeitDieNichtAnhaeltHaeltDasEndeNichtAuf)
{
    // Each work ignores its stop and ends after the longest a test waits; the child ends before.
    std::atomic<bool> begonnen{false}, gerechnet{false}, geendet{false};
    const auto stur = [&](std::atomic<bool>& los) {
        return [&](platform::Fortgang&) {
            los = true;
            std::this_thread::sleep_for(testhilfe::kWartefrist);
            geendet = true;
        };
    };
    album::Nebenher("Die Bilder werden gespeichert ...", stur(begonnen), [](album::Ausgang) {});
    if (!WarteBis([&] { return begonnen.load(); }))
        std::_Exit(2);
    const auto kurz = [] { return std::chrono::steady_clock::now() + std::chrono::milliseconds(200); };
    if (ui::BeendeArbeiten(kurz()))
        std::_Exit(3);
    if (geendet)
        std::_Exit(4);
    platform::StarteArbeit({}, stur(gerechnet));
    if (!WarteBis([&] { return gerechnet.load(); }))
        std::_Exit(5);
    if (platform::BeendePool(kurz()))
        std::_Exit(6);
    std::_Exit(geendet ? 7 : 0);
}

TEST_F(Arbeitsfenster, EineArbeitDieNichtAnhaeltHaeltDasEndeNichtAuf)
{
    const pid_t kind =
        testhilfe::StarteTestkind("Arbeitsfenster.DISABLED_EineArbeitDieNichtAnhaeltHaeltDasEndeNichtAuf", {});
    ASSERT_NE(kind, 0);
    int status = -1;
    bool geendet = false;
    ASSERT_TRUE(WarteBis([&] { return geendet = geendet || ::waitpid(kind, &status, WNOHANG) == kind; }));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the work never began, 3: the end said it ended, 4: the end waited for "
                                         "it, 5: the computing work never began, 6: the pool said it ended, 7: the "
                                         "pool's end waited for it";
}

}  // namespace
