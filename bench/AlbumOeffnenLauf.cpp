// Opens an album of camera photos as the program does, until every picture is drawn: PAGES pages
// (default 50) of PER_PAGE pictures (default 10) of 4000 × 3000, each shown at 240 × 180 on a grid,
// with the album's default options. The photos are made once in PHOTO_FOLDER (shared with
// brisora_bildereinfuegen); the album and its pages are written with the program's writer into a
// fresh folder, removed at the end. With BRISORA_BENCH_ALBUM=FOLDER the album (one for each PAGES ×
// PER_PAGE) and the program's folder stay in FOLDER: the first run writes them, every later one
// opens that album with the program folder of the run before, as the user opens an album that is
// there with a program started before; its process then holds only the program's start, the open
// and the closing of the pages. Prints when the main thread was free again and when the last
// picture was drawn, and the longest stretch the window's thread ran without its event loop
// (between two ticks of a timer of 1 ms) until then; then how long the process ran before the
// open command and how long closing every page took, and the processor time of the window's
// thread and of the whole process before the open, in it and closing;
// "einzeln" reads the pictures on one worker thread, as on a machine of one core. The album
// opens in the started program (main window offscreen, its status line and progress bar), as the
// user waits for it; "ohne" builds the pages in a bare MDI area without the main window. "spiel"
// opens it in play mode, as after a click on the play button (the stop button enabled): the pages
// start playing once every picture is in. "png" takes PNG photos of
// 2000 × 1500 instead (foto000.png … in PHOTO_FOLDER), each decoded every row and kept at its box.
// albumoeffnen_peers.sh sets the bare decoders (brisora_jpegboden, brisora_pngboden) and djpeg over
// the same files beside it; albumoeffnen_fenster.sh times the PNG album's open in the real program
// from the user's click until it settled.
//   brisora_albumoeffnen PHOTO_FOLDER [PAGES] [PER_PAGE] [einzeln] [ohne] [spiel] [png]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>

#include "Benchprogrammlauf.h"
#include "Fadenzeit.h"
#include "Schleifenluecke.h"
#include "Steuerbild.h"
#include "Testbild.h"
#include "album/Albumoperationen.h"
#include "platform/Baender.h"
#include "app/fenster/frmMDI.h"
#include "app/shell/Werkzeugleiste.h"
#include "album/Dateischreiber.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "album/Meldung.h"
#include "album/Standards.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "platform/Arbeitspool.h"
#include "pages/Albumoeffnen.h"
#include "pages/Bildlader.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

double sekunden(Uhr::duration d) { return std::chrono::duration<double>(d).count(); }

// The process's start, as near as a program can take it.
const Uhr::time_point gProzessstart = Uhr::now();

// Writes the album and its page files into `ordner`; the core is left without an album.
bool schreibeAlbum(const std::string& ordner, const std::vector<std::string>& fotos, int seiten, int jeSeite,
                   platform::Bildgroesse foto)
{
    auto& k = album::kern();
    auto& a = k.AlbumDaten;
    album::LadeStandards(a);
    a.Albumname = "Messung";
    for (int s = 0; s < seiten; ++s) {
        album::tSeite seite;
        for (int i = 0; i < jeSeite; ++i) {
            album::tBildElement b;
            b.Links = static_cast<int16_t>(10 + 250 * (i % 5));
            b.Oben = static_cast<int16_t>(10 + 190 * (i / 5));
            b.Breite = 240;
            b.Hoehe = 180;
            // As an inserted picture's record carries it: drawn at the size of its box.
            b.SetzeSkaliertGezeichnet({240, 180});
            b.OriginalBreite = static_cast<int16_t>(foto.breite);
            b.OriginalHoehe = static_cast<int16_t>(foto.hoehe);
            b.Proportional = album::kWahr;
            b.Bilddatei = fotos[static_cast<size_t>(s * jeSeite + i)];
            seite.Bilder.push_back(b);
        }
        const int16_t slot = album::FreierSeitenIndex();
        k.SeitenDaten[static_cast<size_t>(slot)] = seite;
        const std::string name = "Seite" + std::to_string(s + 1);
        a.Seitenliste.push_back({name, ordner, name + ".apg", 0});
        ++a.Seitenanzahl;
        if (!album::Melde(album::SpeichereDatei(ordner + name + ".apg", slot)))
            return false;
        album::GibSlotFrei(slot);
    }
    const bool geschrieben = album::Melde(album::SpeichereDatei(ordner + "Messung.apr", 0));
    album::SchliesseAlleSeiten();
    return geschrieben;
}

