// The picture dialog's effect previews on a 6000 × 4000 JPEG: each preview's picture as the
// "Animation" tab builds it (fitted from the dialog's reduced copy, which the JPEG is decoded to
// once when the dialog loads), beside that load and beside the full decode the previews would
// otherwise start from. The file is made once in the system's temporary folder
// (brisora-bench-effektvorschau.jpg).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/Testbild.h"
#include "dialogs/bild/Dialogbilder.h"
#include "dialogs/bild/Effektvorschau.h"
#include "imaging/JpegDatei.h"

namespace {

const std::string& datei()
{
    static const std::string pfad = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "brisora-bench-effektvorschau.jpg").string();
        imaging::cDIBSection bild;
        if (!std::filesystem::exists(p) && bench::Testbild(bild, 6000, 4000))
            imaging::SaveJPG(bild, p, 90);
        return p;
    }();
    return pfad;
}

// The dialog's copy, as its 280 × 210 preview box loads it.
const platform::PicturePtr& vorschau()
{
    static const platform::PicturePtr bild = [] {
        const auto info = bilddialog::LiesBildinfo(datei(), 280, 210, {});
        return info ? info->vorschau : nullptr;
    }();
    return bild;
}

// The dialog's load of the picture: its header and the reduced decode.
void Bildinfo(benchmark::State& state)
{
    const std::string& pfad = datei();  // made before the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(bilddialog::LiesBildinfo(pfad, 280, 210, {}));
}
BENCHMARK(Bildinfo)->Unit(benchmark::kMillisecond);

void Lake(benchmark::State& state)
{
    const platform::PicturePtr& bild = vorschau();  // loaded before the timing
    for (auto _ : state) {
        imaging::cDIBSection l;
        benchmark::DoNotOptimize(bilddialog::LakeVorschau(bild, static_cast<int32_t>(state.range(0)), l));
    }
}
BENCHMARK(Lake)->Arg(50)->Arg(1)->Unit(benchmark::kMillisecond);

void RainSnowUnderwater(benchmark::State& state)
{
    const platform::PicturePtr& bild = vorschau();  // loaded before the timing
    for (auto _ : state) {
        imaging::cDIBSection b;
        benchmark::DoNotOptimize(bilddialog::QuadratVorschau(bild, b));
    }
}
BENCHMARK(RainSnowUnderwater)->Unit(benchmark::kMillisecond);

void Pano(benchmark::State& state)
{
    const platform::PicturePtr& bild = vorschau();  // loaded before the timing
    for (auto _ : state) {
        imaging::cDIBSection b;
        benchmark::DoNotOptimize(bilddialog::PanoVorschau(bild, 110, b));
    }
}
BENCHMARK(Pano)->Unit(benchmark::kMillisecond);

// The reference: the whole picture decoded, then fitted.
void VolleDekodierungUndEinpassen(benchmark::State& state)
{
    const std::string& pfad = datei();  // made before the timing
    for (auto _ : state) {
        imaging::cDIBSection b;
        imaging::LoadJPG(b, pfad);
        b.effectFitTo(bilddialog::kVorschauKante, bilddialog::kVorschauKante);
        benchmark::DoNotOptimize(b.m_lPtr());
    }
}
BENCHMARK(VolleDekodierungUndEinpassen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
