// The content check over files someone else made: the sound judgement (its helper process, as
// `PruefeKlang` starts it, without the memory of files judged before), over the files of the fuzz
// corpora and seeds and the crafted one that once held the program: a WAV of 61 bytes. The goal:
// every check within 100 ms and 64 MB at its peak; the counters give the slowest and the largest of
// all files, and how many missed either bound. A file crafted to hang its decoder for good (named
// "haengt…", as the seed the fuzzer found) is meant to be ended by its helper's own limit of
// processor time: such an end is counted apart ("beendete_haenger"), and only a hang ended
// otherwise (or answered) counts as a miss.
//   build/bench/inhaltspruefung_bench [--benchmark_min_time=1x]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Begrenzterlauf.h"
#include "platform/Dateien.h"

namespace fs = std::filesystem;

namespace {

const std::string& ordner()
{
    static const std::string o = [] {
        std::string pfad = (fs::temp_directory_path() / "brisora-inhalt-XXXXXX").string();
        if (!::mkdtemp(pfad.data()))
            std::abort();
        return pfad + "/";
    }();
    return o;
}

std::string schreibe(const std::string& name, const std::string& bytes)
{
    std::ofstream(ordner() + name, std::ios::binary) << bytes;
    return ordner() + name;
}

std::string le32(uint32_t v)
{
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

std::string le16(uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

struct Datei {
    std::string pfad;
    bool haengt = false;  // crafted to keep its decoder busy for good
};

// The crafted file, then every file of the fuzz corpora and seeds named.
std::vector<Datei> dateien(const std::vector<std::string>& ziele)
{
    std::vector<Datei> liste;
    const std::string fmt = "fmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000) + le16(2) + le16(16);
    const std::string body = "WAVE" + fmt + "LIST" + le32(0x1d) + "INFO" + "ISFT" + le32(0xFFFFF8FF) + std::string("Lavf\0", 5);
    liste.push_back({schreibe("info-isft.wav", "RIFF" + le32(static_cast<uint32_t>(body.size())) + body)});
    for (const std::string& ziel : ziele)
        for (const std::string wo : {"fuzz/corpus-", "fuzz/seeds/"}) {
            std::error_code f;
            for (const auto& e : fs::directory_iterator(std::string(BRISORA_QUELLEN) + "/" + wo + ziel, f))
                if (e.is_regular_file())
                    liste.push_back({e.path().string(), e.path().filename().string().starts_with("haengt")});
        }
    return liste;
}

struct Messung {
    double ms;
    double mb;
    bool beendeterHaenger = false;  // a crafted hang its helper ended at its own limit, as meant
};

void melde(benchmark::State& state, const std::vector<Messung>& messungen)
{
    double ms = 0, mb = 0, verfehlt = 0, haenger = 0;
    for (const Messung& m : messungen) {
        if (m.beendeterHaenger) {
            ++haenger;
            continue;
        }
        ms = std::max(ms, m.ms);
        mb = std::max(mb, m.mb);
        verfehlt += m.ms > 100 || m.mb > 64 ? 1 : 0;
    }
    state.counters["dateien"] = static_cast<double>(messungen.size());
    state.counters["langsamste_ms"] = ms;
    state.counters["groesste_MB"] = mb;
    state.counters["ueber_der_grenze"] = verfehlt;
    state.counters["beendete_haenger"] = haenger;
}

void BM_Klangpruefung(benchmark::State& state)
{
    const auto liste = dateien({"fuzz_klangpruefung", "fuzz_klang", "fuzz_midi"});
    std::vector<Messung> messungen;
    for (auto _ : state) {
        messungen.clear();
        for (const Datei& d : liste) {
            const int fd = platform::OeffneZumLesen(d.pfad);
            if (fd < 0)
                continue;
            const auto beginn = std::chrono::steady_clock::now();
            const platform::Laufergebnis lauf = platform::LaufeBegrenzt(
                platform::Hilfsprogramm("brisora-pruefer"), {}, fd,
                {std::chrono::milliseconds(4000), std::chrono::milliseconds(4000)});
            ::close(fd);
            messungen.push_back({std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - beginn).count(),
                                 static_cast<double>(lauf.spitzeKb) / 1024.0,
                                 // Ended by its own limit: neither by the clock here nor with an answer.
                                 d.haengt && lauf.gestartet && !lauf.fertig && !lauf.getoetet});
        }
    }
    melde(state, messungen);
}

BENCHMARK(BM_Klangpruefung)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::error_code f;
    fs::remove_all(ordner(), f);
    return 0;
}
