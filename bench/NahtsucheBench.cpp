// The overlap search of one pair of working copies (267 × 200, the import's size for 4:3
// photos) and of a pair of 1600 × 1200 pictures, against the plain loops of the rule written in
// the tests. Both give the same seam; run build/bench/nahtsuche_bench and compare the times.
#include <benchmark/benchmark.h>

#include "platform/Baender.h"
#include "tests/panorama/Nahtreferenz.h"
#include "tests/panorama/Panoramatestbilder.h"
#include "tools/panorama/Nahtsuche.h"

namespace {

struct Paar {
    std::unique_ptr<imaging::cDIBSection> a;
    std::unique_ptr<imaging::cDIBSection> b;
};

const Paar& PaarDerBreite(int64_t breite)
{
    static Paar klein;
    static Paar gross;
    Paar& p = breite > 1000 ? gross : klein;
    if (!p.a) {
        const int32_t w = static_cast<int32_t>(breite);
        const int32_t h = w * 3 / 4;
        const panotest::Szene szene(2 * w, h + 40);
        p.a = szene.Ausschnitt(0, 20, w, h);
        p.b = szene.Ausschnitt(w * 2 / 3, 25, w, h);
    }
    return p;
}

// Second argument: the threads of the band work (0: every processor).
void Schnell(benchmark::State& state)
{
    const Paar& p = PaarDerBreite(state.range(0));
    platform::SetzeFaeden(static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(panowerk::SucheNaht(*p.a, *p.b));
    platform::SetzeFaeden(0);
}

void Einfach(benchmark::State& state)
{
    const Paar& p = PaarDerBreite(state.range(0));
    const auto erwartet = panowerk::SucheNaht(*p.a, *p.b);
    for (auto _ : state) {
        const auto f = panotest::SucheNahtEinfach(*p.a, *p.b);
        if (f.NahtX != erwartet.NahtX || f.VersatzY != erwartet.VersatzY)
            state.SkipWithError("the two searches differ");
        benchmark::DoNotOptimize(f);
    }
}

BENCHMARK(Schnell)->Args({267, 1})->Args({267, 0})->Args({1600, 1})->Args({1600, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(Einfach)->Arg(267)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
