// The floor of every row that reads PNG photos: libpng's own decoder and nothing else, decoding
// the given files on THREADS threads of one process (each thread takes the next file), every row,
// as any reader must (PNG has no reduced decoding), to 8-bit blue, green, red rows (and alpha where
// the file has it), as the program's picture layer keeps them. Each file is read whole into a
// buffer of the thread's own with as few reads from the system as its size allows and decoded from
// memory, row by row into one buffer a thread (`Pngzeilen.h`): no picture is kept, drawn, scaled or
// written. brisora_pngboden_fenster is the same floor that keeps and shows the pictures.
//   brisora_pngboden THREADS FILE...
// Prints the files and the wall time; exit status 0 only when every file was decoded. The peer
// scripts time the whole process, as they time ours.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Ganzlesen.h"
#include "Pngzeilen.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: brisora_pngboden THREADS FILE...\n");
        return 2;
    }
    const int faeden = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> dateien(argv + 2, argv + argc);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> naechste{0};
    std::atomic<size_t> fehler{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < faeden; ++t)
        threads.emplace_back([&] {
            std::vector<unsigned char> bytes;
            std::vector<unsigned char> zeile;
            for (size_t i; (i = naechste++) < dateien.size();) {
                const size_t laenge = bench::LiesGanz(dateien[i], bytes);
                // No row is kept: each is decoded into the one buffer and left there.
                const auto liegenLassen = [](png_uint_32, const unsigned char*, int) {};
                if (laenge == 0 || !bench::DekodierePng(bytes.data(), laenge, zeile, liegenLassen))
                    ++fehler;
            }
        });
    for (auto& t : threads)
        t.join();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu files on %d threads in %.3f s, %zu failed\n", dateien.size(), faeden, s, fehler.load());
    return fehler ? 1 : 0;
}
