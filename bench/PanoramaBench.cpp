// One redraw of the panorama view: a 12000 × 2000 panorama into a 1920 × 1080 surface, at the
// full zoom and wrapped across the picture's seam (three stretch blits). Goal: under 16 ms on
// one core.
#include <benchmark/benchmark.h>

#include "controls/panorama/Ansicht.h"

namespace {

platform::HBitmap Panorama()
{
    auto b = platform::Bitmap::Erzeuge(12000, 2000, 32, true);
    for (int32_t y = 0; y < 2000; ++y) {
        auto* z = reinterpret_cast<uint32_t*>(b->Ansicht().Zeile(y));
        for (int32_t x = 0; x < 12000; ++x)
            z[x] = static_cast<uint32_t>(x * 7 + y * 13);
    }
    return b;
}

void Redraw(benchmark::State& state)
{
    static const platform::HBitmap bild = Panorama();
    const auto flaeche = platform::Bitmap::Erzeuge(1920, 1080, 32, true);
    panorama::Ansicht a;
    a.SetzeFlaeche(1920, 1080);
    a.SetzeBildgroesse(12000, 2000);
    a.Startzoom("full");
    a.Startansicht(0, 0);
    a.X360 = true;
    a.PanSpeedX = state.range(0);
    for (auto _ : state) {
        a.Zeichne(flaeche, bild);
        benchmark::DoNotOptimize(flaeche->Daten());
    }
}
// Pan speed 0 draws one piece; 97 pixels a tick walks the view over the seam as well.
BENCHMARK(Redraw)->Arg(0)->Arg(97)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
