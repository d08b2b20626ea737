// The read of many pictures inserted at once, alone: N camera photos of 4000 × 3000 (different
// files, made once in the folder), each read on one thread as the run reads it ahead
// (`seiten::LiesVoraus` for the album's default insertion box, the picture 400 × 300: reduced by
// the codec to 1/8), one file after the other. The read is each file's verdict. vorlesen_peers.sh
// sets djpeg over the same files beside it. Prints the files read and the time of the reads by the
// program's own clock ("run S"); exit status 0 only when every file was read.
//   brisora_vorlesen FOLDER N
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Testbild.h"
#include "imaging/Verkleinerung.h"
#include "pages/Vorgelesen.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "brisora_vorlesen FOLDER N\n");
        return 2;
    }
    const std::vector<std::string> pfade = bench::VerschiedeneFotos(argv[1], std::stoi(argv[2]), 4000, 3000);
    if (pfade.empty()) {
        std::fprintf(stderr, "cannot write the pictures\n");
        return 1;
    }
    const seiten::Zeichenwunsch wunsch = [](int32_t, int32_t) {
        return std::optional(imaging::Verkleinerung{{400, 300}, 0xFFFFFF, false});
    };
    size_t gelesen = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& pfad : pfade) {
        const std::optional<seiten::VorgelesenesBild> v = seiten::LiesVoraus(pfad, wunsch);
        gelesen += v && v->lesbar;
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu of %zu photos 4000x3000 read\n", gelesen, pfade.size());
    std::printf("run %.4f s (%.1f ms a photo)\n", sekunden, 1000 * sekunden / static_cast<double>(pfade.size()));
    return gelesen == pfade.size() ? 0 : 1;
}