// The pictures drawn so far on every open page: the boxes that hold a picture. Asked by its type,
// which costs nothing, where a copy of each picture would add to the run's time.
size_t gezeigteBilder()
{
    size_t n = 0;
    const auto& status = album::kern().SeitenStatus;
    for (size_t s = 1; s < status.size(); ++s) {
        const seiten::Seitenflaeche* f = seiten::FlaecheVon(static_cast<int32_t>(s));
        for (int32_t i = 1; f && i <= f->ObergrenzeImage1(); ++i) {
            QVariant typ;
            if (f->Image1(i) && !steuerung::Hole(f->Image1(i), QStringLiteral("ImageType"), typ) && typ.toInt() != 0)
                ++n;
        }
    }
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_albumoeffnen PHOTO_FOLDER [PAGES] [PER_PAGE] [einzeln] [ohne] [spiel] [png]\n");
        return 2;
    }
    const int seiten = argc > 2 ? std::max(1, std::stoi(argv[2])) : 50;
    const int jeSeite = argc > 3 ? std::clamp(std::stoi(argv[3]), 1, 10) : 10;
    bool einzeln = false;
    bool ohne = false;
    bool spiel = false;
    bool png = false;
    for (int i = 4; i < argc; ++i) {
        einzeln = einzeln || std::string(argv[i]) == "einzeln";
        ohne = ohne || std::string(argv[i]) == "ohne";
        spiel = spiel || std::string(argv[i]) == "spiel";
        png = png || std::string(argv[i]) == "png";
    }
    const platform::Bildgroesse foto = png ? platform::Bildgroesse{2000, 1500} : platform::Bildgroesse{4000, 3000};
    const std::vector<std::string> fotos = png ? bench::Pngfotos(argv[1], seiten * jeSeite, foto.breite, foto.hoehe)
                                               : bench::Kamerafotos(argv[1], seiten * jeSeite);
    if (fotos.empty()) {
        std::fprintf(stderr, "cannot write the pictures\n");
        return 1;
    }
    const char* bleibend = std::getenv("BRISORA_BENCH_ALBUM");
    const bool behalten = bleibend && *bleibend;
    const fs::path arbeit =
        behalten ? fs::path(bleibend) : fs::temp_directory_path() / ("brisora-albumoeffnen-" + std::to_string(::getpid()));
    const fs::path albumordner =
        arbeit / ("album-" + std::to_string(seiten) + "x" + std::to_string(jeSeite) + (png ? "-png" : ""));
    const bool geschrieben = behalten && fs::exists(albumordner / "Messung.apr");
    if (!bench::RichteProgrammEin(arbeit))
        return 1;
    std::error_code fehler;
    fs::create_directories(albumordner, fehler);
    if (!geschrieben && (fehler || !schreibeAlbum(albumordner.string() + "/", fotos, seiten, jeSeite, foto)))
        return 1;

    Uhr::duration frei{};
    double laengste = 0;
    Uhr::duration alleGezeigt{};
    Uhr::duration vorher{};
    Uhr::duration schliessen{};
    size_t gezeigt = 0;
    bool geoeffnet = false;
    // Processor time: the window's thread before the open, in it and closing the pages; the
    // whole process (every thread) before the open and until every picture is drawn.
    double fadenVorher = 0, fadenOffen = 0, fadenSchliessen = 0, prozessVorher = 0, prozessOffen = 0;
    // Opens the album as the open command does and waits until every picture is drawn.
    const auto oeffne = [&] {
        if (einzeln)
            platform::SetzeFaeden(1);
        if (spiel && !ohne)
            hauptfenster::frmMDI::Instanz()->Toolbar1_ButtonClick(shell::kKnopfPlay);
        else if (spiel)
            seiten::seitenbau().StopAktiv = [] { return true; };
        fadenVorher = bench::Fadenzeit();
        prozessVorher = bench::Prozesszeit();
        const auto start = Uhr::now();
        vorher = start - gProzessstart;
        const bench::Schleifenluecke luecke;
        geoeffnet = bench::Antwort([&](std::function<void(bool)> danach) {
            seiten::StarteAlbumOeffnen((albumordner / "Messung.apr").string(), std::move(danach));
        });
        frei = Uhr::now() - start;
        while (bench::SeitenLadenNoch())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        alleGezeigt = Uhr::now() - start;
        fadenOffen = bench::Fadenzeit() - fadenVorher;
        prozessOffen = bench::Prozesszeit() - prozessVorher;
        laengste = luecke.Laengste();
        gezeigt = gezeigteBilder();
        const auto geschlossen = Uhr::now();
        const double faden = bench::Fadenzeit();
        album::SchliesseAlleSeiten();
        schliessen = Uhr::now() - geschlossen;
        fadenSchliessen = bench::Fadenzeit() - faden;
    };
    if (!ohne)
        bench::LaufeImProgramm(oeffne);
    else
        bench::LaufeOhneHauptfenster(oeffne);
    (void)platform::BeendePool(std::chrono::steady_clock::now() + platform::kEndfrist);
    const double prozessEnde = bench::Prozesszeit();
    const Uhr::duration ende = Uhr::now() - gProzessstart;

    const size_t alle = static_cast<size_t>(seiten) * static_cast<size_t>(jeSeite);
    std::printf("%zu of %zu pictures %dx%d %s drawn on %d pages (%s%s, %s)\n", gezeigt, alle, foto.breite, foto.hoehe,
                png ? "PNG" : "JPEG", seiten,
                einzeln ? "read on one worker" : "read on the workers", spiel ? ", in play mode" : "",
                ohne ? "without the main window" : "in the started program");
    std::printf("main thread free %8.3f s\n", sekunden(frei));
    std::printf("longest stretch  %8.3f s  without the event loop\n", laengste);
    std::printf("all drawn        %8.3f s  (%.1f ms a picture)\n", sekunden(alleGezeigt),
                1000.0 * sekunden(alleGezeigt) / static_cast<double>(alle));
    std::printf("before the open  %8.3f s  from the process's start%s\n", sekunden(vorher),
                geschrieben ? "" : " (the album written in it)");
    std::printf("closing          %8.3f s  every page closed\n", sekunden(schliessen));
    std::printf("processor time   %8.3f s  window thread before the open, %.3f s in it, %.3f s closing\n", fadenVorher,
                fadenOffen, fadenSchliessen);
    std::printf("                 %8.3f s  every thread before the open, %.3f s in it, %.3f s in all until here\n",
                prozessVorher, prozessOffen, prozessEnde);
    std::printf("here             %8.3f s  from the process's start\n", sekunden(ende));
    if (!behalten)
        fs::remove_all(arbeit, fehler);
    return geoeffnet && gezeigt == alle ? 0 : 1;
}
