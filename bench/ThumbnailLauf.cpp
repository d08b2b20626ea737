// Makes the explorer's thumbnails of the pictures in a folder as the explorer does on its first
// visit of a folder: every missing one handed to the thumbnail workshop (on every core), whatever
// its format. With "nacheinander" they are made one after the other on this thread instead, the
// way the window's thread made every one but the JPEGs before they all went to the workshop.
//   brisora_thumbnails FOLDER PROGRAM_FOLDER [large] [nacheinander] [PATTERN]
// PATTERN picks the files (default "*.jpg;*.jpeg"). Prints the count and the wall time, and what
// the picture helpers took (they are no children of the command, so its own clock of processor
// time leaves them out); set beside vipsthumbnail in thumbnail_peers.sh.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Hilfsdienst.h"
#include "tools/explorer/Ordnerliste.h"
#include "tools/explorer/Thumbordner.h"
#include "tools/explorer/Thumbwerkstatt.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PROGRAM_FOLDER [large] [nacheinander] [PATTERN]\n", argv[0]);
        return 2;
    }
    bool gross = false, nacheinander = false;
    std::string muster = "*.jpg;*.jpeg";
    for (int i = 3; i < argc; ++i) {
        const std::string wort = argv[i];
        if (wort == "large")
            gross = true;
        else if (wort == "nacheinander")
            nacheinander = true;
        else
            muster = wort;
    }
    const explorer::Thumbbox box = gross ? explorer::kThumbGross : explorer::kThumbKlein;
    explorer::Thumbordner ordner(argv[2], argv[1], box, gross ? 2 : 0);
    ordner.Einrichten();
    const auto start = std::chrono::steady_clock::now();
    std::vector<explorer::Thumbwerkstatt::Auftrag> auftraege;
    for (const auto& e : explorer::LeseVerzeichnis(argv[1], muster).eintraege)
        auftraege.push_back({0, e.name, ordner.QuellPfad(e.name), ordner.ThumbPfad(e.name), argv[2], box, {}});
    size_t anzahl = 0;
    if (nacheinander) {
        for (const auto& a : auftraege)
            if (explorer::erzeugeThumbNail(a.quelle, a.thumb, a.programmpfad, a.box, a.umgebung).bild)
                ++anzahl;
    } else {
        explorer::Thumbwerkstatt werkstatt;
        werkstatt.Ersetze(std::move(auftraege));
        werkstatt.WarteBisUntaetig();
        for (const auto& fertig : werkstatt.Abholen())
            if (fertig.thumbnail.bild)
                ++anzahl;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu thumbnails in %.3f s (%.1f ms each)\n", anzahl, s, anzahl ? 1000 * s / anzahl : 0.0);
    const platform::Dienstverbrauch helfer = platform::HilfsdienstVerbrauch();
    std::printf("picture helpers: %d started, %.3f s processor, peak %ld KB\n", helfer.gestartet,
                std::chrono::duration<double>(helfer.rechenzeit).count(), helfer.spitzeKb);
    return 0;
}
