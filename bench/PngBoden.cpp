// The floor of every row that reads PNG photos: libpng's own decoder and nothing else, decoding
// the given files on THREADS threads of one process (each thread takes the next file), whole, as
// our reader must (PNG has no reduced decoding), to 8-bit blue, green, red rows (and alpha where
// the file has it), as the program's picture layer keeps them. Each file is read whole into a
// buffer of the thread's own with as few reads from the system as its size allows and decoded from
// memory, row by row into one buffer a thread: no picture is kept, drawn, scaled or written.
//   brisora_pngboden THREADS FILE...
// Prints the files and the wall time; exit status 0 only when every file was decoded. The peer
// scripts time the whole process, as they time ours.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <png.h>

#include "Ganzlesen.h"

namespace {

struct Quelle {
    const unsigned char* daten;
    size_t laenge;
    size_t stelle;
};

void lies(png_structp png, png_bytep ziel, png_size_t anzahl)
{
    auto* q = static_cast<Quelle*>(png_get_io_ptr(png));
    if (anzahl > q->laenge - q->stelle)
        png_error(png, "cut short");
    std::memcpy(ziel, q->daten + q->stelle, anzahl);
    q->stelle += anzahl;
}

// Decodes the PNG in `bytes` into `zeile` (grown as needed), one row after another; false when it
// fails. Only plain locals live across the library's jump back.
bool dekodiere(const unsigned char* bytes, size_t laenge, std::vector<unsigned char>& zeile)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    Quelle quelle{bytes, laenge, 0};
    volatile bool gut = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &quelle, lies);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        const int durchgaenge = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const png_uint_32 hoehe = png_get_image_height(png, info);
        const size_t bytes_zeile = png_get_rowbytes(png, info);
        if (zeile.size() < bytes_zeile)
            zeile.resize(bytes_zeile);
        for (int d = 0; d < durchgaenge; ++d)
            for (png_uint_32 y = 0; y < hoehe; ++y)
                png_read_row(png, zeile.data(), nullptr);
        png_read_end(png, nullptr);
        gut = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return gut;
}

}  // namespace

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
                if (laenge == 0 || !dekodiere(bytes.data(), laenge, zeile))
                    ++fehler;
            }
        });
    for (auto& t : threads)
        t.join();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu files on %d threads in %.3f s, %zu failed\n", dateien.size(), faeden, s, fehler.load());
    return fehler ? 1 : 0;
}
