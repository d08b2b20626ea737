// LoadJPG, LadeBildDatei and SaveJPG on a 6000 × 4000 photo-like picture, and PNG and TIFF loads
// of the same picture. The files are made once in the system's temporary folder
// (brisora-bench-*), so the same files can be handed to djpeg, cjpeg and vips for comparison.
#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"

namespace {

// Times the imaging code's JPEG, PNG and TIFF reads and its JPEG write. The benchmarks call
// bereite before their timed loops, so making the picture is not measured. The loops pass a path
// on each round, so file access counts, and wall-clock time is reported.
constexpr int kBreite = 6000;
constexpr int kHoehe = 4000;

std::string ordner()
{
    return (std::filesystem::temp_directory_path() / "brisora-bench-").string();
}

// Smooth gradients with some texture, so the codecs work as on a photo.
std::vector<uint8_t> foto()
{
    // 72,000,000 bytes, rows from the top without padding; both writers in bereite rely on that
    // layout.
    std::vector<uint8_t> p(static_cast<size_t>(kBreite) * kHoehe * 3);
    for (int y = 0; y < kHoehe; ++y)
        for (int x = 0; x < kBreite; ++x) {
            uint8_t* q = &p[(static_cast<size_t>(y) * kBreite + x) * 3];
            q[0] = static_cast<uint8_t>(x * 255 / kBreite);
            q[1] = static_cast<uint8_t>(y * 255 / kHoehe);
            // The waves stay within 28 to 228 and the remainder adds 0 to 8, so the cast to a byte
            // cannot wrap.
            q[2] = static_cast<uint8_t>(128 + 100 * std::sin(x * 0.05) * std::cos(y * 0.03) + ((x * 31 + y * 17) % 9));
        }
    return p;
}

void bereite()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    const std::string basis = ordner();
    // The PNG is written between these two, so it is not looked for. Deleting the JPEG or the TIFF
    // has all three made again.
    if (std::filesystem::exists(basis + "foto.jpg") && std::filesystem::exists(basis + "foto.tif"))
        return;
    const std::vector<uint8_t> pixel = foto();
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    // Pitch 0 means packed rows. The null buffer makes TurboJPEG allocate the output, which is why
    // tjFree releases it.
    tjCompress2(tj, pixel.data(), kBreite, 0, kHoehe, TJPF_BGR, &jpeg, &laenge, TJSAMP_420, 90, 0);
    std::ofstream(basis + "foto.jpg", std::ios::binary).write(reinterpret_cast<char*>(jpeg), static_cast<std::streamsize>(laenge));
    tjFree(jpeg);
    tjDestroy(tj);
    // A row of 18,000 bytes is already a multiple of 4. TRUE says the first row is the top one.
    FIBITMAP* dib = FreeImage_ConvertFromRawBits(const_cast<BYTE*>(pixel.data()), kBreite, kHoehe, kBreite * 3, 24,
                                                 FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
    FreeImage_Save(FIF_PNG, dib, (basis + "foto.png").c_str(), PNG_Z_BEST_SPEED);
    // Stored uncompressed, so the TIFF benchmark has no decompression in it.
    FreeImage_Save(FIF_TIFF, dib, (basis + "foto.tif").c_str(), TIFF_NONE);
    FreeImage_Unload(dib);
}

void BM_LoadJPG(benchmark::State& state)
{
    bereite();
    for (auto _ : state) {
        // Made anew each round, so its construction and release are timed too.
        imaging::cDIBSection dib;
        benchmark::DoNotOptimize(imaging::LoadJPG(dib, ordner() + "foto.jpg"));
    }
}
BENCHMARK(BM_LoadJPG)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LadeBildDatei_Jpeg(benchmark::State& state)
{
    bereite();
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::LadeBildDatei(ordner() + "foto.jpg", platform::Ladeumgebung{}).bild);
}
BENCHMARK(BM_LadeBildDatei_Jpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveJPG_Q90(benchmark::State& state)
{
    bereite();
    imaging::cDIBSection dib;
    // Loaded once, outside the loop: only the save is timed, each round writing the same output
    // file.
    imaging::LoadJPG(dib, ordner() + "foto.jpg");
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::SaveJPG(dib, ordner() + "aus.jpg", 90));
}
BENCHMARK(BM_SaveJPG_Q90)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LadeBildDatei_Png(benchmark::State& state)
{
    bereite();
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::LadeBildDatei(ordner() + "foto.png", platform::Ladeumgebung{}).bild);
}
BENCHMARK(BM_LadeBildDatei_Png)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LadeBildDatei_Tiff(benchmark::State& state)
{
    bereite();
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::LadeBildDatei(ordner() + "foto.tif", platform::Ladeumgebung{}).bild);
}
BENCHMARK(BM_LadeBildDatei_Tiff)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Running a single benchmark by filter works, since each one prepares the files itself.
BENCHMARK_MAIN();
