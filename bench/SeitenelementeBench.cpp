// Opening a page of many texts: the shown page surface built with 8,000 texts and with 32,767,
// the most elements a page's order list can hold, then built again, with the window's events
// handled in between as the program does. The order list runs backwards through the texts, so
// every control would move if the elements were stacked one by one.
#include <benchmark/benchmark.h>

#include "album/Kern.h"
#include "album/Seite.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "Steuerbild.h"

namespace {

void SeiteMitTexten(benchmark::State& state)
{
    bench::Anwendung();
    album::Kern& k = album::kern();
    k.Zuruecksetzen();
    k.ProgrammOptionen.Sprache = "deutsch";
    k.SeitenDaten.resize(2);
    k.SeitenStatus.resize(2);
    k.SeitenFenster.resize(2);
    album::tSeite& s = k.SeitenDaten[1];
    const auto anzahl = static_cast<int32_t>(state.range(0));
    s.Texte.resize(static_cast<size_t>(anzahl) + 1);
    s.Reihenfolge.resize(1);
    for (int32_t i = 1; i <= anzahl; ++i) {
        album::tTextElement& t = s.Texte[static_cast<size_t>(i)];
        t.Eingabetext = "Text " + std::to_string(i);
        t.Links = static_cast<int16_t>(20 * (i % 60));
        t.Oben = static_cast<int16_t>(i / 4);
        t.Schrift.Schriftart = "Liberation Sans";
        t.Schrift.Groesse = 10;
        s.Reihenfolge.push_back({anzahl + 1 - i, "text"});
    }
    auto flaeche = std::make_unique<seiten::Seitenflaeche>();
    flaeche->resize(1200, 900);
    flaeche->SetzeSlot(1);
    flaeche->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        flaeche->NeuZeichnen();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    flaeche.reset();
    seiten::seitenbau().Zuruecksetzen();
    k.Zuruecksetzen();
}
BENCHMARK(SeiteMitTexten)->Arg(8000)->Arg(album::kMaxElementNr)->ArgName("texte")->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
