// Many camera pictures inserted in one run on an offscreen page window: N JPEG files of
// 4000 × 3000 (default 100, made once in the folder), queued and inserted with the album's default
// options. The picture dialog's OK is stood in for as the real one works: it decodes the whole
// file to take the picture's size, then the picture is shown from its record (the page loads it
// reduced to its box, the album's default). Prints the run's time, the part spent in the OKs and
// the processor time of the window's thread in the run (what it adds to the decoding). bildereinfuegen_peers.sh sets djpeg over the same files
// beside it. The pictures go onto a new album's page in the started program (main window offscreen,
// its status line and progress bar), as the user waits for them; "ohne" uses a bare MDI area.
// With BRISORA_BENCH_ESCAPE_MS=T the user presses Escape T ms after the run began (in the page
// window, which has the keyboard): prints how long the run took after it to end and the process to
// fall idle (its workers' decoders stopped), and how many pictures stayed. With
// BRISORA_BENCH_ENDUNG=.psd (any ending) the files of FOLDER with that ending are inserted instead,
// as they are (N is then ignored). With
// BRISORA_BENCH_BEENDEN_MS=T the program ends T ms after the run began, the reads under way, as
// the user quits it: prints how long its end (`ui::BeendeArbeiten`, `platform::BeendePool`) took.
//   brisora_bildereinfuegen FOLDER [N] [ohne]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include "Benchprogrammlauf.h"
#include "Fadenzeit.h"
#include "Steuerbild.h"
#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "controls/host/Steuerregister.h"
#include "dialogs/bild/frmFrageBild.h"
#include "imaging/JpegDatei.h"
#include "pages/Elementdialoge.h"
#include "pages/frmNotePad.h"
#include "pages/seitenfenster/Albumbefehle.h"
#include "platform/Arbeitspool.h"
#include "platform/Baender.h"
#include "ui/Arbeitsfenster.h"

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

double sekunden(Uhr::duration d) { return std::chrono::duration<double>(d).count(); }

