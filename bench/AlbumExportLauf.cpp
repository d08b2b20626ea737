// Exports an album as a web album, as the export run does it (every page, then the frameset and
// menus), with reduced pictures: brisora_albumexport PHOTO_FOLDER WORK_FOLDER [PAGES]
// The album holds every JPEG of the folder, spread evenly over the pages, each shown at 400 × 300;
// the web album goes to WORK_FOLDER/web/. Prints the page and picture counts and the wall time;
// set beside vipsthumbnail making the same reduced pictures in albumexport_peers.sh.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "album/Kern.h"
#include "album/Seitentabellen.h"
#include "export/Exportlauf.h"
#include "export/Webbild.h"
#include "export/Webbildwandler.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PHOTO_FOLDER WORK_FOLDER [PAGES]\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const int seiten = argc > 3 ? std::max(1, std::stoi(argv[3])) : 50;
    std::vector<std::string> fotos;
    for (const auto& e : fs::directory_iterator(argv[1]))
        if (e.path().extension() == ".jpg")
            fotos.push_back(fs::absolute(e.path()).string());
    std::sort(fotos.begin(), fotos.end());
    const std::string arbeit = fs::absolute(argv[2]).string() + "/";
    fs::remove_all(arbeit + "web");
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
    const auto start = std::chrono::steady_clock::now();
    webexport::Exportlauf lauf(false, webexport::OffenesAlbum(), dienste);
    for (int takt = lauf.Form_Load(); takt != 0;)
        takt = lauf.Timer2_Timer();  // the run's pauses between pages are the window's, not the work's
    lauf.Form_Unload();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    size_t bilder = 0;
    for (const auto& e : fs::directory_iterator(arbeit + "web"))
        bilder += e.path().filename().string().find("_b") != std::string::npos ? 1 : 0;
    std::printf("%d pages, %zu reduced pictures in %.3f s\n", seiten, bilder, s);
    return bilder == fotos.size() ? 0 : 1;
}
