// The web album export through its window in the started program, as the user waits for it: an
// album of PAGES pages (default 50) of PER_PAGE photos (default 10) of 6000 × 4000, each shown at
// 400 × 300, written with the program's writer into a fresh folder (its pages closed, so the
// export reads their files), exported with reduced pictures into a fresh folder by the export
// window: its load, its steps away from the window's thread, its end. The photo is one camera-like
// JPEG made once in PHOTO_FOLDER and linked under every name. Prints the time from the window's
// load (the folder chosen) to the run's end, and from its first step to the end, with the count
// of web pictures written; exportfenster_peers.sh sets brisora_jpegboden on the same files and
// threads beside it.
// MODE "fuenf" and "wieder" export twice into the same folder through the window, and time the
// second run alone: "fuenf" first writes five photos of different pages anew (the same bytes, a
// new file, as a tool that saves them does; photos 0, 41, 82, … when there are 200), so the
// second run makes only their five web pictures; "wieder" changes nothing, so it makes none.
// "mail" runs the mail export instead, with every photo's element linked to its photo (as the
// picture index links its thumbnails), so the archive carries every photo whole (the photos then
// differ, each file a copy with a comment of its own; a folder of its own for them): it prints the
// process's memory before the load and its peak in the run above that, and the archive's size
// (mailarchiv.sh). With BRISORA_BENCH_ALBUM=FOLDER the album is written into FOLDER and kept
// there, and nothing is exported: an album to try in the program.
//   brisora_exportfenster PHOTO_FOLDER [PAGES] [PER_PAGE] [mail|fuenf|wieder]
// Fails when the run did not write a web picture for every photo, or made other pictures than its
// mode asks for (all, the five, none), or the mail run no archive.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include "Benchprogrammlauf.h"
#include "Exportalbum.h"
#include "Testbild.h"
#include "Webbilder.h"
#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "album/Standards.h"
#include "app/fenster/frmMDI.h"
#include "export/Webbildwandler.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "platform/Baender.h"

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

double sekunden(Uhr::duration d) { return std::chrono::duration<double>(d).count(); }

// A line of the process's status ("VmRSS", "VmHWM") in KiB.
long status(const char* feld)
{
    std::ifstream datei("/proc/self/status");
    std::string zeile;
    const std::string anfang = std::string(feld) + ":";
    while (std::getline(datei, zeile))
        if (zeile.rfind(anfang, 0) == 0)
            return std::stol(zeile.substr(anfang.size()));
    return -1;
}

