// One mouse move of a drag with 100 selected elements (40 pictures, 40 texts, 10 panoramas, 10
// search elements): every element recomputed from its snapshot, its record and control updated,
// and the handles' anchoring computed. The widgets' own moves and the repaint come on top in the
// page window. Goal for the whole move: under 16 ms.
#include <benchmark/benchmark.h>

#include "album/Kern.h"
#include "pages/geometrie/Elementziehen.h"
#include "tests/pages/geometrie/Modellsteuerung.h"

namespace {

void ZugMitHundertElementen(benchmark::State& state)
{
    using namespace geometrie;
    using album::Elementart;
    auto& k = album::kern();
    k.Zuruecksetzen();
    k.SeitenDaten.resize(2);
    k.SeitenStatus.resize(2);
    auto& s = k.SeitenDaten[1];
    testhilfe::Modellsteuerung modell;
    Seitenauswahl auswahl;
    Elementziehen z{1, auswahl, modell};
    z.Raster = {true, 5, 5};
    auto lage = [](int i) { return Steuerlage{10.0 * (i % 20), 40.0 * (i / 20), 80, 30}; };
    s.Bilder.resize(41);
    s.Texte.resize(41);
    s.Panoramen.resize(11);
    s.Suchmaschinen.resize(11);
    for (int i = 1; i <= 40; ++i) {
        modell.Setze(Elementart::Bild, i, lage(i));
        modell.bildmass[i] = {80, 30};
        modell.Setze(Elementart::Text, i, lage(i + 40));
        modell.labels[i] = Textlabel{lage(i + 40), 10, "Text"};
        z.SetzAnker(Elementart::Bild, i, 1);
        z.SetzAnker(Elementart::Text, i, 1);
    }
    for (int i = 1; i <= 10; ++i) {
        modell.Setze(Elementart::Panorama, i, lage(i + 80));
        modell.Setze(Elementart::Suchmaschine, i, lage(i + 90));
        z.SetzAnker(Elementart::Panorama, i, 1);
        z.SetzAnker(Elementart::Suchmaschine, i, 1);
    }
    z.Fokus_MouseDown(0, 0, {500, 500});
    int schritt = 0;
    for (auto _ : state) {
        ++schritt;
        int16_t griff = 8;
        auto anker = z.Fokus_MouseMove(griff, static_cast<float>(schritt), 0, {500 + schritt % 200, 500 - schritt % 150});
        benchmark::DoNotOptimize(anker);
    }
    z.Fokus_MouseUp();
    k.Zuruecksetzen();
}
BENCHMARK(ZugMitHundertElementen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
