// What a user feels while the program works, in the started program's real window under an X
// server: a key pressed through the server (xdotool, every 300 ms) is timed from the moment the
// probe starts xdotool until the program hands the key to the window in front. First with nothing
// running (the floor: xdotool's start, the server, the toolkit and the event loop), then while N
// camera photos of 4000 × 3000 are inserted into a new album's page, read beside the window, and
// with BRISORA_BENCH_OEFFNEFOTOS=FOLDER while an album of 60 photos of 6000 × 4000 opens (every
// computing thread of the pool decoding), and with BRISORA_BENCH_EXPORTFOTOS=FOLDER while an album
// of 300 of them is exported to a web album through the export window. A window that waits for a worker, or runs a nested
// loop that holds back user input, shows here where a ping would not. Prints, for each phase, the
// keys pressed, delivered and lost (the server's focus elsewhere), and the median and longest wait.
//   brisora_tastwartezeit FOLDER [N [FILE ...]]   (tastwartezeit.sh runs it under Xvfb and openbox)
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "Benchprogrammlauf.h"
#include "Exportalbum.h"
#include "Testbild.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "app/fenster/frmMDI.h"
#include "export/Webbildwandler.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "pages/Albumoeffnen.h"
#include "pages/frmNotePad.h"
#include "pages/seitenfenster/Albumbefehle.h"
#include "platform/Arbeitspool.h"

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

// Presses a probe key through the X server every 300 ms while it lives, F20 to F35 in turn so that
// each arrival is known by its key; the program's event filter notes when each one arrives.
class Tastprobe : public QObject {
public:
    Tastprobe()
    {
        QCoreApplication::instance()->installEventFilter(this);
        mFaden = std::thread([this] {
            for (int i = 0; !mEnde; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                const int taste = kTasten[static_cast<size_t>(i) % kTasten.size()];
                {
                    const std::lock_guard sperre(mSperre);
                    mGedrueckt.push_back({taste, Uhr::now(), std::nullopt});
                }
                // The key may arrive before xdotool has ended: the press counts from its start, and
                // the idle phase shows what xdotool's start adds.
                const std::string befehl = "xdotool key F" + std::to_string(20 + (taste - Qt::Key_F20));
                (void)std::system(befehl.c_str());
            }
        });
    }
    ~Tastprobe() override
    {
        mEnde = true;
        mFaden.join();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    // Starts a phase: what came before is forgotten.
    void Neu()
    {
        const std::lock_guard sperre(mSperre);
        mGedrueckt.clear();
    }
    void Melde(const char* phase)
    {
        const std::lock_guard sperre(mSperre);
        std::vector<double> ms;
        size_t angekommen = 0, verloren = 0;
        for (size_t i = 0; i < mGedrueckt.size(); ++i) {
            const Druck& d = mGedrueckt[i];
            angekommen += d.an ? 1 : 0;
            // Keys come in the order they were pressed: one passed by a later key went elsewhere
            // (the server's focus was on no window of the program), one not passed still waits and
            // counts until now.
            const bool ueberholt = std::any_of(mGedrueckt.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                               mGedrueckt.end(), [](const Druck& spaeter) { return spaeter.an.has_value(); });
            if (!d.an && ueberholt) {
                ++verloren;
                continue;
            }
            ms.push_back(std::chrono::duration<double, std::milli>(d.an.value_or(Uhr::now()) - d.ab).count());
        }
        std::sort(ms.begin(), ms.end());
        const double median = ms.empty() ? 0 : ms[ms.size() / 2];
        const double laengste = ms.empty() ? 0 : ms.back();
        std::printf("%-10s keys %3zu delivered %3zu lost %zu  median %6.0f ms  longest %6.0f ms", phase,
                    mGedrueckt.size(), angekommen, verloren, median, laengste);
        // The first phase is the floor; each later one says how far above it its keys waited.
        if (!mBoden)
            mBoden = laengste;
        else
            std::printf("  (%+.0f ms above idle's longest; goal: at most 100)", laengste - *mBoden);
        std::printf("\n");
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // A key reaches several objects on its way (window, widget): the window, its first, counts.
        if (ereignis->type() == QEvent::KeyPress && ziel->isWindowType()) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            const std::lock_guard sperre(mSperre);
            // The oldest press of this key not yet arrived.
            for (Druck& d : mGedrueckt)
                if (d.taste == taste && !d.an) {
                    d.an = Uhr::now();
                    break;
                }
        }
        return false;
    }

private:
    static constexpr std::array<int, 16> kTasten = {
        Qt::Key_F20, Qt::Key_F21, Qt::Key_F22, Qt::Key_F23, Qt::Key_F24, Qt::Key_F25, Qt::Key_F26, Qt::Key_F27,
        Qt::Key_F28, Qt::Key_F29, Qt::Key_F30, Qt::Key_F31, Qt::Key_F32, Qt::Key_F33, Qt::Key_F34, Qt::Key_F35};
    struct Druck {
        int taste;
        Uhr::time_point ab;
        std::optional<Uhr::time_point> an;
    };
    std::mutex mSperre;
    std::vector<Druck> mGedrueckt;
    std::optional<double> mBoden;  // the idle phase's longest wait
    std::atomic<bool> mEnde{false};
    std::thread mFaden;
};

constexpr int kExportseiten = 30;
constexpr int kOeffnenseiten = 6;
constexpr int kJeSeite = 10;