// Sets the process's peak back to what it holds now.
void setzeSpitzeZurueck()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Writes five photos of different pages anew, as a tool saving them does: photos 0, n/5, …
void schreibeFuenfNeu(const std::vector<std::string>& fotos)
{
    const size_t schritt = std::max<size_t>(1, fotos.size() / 5 + 1);
    for (size_t f = 0, n = 0; f < fotos.size() && n < 5; f += schritt, ++n) {
        const std::string neu = fotos[f] + ".neu";
        fs::copy_file(fotos[f], neu, fs::copy_options::overwrite_existing);
        fs::rename(neu, fotos[f]);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_exportfenster PHOTO_FOLDER [PAGES] [PER_PAGE] [mail|fuenf|wieder]\n");
        return 2;
    }
    const int seiten = argc > 2 ? std::max(1, std::stoi(argv[2])) : 50;
    const int jeSeite = argc > 3 ? std::max(1, std::stoi(argv[3])) : 10;
    const std::string modus = argc > 4 ? argv[4] : "neu";
    if (modus != "neu" && modus != "mail" && modus != "fuenf" && modus != "wieder") {
        std::fprintf(stderr, "MODE is mail, fuenf or wieder\n");
        return 2;
    }
    const bool mail = modus == "mail";
    const bool zweimal = modus == "fuenf" || modus == "wieder";
    const char* behalten = std::getenv("BRISORA_BENCH_ALBUM");
    // The mail run copies every photo: they must differ, or it would copy one for all.
    const std::vector<std::string> fotos = mail ? bench::VerschiedeneFotos(argv[1], seiten * jeSeite, 6000, 4000)
                                                : bench::VerlinkteFotos(argv[1], seiten * jeSeite, 6000, 4000);
    if (fotos.empty()) {
        std::fprintf(stderr, "cannot write the photos\n");
        return 1;
    }
    const fs::path arbeit = behalten && *behalten
                                ? fs::path(behalten)
                                : fs::temp_directory_path() / ("brisora-exportfenster-" + std::to_string(::getpid()));
    const std::string albumordner = (arbeit / "album").string() + "/";
    const std::string web = (arbeit / "web").string() + "/";
    fs::create_directories(albumordner);
    if (!bench::RichteProgrammEin(arbeit))
        return 1;
    const std::optional<album::tAlbum> messung = bench::SchreibeExportalbum(albumordner, fotos, seiten, jeSeite, mail);
    if (!messung)
        return 1;
    if (behalten && *behalten) {
        std::printf("%s\n", (albumordner + "Messung.apr").c_str());
        return 0;
    }
    long ruhe = 0, spitze = 0, vorArchiv = 0, spitzeVorArchiv = 0;
    std::optional<Uhr::time_point> geladen, ersterTakt, ende;
    std::string meldungen;
    std::map<std::string, ino_t> vorher, nachher;
    bench::LaufeImProgramm([&] {
        // One run through the export window, as the menu starts it; true when it went to its end.
        const auto exportiere = [&] {
            geladen.reset();
            ersterTakt.reset();
            ende.reset();
            // The album as the program holds it after an open whose page windows were closed.
            album::SchliesseAlleSeiten();
            album::kern().AlbumDaten = *messung;
            webexport::Exportdienste dienste;
            dienste.PfadSuchen = [&](const std::string&) { return web; };
            dienste.Bildwandler = std::make_shared<webexport::Webbildwandler>();
            dienste.Status = [&](const std::string& text) {
                if (!ersterTakt)
                    ersterTakt = Uhr::now();
                // The archive's step begins: what it holds is measured on its own.
                if (mail && text == "Messung.zip") {
                    vorArchiv = status("VmRSS");
                    spitzeVorArchiv = status("VmHWM");
                    setzeSpitzeZurueck();
                }
            };
            // Shown as the mail run shows it, without its own event loop: the start's timer, which
            // closes modal windows, leaves it alone; the normal run's steps.
            auto* fenster = new exportui::FrmHTMLGenerator(mail, webexport::OffenesAlbum(), dienste,
                                                           hauptfenster::frmMDI::Instanz());
            fenster->show();
            ruhe = status("VmRSS");
            setzeSpitzeZurueck();
            fenster->Form_Load();
            geladen = Uhr::now();
            while (!fenster->Beendet())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            ende = Uhr::now();
            spitze = status("VmHWM");
            for (const auto& n : fenster->Lauf().NimmNachrichten())
                meldungen += n.text + "\n";
            meldungen += fenster->Lauf().Abschlussmeldung().text;
            delete fenster;
        };
        if (zweimal) {
            exportiere();
            if (modus == "fuenf")
                schreibeFuenfNeu(fotos);
            // The second run starts from a calm machine, as the user's would.
            ::sync();
        }
        vorher = bench::Webbilder(web);
        exportiere();
        nachher = bench::Webbilder(web);
    });
    if (!geladen || !ersterTakt || !ende) {
        std::fprintf(stderr, "the export did not run\n");
        return 1;
    }
    std::error_code fehler;
    uint64_t archiv = fs::file_size(web + "brMessung.zip", fehler);
    if (fehler)
        archiv = 0;
    size_t gemacht = 0;
    for (const auto& [name, nummer] : nachher) {
        const auto alt = vorher.find(name);
        gemacht += alt == vorher.end() || alt->second != nummer ? 1 : 0;
    }
    const size_t erwartet = modus == "fuenf" ? 5 : modus == "wieder" ? 0 : fotos.size();
    std::printf("%d pages of %d photos 6000x4000 shown at 400x300, %d threads: %zu web pictures, %zu made%s\n", seiten,
                jeSeite, platform::Faeden(), nachher.size(), gemacht,
                mail ? ", mail run" : zweimal ? ", the second export into the folder" : "");
    if (mail) {
        std::printf("archive of %.1f MiB; %ld MiB before the load, peak %ld MiB above that in the run\n",
                    static_cast<double>(archiv) / (1 << 20), ruhe / 1024, (std::max(spitze, spitzeVorArchiv) - ruhe) / 1024);
        std::printf("the archive's step: peak %ld MiB above the program before it (the pages' steps: %ld MiB above the load)\n",
                    (spitze - vorArchiv) / 1024, (spitzeVorArchiv - ruhe) / 1024);
    }
    std::printf("from the load to the end in %.3f s\n", sekunden(*ende - *geladen));
    std::printf("from the first step to the end in %.3f s\n", sekunden(*ende - *ersterTakt));
    fs::remove_all(arbeit, fehler);
    if (nachher.size() != fotos.size() || gemacht != erwartet || (mail && archiv == 0)) {
        std::fprintf(stderr, "%s\n", meldungen.c_str());
        return 1;
    }
    return 0;
}
