// The web album export through its window in the started program, as the user waits for it: an
// album of PAGES pages (default 50) of PER_PAGE photos (default 10) of 6000 × 4000, each shown at
// 400 × 300, written with the program's writer into a fresh folder (its pages closed, so the
// export reads their files), exported with reduced pictures into a fresh folder by the export
// window: its timer, its steps away from the window's thread, its end. The photo is one camera-like
// JPEG made once in PHOTO_FOLDER and linked under every name. Prints the time from the window's
// load (the folder chosen) to the run's end, and from its first tick (one second after the load)
// to the end, with the count of web pictures written; exportfenster_peers.sh sets brisora_jpegboden
// on the same files and threads beside it.
//   brisora_exportfenster PHOTO_FOLDER [PAGES] [PER_PAGE]
// Fails when the run did not write a web picture for every photo.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>

#include "Benchprogrammlauf.h"
#include "Testbild.h"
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

// Writes the album and its page files into `ordner`; the album's record with its pages closed.
std::optional<album::tAlbum> schreibeAlbum(const std::string& ordner, const std::vector<std::string>& fotos, int seiten,
                                           int jeSeite)
{
    auto& k = album::kern();
    auto& a = k.AlbumDaten;
    album::LadeStandards(a);
    a.Albumname = "Messung";
    a.Albumpfad = ordner;
    a.Albumdatei = "Messung.apr";
    a.HTMLVerkleinern = album::kWahr;
    a.HTMLJpegQualitaet = 90;
    for (int s = 0; s < seiten; ++s) {
        album::tSeite seite;
        for (int i = 0; i < jeSeite; ++i) {
            album::tBildElement b;
            b.Links = static_cast<int16_t>(10 + 410 * (i % 2));
            b.Oben = static_cast<int16_t>(10 + 310 * (i / 2));
            b.Breite = 400;
            b.Hoehe = 300;
            b.LinkVerhalten() = -1;
            b.Bilddatei = fotos[static_cast<size_t>(s * jeSeite + i)];
            seite.Bilder.push_back(b);
        }
        const int16_t slot = album::FreierSeitenIndex();
        k.SeitenDaten[static_cast<size_t>(slot)] = seite;
        const std::string name = "Seite" + std::to_string(s + 1);
        a.Seitenliste.push_back({name, name + ".apg", ordner, 0});
        ++a.Seitenanzahl;
        if (!album::Melde(album::SpeichereDatei(ordner + name + ".apg", slot)))
            return std::nullopt;
        album::GibSlotFrei(slot);
    }
    if (!album::Melde(album::SpeichereDatei(ordner + "Messung.apr", 0)))
        return std::nullopt;
    return a;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_exportfenster PHOTO_FOLDER [PAGES] [PER_PAGE]\n");
        return 2;
    }
    const int seiten = argc > 2 ? std::max(1, std::stoi(argv[2])) : 50;
    const int jeSeite = argc > 3 ? std::max(1, std::stoi(argv[3])) : 10;
    const std::vector<std::string> fotos = bench::VerlinkteFotos(argv[1], seiten * jeSeite, 6000, 4000);
    if (fotos.empty()) {
        std::fprintf(stderr, "cannot write the photos\n");
        return 1;
    }
    const fs::path arbeit = fs::temp_directory_path() / ("brisora-exportfenster-" + std::to_string(::getpid()));
    const std::string albumordner = (arbeit / "album").string() + "/";
    const std::string web = (arbeit / "web").string() + "/";
    fs::create_directories(albumordner);
    if (!bench::RichteProgrammEin(arbeit))
        return 1;
    const std::optional<album::tAlbum> messung = schreibeAlbum(albumordner, fotos, seiten, jeSeite);
    if (!messung)
        return 1;
    std::optional<Uhr::time_point> geladen, ersterTakt, ende;
    size_t webbilder = 0;
    std::string meldungen;
    bench::LaufeImProgramm([&] {
        // The album as the program holds it after an open whose page windows were closed.
        album::SchliesseAlleSeiten();
        album::kern().AlbumDaten = *messung;
        webexport::Exportdienste dienste;
        dienste.PfadSuchen = [&](const std::string&) { return web; };
        dienste.Bildwandler = std::make_shared<webexport::Webbildwandler>();
        dienste.Status = [&](const std::string&) {
            if (!ersterTakt)
                ersterTakt = Uhr::now();
        };
        // Shown as the mail run shows it, without its own event loop: the start's timer, which
        // closes modal windows, leaves it alone; the normal run's steps.
        auto* fenster = new exportui::FrmHTMLGenerator(false, webexport::OffenesAlbum(), dienste,
                                                       hauptfenster::frmMDI::Instanz());
        fenster->show();
        fenster->Form_Load();
        geladen = Uhr::now();
        while (!fenster->Beendet())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        ende = Uhr::now();
        for (const auto& n : fenster->Lauf().NimmNachrichten())
            meldungen += n.text + "\n";
        meldungen += fenster->Lauf().Abschlussmeldung().text;
        delete fenster;
        std::error_code fehler;
        for (const auto& e : fs::directory_iterator(web, fehler))
            webbilder += e.path().filename().string().find("_b") != std::string::npos;
    });
    if (!geladen || !ersterTakt || !ende) {
        std::fprintf(stderr, "the export did not run\n");
        return 1;
    }
    std::printf("%d pages of %d photos 6000x4000 shown at 400x300, %d threads: %zu web pictures\n", seiten, jeSeite,
                platform::Faeden(), webbilder);
    std::printf("from the load to the end in %.3f s\n", sekunden(*ende - *geladen));
    std::printf("from the first tick to the end in %.3f s\n", sekunden(*ende - *ersterTakt));
    std::error_code fehler;
    fs::remove_all(arbeit, fehler);
    if (webbilder != fotos.size()) {
        std::fprintf(stderr, "%s\n", meldungen.c_str());
        return 1;
    }
    return 0;
}