void laufeFuer(std::chrono::milliseconds dauer)
{
    const auto ende = Uhr::now() + dauer;
    while (Uhr::now() < ende)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_tastwartezeit FOLDER [N [FILE ...]]\n");
        return 2;
    }
    const int n = argc > 2 ? std::stoi(argv[2]) : 100;
    std::vector<std::string> pfade = n > 0 ? bench::Kamerafotos(argv[1], n) : std::vector<std::string>{};
    // Pictures of the user's own after the photos, such as a progressive JPEG of 8192 × 8192.
    for (int i = 3; i < argc; ++i)
        pfade.emplace_back(argv[i]);
    if (pfade.empty()) {
        std::fprintf(stderr, "cannot write the pictures\n");
        return 1;
    }
    // With BRISORA_BENCH_EXPORTFOTOS, an album of a camera photo made there (linked under many
    // names) is exported too.
    const char* exportordner = std::getenv("BRISORA_BENCH_EXPORTFOTOS");
    const std::vector<std::string> exportfotos =
        exportordner && *exportordner
            ? bench::VerlinkteFotos(exportordner, kExportseiten * kJeSeite, 6000, 4000)
            : std::vector<std::string>{};
    // With BRISORA_BENCH_OEFFNEFOTOS, an album of 60 such photos is opened.
    const char* oeffnenfotoordner = std::getenv("BRISORA_BENCH_OEFFNEFOTOS");
    const std::vector<std::string> oeffnenfotos =
        oeffnenfotoordner && *oeffnenfotoordner
            ? bench::VerlinkteFotos(oeffnenfotoordner, kOeffnenseiten * kJeSeite, 6000, 4000)
            : std::vector<std::string>{};
    const fs::path programm = fs::temp_directory_path() / ("brisora-tastwartezeit-" + std::to_string(::getpid()));
    const std::string albumordner = (programm / "album").string() + "/";
    const std::string web = (programm / "web").string() + "/";
    fs::create_directories(albumordner);
    if (!bench::RichteProgrammEin(programm))
        return 1;
    bool eingefuegt = false;
    bench::LaufeImProgramm([&] {
        Tastprobe probe;
        // The keys go to the window with the focus: the phase starts once the main window has it.
        const auto frist = Uhr::now() + std::chrono::seconds(20);
        while (!QGuiApplication::focusWindow() && Uhr::now() < frist)
            laufeFuer(std::chrono::milliseconds(50));
        laufeFuer(std::chrono::milliseconds(1000));
        probe.Neu();
        laufeFuer(std::chrono::milliseconds(5000));
        probe.Melde("idle");

        const bool neu = bench::Antwort(seitenfenster::StarteNeuesAlbum);
        auto* fenster = neu ? dynamic_cast<seiten::frmNotePad*>(album::kern().SeitenFenster[1].get()) : nullptr;
        if (!fenster)
            return;
        laufeFuer(std::chrono::milliseconds(1000));
        fenster->BilderEinreihen(pfade, 10, 10);
        probe.Neu();
        const auto start = Uhr::now();
        fenster->tmrBilderEinfuegen_Timer();
        while (fenster->FuegtEin())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const double sekunden = std::chrono::duration<double>(Uhr::now() - start).count();
        probe.Melde("inserting");
        std::printf("           %d photos 4000x3000 and %d further pictures inserted in %.2f s\n", n,
                    static_cast<int>(pfade.size()) - n, sekunden);
        eingefuegt = album::kern().SeitenDaten[1].Bilder.size() - 1 == pfade.size();
        album::SchliesseAlleSeiten();

        // An album of 60 photos of 6000 × 4000 opened: every page reads its photos on every
        // computing thread of the pool while the window answers.
        const std::string oeffnenordner = (programm / "oeffnen").string() + "/";
        fs::create_directories(oeffnenordner);
        if (oeffnenfotos.empty() || !bench::SchreibeExportalbum(oeffnenordner, oeffnenfotos, kOeffnenseiten, kJeSeite, false))
            return;
        album::kern().AlbumDaten = album::tAlbum();
        laufeFuer(std::chrono::milliseconds(1000));
        probe.Neu();
        const auto oeffnenstart = Uhr::now();
        (void)bench::Antwort([&](std::function<void(bool)> danach) {
            seiten::StarteAlbumOeffnen(oeffnenordner + "Messung.apr", std::move(danach));
        });
        while (bench::SeitenLadenNoch())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        probe.Melde("opening");
        std::printf("           %d pages of %d photos 6000x4000 opened in %.2f s on %d computing threads\n", kOeffnenseiten,
                    kJeSeite, std::chrono::duration<double>(Uhr::now() - oeffnenstart).count(), platform::Faeden());
        album::SchliesseAlleSeiten();
        if (exportfotos.empty())
            return;

        // The web album export through its window, its pictures reduced beside the window.
        const std::optional<album::tAlbum> messung =
            bench::SchreibeExportalbum(albumordner, exportfotos, kExportseiten, kJeSeite, false);
        if (!messung)
            return;
        album::kern().AlbumDaten = *messung;
        webexport::Exportdienste dienste;
        dienste.PfadSuchen = [&](const std::string&) { return web; };
        dienste.Bildwandler = std::make_shared<webexport::Webbildwandler>();
        auto* exportfenster = new exportui::FrmHTMLGenerator(false, webexport::OffenesAlbum(), dienste,
                                                             hauptfenster::frmMDI::Instanz());
        exportfenster->show();
        laufeFuer(std::chrono::milliseconds(1000));
        probe.Neu();
        const auto exportstart = Uhr::now();
        exportfenster->Form_Load();
        while (!exportfenster->Beendet())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        probe.Melde("exporting");
        std::printf("           %d pages of %d photos 6000x4000 exported in %.1f s\n", kExportseiten, kJeSeite,
                    std::chrono::duration<double>(Uhr::now() - exportstart).count());
        delete exportfenster;
    });
    std::error_code fehler;
    fs::remove_all(programm, fehler);
    return eingefuegt ? 0 : 1;
}
