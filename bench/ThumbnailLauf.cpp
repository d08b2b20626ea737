// Makes the explorer's thumbnails of every JPEG in a folder, one after the other, as the explorer
// does on its first visit of a folder: brisora_thumbnails FOLDER PROGRAM_FOLDER [large]
// Prints the count and the wall time; set beside vipsthumbnail in thumbnail_peers.sh.
#include <chrono>
#include <cstdio>
#include <string>

#include "tools/explorer/Ordnerliste.h"
#include "tools/explorer/Thumbordner.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PROGRAM_FOLDER [large]\n", argv[0]);
        return 2;
    }
    const bool gross = argc > 3 && std::string(argv[3]) == "large";
    explorer::Thumbordner ordner(argv[2], argv[1], gross ? explorer::kThumbGross : explorer::kThumbKlein, gross ? 2 : 0);
    ordner.Einrichten();
    const auto start = std::chrono::steady_clock::now();
    size_t anzahl = 0;
    for (const auto& e : explorer::LeseVerzeichnis(argv[1], "*.jpg;*.jpeg").eintraege)
        if (ordner.LadeBild(e.name, true))
            ++anzahl;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu thumbnails in %.3f s (%.1f ms each)\n", anzahl, s, anzahl ? 1000 * s / anzahl : 0.0);
    return 0;
}
