// In-process timings of the section's heavy effects on a 6000 × 4000 picture, on one thread and
// on all the processors the process may use. Each iteration starts from the same picture (the copy
// back is not timed).

#include <benchmark/benchmark.h>

#include <cstring>

#include "Effekte.h"
#include "Testbild.h"
#include "platform/Baender.h"

namespace {

constexpr int kBreite = 6000, kHoehe = 4000;

void Lauf(benchmark::State& state, const bench::Effekt& effekt, int faeden)
{
    platform::SetzeFaeden(faeden);
    imaging::cDIBSection vorlage, dib;
    if (!bench::Testbild(vorlage, kBreite, kHoehe) || !dib.Create(kBreite, kHoehe)) {
        state.SkipWithError("no 24-megapixel section");
        return;
    }
    const size_t bytes = static_cast<size_t>(kHoehe) * static_cast<size_t>(vorlage.BytesPerScanLine());
    for (auto _ : state) {
        state.PauseTiming();
        // An effect that shrinks the section in place (verkleinern) leaves it too small for the copy.
        if ((dib.Width() != kBreite || dib.Height() != kHoehe) && !dib.Create(kBreite, kHoehe)) {
            state.SkipWithError("no 24-megapixel section");
            return;
        }
        std::memcpy(dib.m_lPtr(), vorlage.m_lPtr(), bytes);
        std::unique_ptr<imaging::cDIBSection> ziel;
        state.ResumeTiming();
        effekt.lauf(dib, ziel);
        benchmark::DoNotOptimize(dib.m_lPtr());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kBreite} * kHoehe);
}

const bool kAngemeldet = [] {
    for (const auto& e : bench::Effekte())
        for (const int faeden : {1, 0})
            benchmark::RegisterBenchmark(("DIB/" + e.name + (faeden == 1 ? "/threads:1" : "/threads:all")).c_str(),
                                         [e, faeden](benchmark::State& s) { Lauf(s, e, faeden); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
