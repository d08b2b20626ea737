// The last step of a web export with a long record of its files (".webalbum-dateien"): the record
// read, every entry checked against its file and the record written again, for 10,000 to 200,000
// entries (the record's 16 MB limit allows about 550,000) naming files the folder no longer holds.
// Beside it its floor: the same record's lines split into their fields and each named file looked
// up once (`lstat`), which no run that checks its files can do with less. The time a run takes per
// entry stays the same from 10,000 to 200,000 entries. Run build/bench/exportbestand_bench; the
// records go to a temporary folder (set TMPDIR to pick the disk).
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "export/Exportbestand.h"
#include "platform/Dateien.h"

namespace {

namespace fs = std::filesystem;

// A folder holding a record of `n` entries, each a page's photo copy that is gone.
std::string ordnerMitBestand(int64_t n)
{
    const fs::path ordner = fs::temp_directory_path() / ("brisora-bestand-" + std::to_string(n));
    fs::create_directories(ordner);
    std::vector<webexport::Bestandseintrag> eintraege;
    for (int64_t i = 0; i < n; ++i)
        eintraege.push_back({"F" + std::to_string(i) + ".jpg", "S" + std::to_string(i / 4), 2400000, 1700000000000000000,
                             "/b/F" + std::to_string(i) + ".jpg", ""});
    const std::string text = webexport::BestandText(eintraege);
    if (platform::SchreibeAtomar((ordner / webexport::Exportbestand::kDatei).string(), platform::Bytes(text.begin(), text.end())))
        throw std::runtime_error("cannot write the record");
    return ordner.string() + "/";
}

void Schliessen(benchmark::State& state)
{
    const std::string ordner = ordnerMitBestand(state.range(0));
    const std::string datei = ordner + webexport::Exportbestand::kDatei;
    const auto original = platform::LeseDatei(datei, nullptr, uint64_t{64} << 20);
    for (auto _ : state) {
        webexport::Exportbestand bestand(ordner);
        benchmark::DoNotOptimize(bestand.Schliesse(true, {}));
        state.PauseTiming();
        (void)platform::SchreibeAtomar(datei, *original);  // the record as the earlier export left it
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(ordner);
}
BENCHMARK(Schliessen)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void Boden(benchmark::State& state)
{
    const std::string ordner = ordnerMitBestand(state.range(0));
    for (auto _ : state) {
        const auto bytes = platform::LeseDatei(ordner + webexport::Exportbestand::kDatei, nullptr, uint64_t{64} << 20);
        const auto eintraege = webexport::LiesBestand(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        int64_t da = 0;
        for (const auto& e : eintraege) {
            struct stat info {};
            da += ::lstat((ordner + e.datei).c_str(), &info) == 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(da);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(ordner);
}
BENCHMARK(Boden)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
