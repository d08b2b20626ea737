// Makes the explorer's thumbnails of every JPEG in a folder as the explorer does on its first visit
// of a folder: every missing one handed to the thumbnail workshop (on every core), the ones its
// codec cannot read made afterwards on this thread. brisora_thumbnails FOLDER PROGRAM_FOLDER [large]
// Prints the count and the wall time; set beside vipsthumbnail in thumbnail_peers.sh.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/explorer/Ordnerliste.h"
#include "tools/explorer/Thumbordner.h"
#include "tools/explorer/Thumbwerkstatt.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PROGRAM_FOLDER [large]\n", argv[0]);
        return 2;
    }
    const bool gross = argc > 3 && std::string(argv[3]) == "large";
    const explorer::Thumbbox box = gross ? explorer::kThumbGross : explorer::kThumbKlein;
    explorer::Thumbordner ordner(argv[2], argv[1], box, gross ? 2 : 0);
    ordner.Einrichten();
    const auto start = std::chrono::steady_clock::now();
    std::vector<explorer::Thumbwerkstatt::Auftrag> auftraege;
    for (const auto& e : explorer::LeseVerzeichnis(argv[1], "*.jpg;*.jpeg").eintraege)
        auftraege.push_back({0, e.name, ordner.QuellPfad(e.name), ordner.ThumbPfad(e.name), argv[2], box});
    explorer::Thumbwerkstatt werkstatt;
    werkstatt.Ersetze(std::move(auftraege));
    werkstatt.WarteBisUntaetig();
    size_t anzahl = 0;
    for (const auto& fertig : werkstatt.Abholen())
        if (fertig.thumbnail ? fertig.thumbnail->bild != nullptr : ordner.LadeBild(fertig.name, true) != nullptr)
            ++anzahl;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu thumbnails in %.3f s (%.1f ms each)\n", anzahl, s, anzahl ? 1000 * s / anzahl : 0.0);
    return 0;
}