// The processor time of the whole process, every thread, in seconds.
double prozesszeit()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Waits until the process falls idle (below 5 % of a core over 50 ms); when that began.
Uhr::time_point ruhig()
{
    for (;;) {
        const auto start = Uhr::now();
        const double vorher = prozesszeit();
        ::usleep(50000);
        if (prozesszeit() - vorher < 0.05 * 0.05)
            return start;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_bildereinfuegen FOLDER [N] [ohne]\n");
        return 2;
    }
    const int n = argc > 2 ? std::stoi(argv[2]) : 100;
    const bool ohne = argc > 3 && std::string(argv[3]) == "ohne";
    std::vector<std::string> pfade;
    if (const char* endung = std::getenv("BRISORA_BENCH_ENDUNG")) {
        for (const auto& eintrag : fs::directory_iterator(argv[1]))
            if (eintrag.path().extension() == endung)
                pfade.push_back(eintrag.path().string());
        std::sort(pfade.begin(), pfade.end());
    } else {
        pfade = bench::Kamerafotos(argv[1], n);
    }
    if (pfade.empty()) {
        std::fprintf(stderr, "cannot write the pictures\n");
        return 1;
    }
    const fs::path programm = fs::temp_directory_path() / ("brisora-bildereinfuegen-" + std::to_string(::getpid()));
    if (!bench::RichteProgrammEin(programm))
        return 1;
    Uhr::duration ok{};
    Uhr::duration lauf{};
    double hauptfaden = 0;
    size_t eingefuegt = 0;
    const char* escapeMs = std::getenv("BRISORA_BENCH_ESCAPE_MS");
    const char* beendenMs = std::getenv("BRISORA_BENCH_BEENDEN_MS");
    std::optional<Uhr::time_point> escape, ende, still, verlassen;
    // A new album's page, as the new-album command opens it, and the pictures queued and inserted.
    const auto fuegeEin = [&] {
        if (!bench::Antwort(seitenfenster::StarteNeuesAlbum))
            return;
        auto* fenster = dynamic_cast<seiten::frmNotePad*>(album::kern().SeitenFenster[1].get());
        const auto uebernehmen = seiten::elementdialoge().BildUebernehmen;
        seiten::elementdialoge().BildUebernehmen = [&](album::ISeitenFenster& f, int16_t nr, bool proportional, bool original) {
            const auto start = Uhr::now();
            bilddialog::UebernimmBild(static_cast<int16_t>(f.Slot()), nr, proportional, original);
            ok += Uhr::now() - start;
        };
        fenster->BilderEinreihen(pfade, 10, 10);
        const auto start = Uhr::now();
        const double faden = bench::Fadenzeit();
        // The run reads the files beside the window and goes on from its event loop.
        fenster->tmrBilderEinfuegen_Timer();
        if (escapeMs)
            QTimer::singleShot(std::stoi(escapeMs), [&, fenster] {
                escape = Uhr::now();
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(fenster, &taste);
            });
        bool beenden = false;
        QTimer beendenUhr;
        beendenUhr.setSingleShot(true);
        QObject::connect(&beendenUhr, &QTimer::timeout, [&] { beenden = true; });
        if (beendenMs)
            beendenUhr.start(std::stoi(beendenMs));
        while (fenster->FuegtEin() && !beenden)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The user quits: the page stays as it is, its reads under way, until the program's end.
        if (fenster->FuegtEin()) {
            verlassen = Uhr::now();
            return;
        }
        ende = Uhr::now();
        if (escape)
            still = ruhig();
        hauptfaden = bench::Fadenzeit() - faden;
        lauf = Uhr::now() - start;
        eingefuegt = album::kern().SeitenDaten[1].Bilder.size() - 1;
        seiten::elementdialoge().BildUebernehmen = uebernehmen;
        album::SchliesseAlleSeiten();
    };
    if (!ohne) {
        bench::LaufeImProgramm(fuegeEin);
    } else {
        bench::LaufeOhneHauptfenster(fuegeEin);
        seiten::elementdialoge().Zuruecksetzen();
    }
    if (verlassen) {
        // As the program's end does once its event loop has returned and its windows are gone.
        const auto fensterWeg = Uhr::now();
        const auto frist = Uhr::now() + platform::kEndfrist;
        (void)ui::BeendeArbeiten(frist);
        (void)platform::BeendePool(frist);
        const auto beendet = Uhr::now();
        std::printf("exit after     %8.3f s with the reads under way: ended %.3f s later (goal: 0.5 s), %.3f s of it "
                    "waiting for the workers\n",
                    std::stod(beendenMs) / 1000, sekunden(beendet - *verlassen), sekunden(beendet - fensterWeg));
        fs::remove_all(programm);
        return 0;
    }

    std::printf("%zu of %zu pictures inserted, %d threads, %s\n", eingefuegt, pfade.size(), platform::Faeden(),
                ohne ? "without the main window" : "in the started program");
    std::printf("run            %8.3f s  (%.1f ms a picture)\n", sekunden(lauf), 1000.0 * sekunden(lauf) / static_cast<double>(pfade.size()));
    std::printf("OKs            %8.3f s  (%.0f %% of the run: size, record, the picture drawn from what was read ahead)\n",
                sekunden(ok), 100.0 * sekunden(ok) / sekunden(lauf));
    std::printf("window thread  %8.3f s  processor time in the run (%.1f ms a picture)\n", hauptfaden,
                1000.0 * hauptfaden / static_cast<double>(pfade.size()));
    if (escape && ende && still) {
        std::printf("Escape after   %8.3f s: the run ended %.3f s later, the process idle %.3f s later; %zu pictures stayed\n",
                    sekunden(*escape - (*ende - lauf)), sekunden(*ende - *escape), sekunden(std::max(*still, *escape) - *escape),
                    eingefuegt);
        fs::remove_all(programm);
        return 0;
    }
    std::error_code fehler;
    fs::remove_all(programm, fehler);
    return eingefuegt == pfade.size() ? 0 : 1;
}
