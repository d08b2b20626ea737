// One animation tick of each effect control on a 1920 × 1080 picture, shown on the control's
// backing image: underwater, lake (the upper half mirrored below it), snow and rain with 1,001
// flakes or lines, and the pano scrolling by 10 pixels (a strip of a picture twice as wide).
// The section steps alone run beside them. Goal: each tick well under 16 ms on one core, so every
// effect runs at 60 frames a second.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "controls/effects/uscLakeFx.h"
#include "controls/effects/uscPanoFx.h"
#include "controls/effects/uscRainFx.h"
#include "controls/effects/uscWaterFx.h"
#include "Steuerbild.h"

namespace {

constexpr int kBreite = 1920;
constexpr int kHoehe = 1080;

void Unterwasser(benchmark::State& state)
{
    bench::Anwendung();
    effekte::uscWaterFx ctl;
    ctl.resize(kBreite, kHoehe);
    ctl.SetPicture(bench::Testfoto(kBreite, kHoehe));
    for (auto _ : state)
        ctl.tmrVert_Timer();
}
BENCHMARK(Unterwasser)->Unit(benchmark::kMillisecond);

void UnterwasserSchritt(benchmark::State& state)
{
    effekte::cDIBSection dib;
    dib.CreateFromPicture(bench::Testfoto(kBreite, kHoehe));
    int32_t n = 10, w = 10, a = 5, fy = 7;
    dib.WaterFxTable(n, w, a);
    dib.effectVorbereitung();
    for (auto _ : state)
        dib.effectVorUnderwater(4, fy);
}
BENCHMARK(UnterwasserSchritt)->Unit(benchmark::kMillisecond);

void UnterwasserTabellen(benchmark::State& state)
{
    effekte::cDIBSection dib;
    dib.CreateFromPicture(bench::Testfoto(kBreite, kHoehe));
    int32_t n = 10, w = 10, a = 5;
    for (auto _ : state)
        dib.WaterFxTable(n, w, a);
}
BENCHMARK(UnterwasserTabellen)->Unit(benchmark::kMillisecond);

void See(benchmark::State& state)
{
    bench::Anwendung();
    effekte::uscLakeFx ctl;
    ctl.resize(kBreite, kHoehe);
    ctl.SetPicture(bench::Testfoto(kBreite, kHoehe));
    for (auto _ : state)
        ctl.tmrAnimation_Timer();
}
BENCHMARK(See)->Unit(benchmark::kMillisecond);

void Schnee(benchmark::State& state)
{
    bench::Anwendung();
    effekte::uscRainFx ctl;
    ctl.resize(kBreite, kHoehe);
    ctl.SetSnowMode(true);
    ctl.SetrainBig(static_cast<bool>(state.range(0)));
    ctl.SetPicture(bench::Testfoto(kBreite, kHoehe));
    for (auto _ : state)
        ctl.tmrSnow_Timer();
}
BENCHMARK(Schnee)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Regen(benchmark::State& state)
{
    bench::Anwendung();
    effekte::uscRainFx ctl;
    ctl.resize(kBreite, kHoehe);
    ctl.SetrainBig(static_cast<bool>(state.range(0)));
    ctl.SetPicture(bench::Testfoto(kBreite, kHoehe));
    for (auto _ : state)
        ctl.tmrRain_Timer();
}
BENCHMARK(Regen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Pano(benchmark::State& state)
{
    bench::Anwendung();
    effekte::uscPanoFx ctl;
    ctl.resize(kBreite, kHoehe);
    ctl.SetPicture(bench::Testfoto(2 * kBreite, kHoehe));
    ctl.SetStartSpeed(10);
    for (auto _ : state)
        ctl.tmrPano_Timer();
}
BENCHMARK(Pano)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
