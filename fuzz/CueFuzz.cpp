// Feeds arbitrary bytes as a CUE sheet (beside a small BIN file of a second of sound) to the
// audio CD reading: its FILE lines, the disc library's reading of the sheet, the track files made
// from it and a track read into a wave file. Whatever the sheet holds, it ends without a crash or
// a hang, and a track's wave file holds no more than the BIN file.

#include <stdlib.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "album/Kern.h"
#include "fuzz/Fuzzordner.h"
#include "tools/explorer/Audiocd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    namespace fs = std::filesystem;
    static const std::string ordner = [] {
        const std::string o = fuzzhilfe::Ordner("cue");
        std::ofstream(o + "disc.bin", std::ios::binary) << std::string(75 * 2352, '\x11');
        ::mkfifo((o + "rohr.bin").c_str(), 0600);  // a sheet naming it must not hang the reader
        return o;
    }();
    album::kern().Zuruecksetzen();
    const std::string text(reinterpret_cast<const char*>(daten), laenge);
    (void)explorer::CueDateien(text);
    std::ofstream(ordner + "disc.cue", std::ios::binary | std::ios::trunc) << text;
    std::error_code fehler;
    if (explorer::SchreibeSpurdateien(ordner + "disc.cue", ordner + "spuren/"))
        for (const auto& e : fs::directory_iterator(ordner + "spuren/", fehler)) {
            const auto w = explorer::SpurAlsWav(e.path().string(), ordner + "Temp/");
            if (!w.wav.empty() && fs::file_size(w.wav, fehler) > 44 + 75 * 2352)
                std::abort();
        }
    fs::remove_all(ordner + "spuren/", fehler);
    fs::remove_all(ordner + "Temp/", fehler);
    return 0;
}
