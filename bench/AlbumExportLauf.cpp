// Exports an album as a web album, as the export run does it (every page, then the frameset and
// menus), with reduced pictures: brisora_albumexport PHOTO_FOLDER WORK_FOLDER [PAGES [MODE]]
// The album holds every JPEG of the folder, spread evenly over the pages, each shown at 400 × 300;
// the web album goes to WORK_FOLDER/web/. MODE "neu" (the default) exports into an empty folder;
// "wieder" exports again into the folder as an earlier run left it; "fuenf" first writes five
// photos of different pages anew (the same bytes, a new file, as a tool that saves them does) and
// then exports again. Prints the page and picture counts, the wall time of the export and how many
// web pictures it made; set beside vipsthumbnail and the decoder's floor in albumexport_peers.sh.
// Fails when the run made other pictures than its mode asks for (all, none, the five).
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "album/Kern.h"
#include "album/Seitentabellen.h"
#include "export/Exportlauf.h"
#include "export/Webbild.h"
#include "export/Webbildwandler.h"
#include "platform/Fensterpost.h"
#include "Webbilder.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PHOTO_FOLDER WORK_FOLDER [PAGES]\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const int seiten = argc > 3 ? std::max(1, std::stoi(argv[3])) : 50;
    const std::string modus = argc > 4 ? argv[4] : "neu";
    if (modus != "neu" && modus != "wieder" && modus != "fuenf") {
        std::fprintf(stderr, "MODE is neu, wieder or fuenf\n");
        return 2;
    }
    std::vector<std::string> fotos;
    for (const auto& e : fs::directory_iterator(argv[1]))
        if (e.path().extension() == ".jpg")
            fotos.push_back(fs::absolute(e.path()).string());
    std::sort(fotos.begin(), fotos.end());
    const std::string arbeit = fs::absolute(argv[2]).string() + "/";
    if (modus == "neu")
        fs::remove_all(arbeit + "web");
    size_t erwartet = modus == "neu" ? fotos.size() : 0;
    if (modus == "fuenf") {
        // Photos 0, 41, 82, … lie on five different pages.
        for (size_t f = 0; f < fotos.size() && erwartet < 5; f += 41, ++erwartet) {
            const std::string neu = fotos[f] + ".neu";
            fs::copy_file(fotos[f], neu, fs::copy_options::overwrite_existing);
            fs::rename(neu, fotos[f]);
        }
    }
    fs::create_directories(arbeit + "programm");

    auto& k = album::kern();
    k.Zuruecksetzen();
    k.Programmpfad = arbeit + "programm/";
    auto& a = k.AlbumDaten;
    a.Albumname = "Messung";
    a.Albumpfad = arbeit;
    a.Albumdatei = "Messung.apr";
    a.HTMLVerkleinern = album::kWahr;
    a.HTMLJpegQualitaet = 90;
    for (int s = 0; s < seiten; ++s) {
        album::tSeite seite;
        for (size_t f = static_cast<size_t>(s); f < fotos.size(); f += static_cast<size_t>(seiten)) {
            album::tBildElement b;
            const auto nr = static_cast<int16_t>(seite.Bilder.size() - 1);
            b.Links = static_cast<int16_t>(10 + 410 * (nr % 2));
            b.Oben = static_cast<int16_t>(10 + 310 * (nr / 2));
            b.Breite = 400;
            b.Hoehe = 300;
            b.Bilddatei = fotos[f];
            b.LinkVerhalten() = -1;
            seite.Bilder.push_back(b);
        }
        const int16_t slot = album::FreierSeitenIndex();
        k.SeitenDaten[static_cast<size_t>(slot)] = seite;
        a.Seitenliste.push_back({"Seite" + std::to_string(s + 1), "", "", slot});
        ++a.Seitenanzahl;
    }

    webexport::Exportdienste dienste;
    dienste.PfadSuchen = [&](const std::string&) { return arbeit + "web/"; };
    dienste.Bildwandler = std::make_shared<webexport::Webbildwandler>();
    const auto vorher = bench::Webbilder(arbeit + "web");
    const auto start = std::chrono::steady_clock::now();
    webexport::Exportlauf lauf(false, webexport::OffenesAlbum(), dienste);
    // Without a window the steps' continuations wait in the core's queue, run here as they come;
    // the run's pauses between steps are the window's timer's, not the work's.
    const auto warte = [](const std::function<bool()>& fertig) {
        while (!fertig())
            (void)platform::ArbeiteFensterpostAb(std::chrono::milliseconds(100));
    };
    for (int takt = lauf.Form_Load(); takt != 0;) {
        takt = lauf.Timer2_Timer();
        if (takt == webexport::Exportlauf::kLaeuft) {
            warte([&] { return !lauf.Laeuft(); });
            takt = lauf.NaechsterTakt();
        }
    }
    bool beendet = false;
    lauf.Form_Unload([&] { beendet = true; });
    warte([&] { return beendet; });
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto nachher = bench::Webbilder(arbeit + "web");
    const size_t bilder = nachher.size();
    size_t gemacht = 0;
    for (const auto& [name, nummer] : nachher) {
        const auto alt = vorher.find(name);
        gemacht += alt == vorher.end() || alt->second != nummer ? 1 : 0;
    }
    std::printf("%d pages, %zu reduced pictures in %.3f s, %zu of them made\n", seiten, bilder, s, gemacht);
    return bilder == fotos.size() && gemacht == erwartet ? 0 : 1;
}
