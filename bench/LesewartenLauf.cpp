// How long a small read waits beside large ones, in the reads' shared memory
// (`platform/Lesespeicher.h`): N reads of LARGE start at once as jobs of the pool, as the explorer
// starts its thumbnails' reads; once one of them holds memory (its helper decoding) and the others
// wait, a read of SMALL starts. Prints the small read's time alone and beside them, and when each
// large read ended with its own work (from the end of the one before it; the first's from when it
// held its memory). Goal: the small read waits no longer than the first large one's own work.
//   brisora_lesewarten LARGE N SMALL
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "imaging/Bildladen.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Arbeitspool.h"
#include "platform/Lesespeicher.h"

using Uhr = std::chrono::steady_clock;

namespace {

double sekunden(Uhr::duration d)
{
    return std::chrono::duration<double>(d).count();
}

struct Lesung {
    Uhr::time_point start, haelt, ende;
    std::atomic<bool> fertig{false};
    bool gelesen = false;
};

// Reads `datei` as a job; `haelt` is the moment it first held memory of the budget.
void lies(const std::string& datei, Lesung& l)
{
    l.start = Uhr::now();
    platform::StarteArbeit(nullptr, [&l, datei](platform::Fortgang&) {
        l.gelesen = imaging::LadeBildDatei(datei, {}).bild != nullptr;
        l.ende = Uhr::now();
        l.fertig = true;
    });
}

void warte(const Lesung& l)
{
    while (!l.fertig)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LARGE N SMALL\n", argv[0]);
        return 2;
    }
    const std::string gross = argv[1], klein = argv[3];
    const int n = std::atoi(argv[2]);
    Lesung allein;
    lies(klein, allein);
    warte(allein);
    std::printf("small alone: %.3f s\n", sekunden(allein.ende - allein.start));

    std::vector<std::unique_ptr<Lesung>> grosse;
    for (int i = 0; i < n; ++i) {
        grosse.push_back(std::make_unique<Lesung>());
        lies(gross, *grosse.back());
    }
    // One large read holds its picture's memory (at least half the budget: its helper decodes) and
    // the others wait.
    const auto haeltEine = [&] {
        return platform::LesespeicherBelegt() >= platform::Lesespeicher() / 2 &&
               platform::LesungenWartend() + 1 >= static_cast<size_t>(n);
    };
    while (!haeltEine())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Which holds memory is seen by its end: each large read's own work is timed from the moment
    // the one before it ended, or from here for the first.
    const Uhr::time_point da = Uhr::now();
    Lesung beiseite;
    lies(klein, beiseite);
    warte(beiseite);
    for (const auto& g : grosse)
        warte(*g);
    std::printf("small beside %d large: %.3f s (%s)\n", n, sekunden(beiseite.ende - beiseite.start),
                beiseite.gelesen ? "read" : "NOT READ");
    std::vector<Uhr::time_point> enden;
    for (const auto& g : grosse)
        enden.push_back(g->ende);
    std::sort(enden.begin(), enden.end());
    Uhr::time_point vorher = da;
    for (size_t i = 0; i < enden.size(); ++i) {
        std::printf("large %zu: ended %.3f s after the small one started, its own work %.3f s\n", i + 1,
                    sekunden(enden[i] - beiseite.start), sekunden(enden[i] - vorher));
        vorher = enden[i];
    }
    bool alle = true;
    for (const auto& g : grosse)
        alle = alle && g->gelesen;
    std::printf("large reads %s\n", alle ? "all read" : "NOT ALL READ");
    (void)platform::BeendePool(Uhr::now() + platform::kEndfrist);
    return 0;
}
