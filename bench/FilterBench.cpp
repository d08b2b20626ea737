// Time of `WendeFilterAn` per filter on a 6000 × 4000 picture (24-bit, bottom-up, as the editor's
// sections are): the per-pixel filters (2, 12), Kuwahara (24), the thresholds and dithering
// filters (19–23) and the 3 × 3 neighbourhood filters (1, 3, 5, 6, 7, 13, 25–27), each on one
// thread and on all the processors the process may use.
// The picture is restored before every run, outside the timing.

#include <cstring>

#include <benchmark/benchmark.h>

#include "imaging/filter/mFilterG.h"
#include "platform/Baender.h"
#include "platform/Bitmap.h"

namespace {

constexpr int32_t kBreite = 6000;
constexpr int32_t kHoehe = 4000;

// Smooth gradients with a little texture, so thresholds and windows meet varied values.
const platform::HBitmap& Vorlage()
{
    static const platform::HBitmap bild = [] {
        platform::HBitmap b = platform::Bitmap::Erzeuge(kBreite, kHoehe, 24);
        const platform::DibAnsicht a = b->Ansicht();
        uint32_t zustand = 12345;
        for (int32_t y = 0; y < kHoehe; ++y) {
            uint8_t* px = a.Zeile(y);
            for (int32_t x = 0; x < kBreite; ++x, px += 3) {
                zustand = zustand * 1664525u + 1013904223u;
                const int rauschen = static_cast<int>(zustand >> 28) - 8;
                px[0] = static_cast<uint8_t>((x * 255 / kBreite + rauschen) & 0xFF);
                px[1] = static_cast<uint8_t>((y * 255 / kHoehe + rauschen) & 0xFF);
                px[2] = static_cast<uint8_t>(((x + y) / 40 * 37 + rauschen) & 0xFF);
            }
        }
        return b;
    }();
    return bild;
}

void Filter(benchmark::State& state)
{
    const auto nummer = static_cast<int32_t>(state.range(0));
    const auto parameter = static_cast<int32_t>(state.range(1));
    platform::SetzeFaeden(static_cast<int>(state.range(2)));
    const platform::HBitmap& vorlage = Vorlage();
    platform::HBitmap bild = platform::Bitmap::Erzeuge(kBreite, kHoehe, 24);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(bild->Daten(), vorlage->Daten(), vorlage->Groesse());
        state.ResumeTiming();
        int32_t progress = 0;
        imaging::WendeFilterAn(nummer, bild, parameter, progress);
        benchmark::DoNotOptimize(bild->Daten());
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kBreite} * kHoehe);
}

// Each filter with its parameter, on one thread and on all the processors (threads 0).
void Faelle(benchmark::internal::Benchmark* b)
{
    constexpr int32_t kFaelle[][2] = {{2, 0},  {12, 0}, {24, 0}, {19, 0}, {20, 0}, {21, 10}, {22, 10}, {23, 10}, {1, 0},
                                      {3, 0},  {5, 0},  {6, 0},  {7, 0},  {13, 0}, {25, 0},  {26, 0},  {27, 0}};
    for (const auto& f : kFaelle)
        for (const int faeden : {1, 0})
            b->Args({f[0], f[1], faeden});
}

}  // namespace

BENCHMARK(Filter)
    ->ArgNames({"filter", "p", "threads"})
    ->Apply(Faelle)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

BENCHMARK_MAIN();
