// The floor of every row that reads camera JPEGs: libjpeg-turbo's own decoder and nothing else,
// decoding the given files on THREADS threads of one process (each thread takes the next file),
// reduced by the codec as our reader reduces them for a picture of at least MIN_W × MIN_H (the
// same rule, imaging::JpegTeiler: 1/8, 1/4, 1/2 or whole; "voll" decodes whole). Blue, green, red
// rows as our reader asks for them, the decoder's default (accurate) transform as ours; each thread
// decodes into one buffer of its own, so no picture is kept, drawn, scaled further or written.
// Each file is read whole into a buffer of the thread's own with as few reads from the system as
// its size allows and decoded from memory: no reader does less to get the bytes to the decoder.
//   brisora_jpegboden THREADS MIN_WxH|voll FILE...
// Prints the files, the reductions used and the wall time; exit status 0 only when every file was
// decoded. The peer scripts time the whole process, as they time ours.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <jpeglib.h>

#include "Ganzlesen.h"
#include "imaging/JpegMassstab.h"

namespace {

struct Fehler {
    jpeg_error_mgr mgr{};
    std::jmp_buf sprung{};
};

[[noreturn]] void springe(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Fehler*>(info->err)->sprung, 1);
}

// Decodes one file into `zeilen` (grown as needed), read through `bytes`; the reduction used, 0
// when the file failed.
unsigned dekodiere(const std::string& pfad, int32_t minBreite, int32_t minHoehe, std::vector<unsigned char>& bytes,
                   std::vector<JSAMPLE>& zeilen)
{
    const size_t laenge = bench::LiesGanz(pfad, bytes);
    if (laenge == 0)
        return 0;
    jpeg_decompress_struct d{};
    Fehler fehler;
    d.err = jpeg_std_error(&fehler.mgr);
    fehler.mgr.error_exit = springe;
    volatile unsigned teiler = 0;
    if (setjmp(fehler.sprung) == 0) {
        jpeg_create_decompress(&d);
        jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(laenge));
        jpeg_read_header(&d, TRUE);
        d.out_color_space = JCS_EXT_BGR;
        d.scale_num = 1;
        d.scale_denom = minBreite > 0 ? static_cast<unsigned>(imaging::JpegTeiler(
                                            static_cast<int32_t>(d.image_width), static_cast<int32_t>(d.image_height),
                                            minBreite, minHoehe))
                                      : 1U;
        jpeg_calc_output_dimensions(&d);
        const size_t zeile = 3 * static_cast<size_t>(d.output_width);
        if (zeilen.size() < zeile * d.output_height)
            zeilen.resize(zeile * d.output_height);
        jpeg_start_decompress(&d);
        JSAMPROW z[16];
        while (d.output_scanline < d.output_height) {
            const JDIMENSION anzahl = std::min<JDIMENSION>(16, d.output_height - d.output_scanline);
            for (JDIMENSION i = 0; i < anzahl; ++i)
                z[i] = zeilen.data() + zeile * (d.output_scanline + i);
            jpeg_read_scanlines(&d, z, anzahl);
        }
        jpeg_finish_decompress(&d);
        teiler = d.scale_denom;
    }
    jpeg_destroy_decompress(&d);
    return teiler;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: brisora_jpegboden THREADS MIN_WxH|voll FILE...\n");
        return 2;
    }
    const int faeden = std::max(1, std::atoi(argv[1]));
    int32_t minBreite = 0, minHoehe = 0;
    if (std::string(argv[2]) != "voll" && std::sscanf(argv[2], "%dx%d", &minBreite, &minHoehe) != 2) {
        std::fprintf(stderr, "MIN_WxH such as 240x180, or voll\n");
        return 2;
    }
    const std::vector<std::string> dateien(argv + 3, argv + argc);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> naechste{0};
    std::mutex lock;
    std::map<unsigned, size_t> teiler;  // reduction → files decoded at it; 0: failed
    std::vector<std::thread> threads;
    for (int t = 0; t < faeden; ++t)
        threads.emplace_back([&] {
            std::vector<unsigned char> bytes;
            std::vector<JSAMPLE> zeilen;
            std::map<unsigned, size_t> eigene;
            for (size_t i; (i = naechste++) < dateien.size();)
                ++eigene[dekodiere(dateien[i], minBreite, minHoehe, bytes, zeilen)];
            const std::lock_guard<std::mutex> g(lock);
            for (const auto& [d, n] : eigene)
                teiler[d] += n;
        });
    for (auto& t : threads)
        t.join();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu files on %d threads in %.3f s:", dateien.size(), faeden, s);
    for (const auto& [d, n] : teiler)
        if (d)
            std::printf(" %zu at 1/%u", n, d);
        else
            std::printf(" %zu failed", n);
    std::printf("\n");
    return teiler.count(0) ? 1 : 0;
}
