// What an honest Radiance HDR costs the program's read (`imaging::LadeBildDatei`, decoded in the
// helper `brisora-bildwerk`) against FreeImage's own load and tone mapping of it, the work the
// helper cannot do without (the "floor"). Flat pictures of 4096 × 4096, 8192 × 4096 and
// 8192 × 8192, run-length coded as Radiance writers write them, are made once in FOLDER. Each read
// and each floor runs alone in a fresh child process: its processor time with its helper's (the
// helper is not its child: by the processor time the system counted of it) and its peak memory, the
// program's above its start and its helper's added. The helper's start is the read of a 1 × 1 HDR.
// Goals: a read ≤ 1.5 × the floor's processor time + the helper's start, and ≤ 1.2 × the floor's
// peak + 64 MiB. ROUNDS rounds (default 3); the medians are printed.
//   brisora_hdrkosten FOLDER [ROUNDS]
#include <FreeImage.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kindlauf.h"
#include "imaging/Bildladen.h"
#include "platform/Hilfsdienst.h"
#include "platform/Ladeumgebung.h"

namespace {

struct Kosten {
    double sekunden = -1;  // below 0: the child did not end by itself
    double mb = 0;
    bool ja = false;
};

// The read (`boden` false) or FreeImage's own load and tone mapping of the file, in a child.
Kosten miss(const std::string& datei, bool boden)
{
    return bench::ImKind<Kosten>([&] {
        const long vorher = bench::ResidentKb();
        Kosten k;
        if (boden) {
            FreeImage_Initialise(FALSE);
            FIBITMAP* hdr = FreeImage_Load(FIF_HDR, datei.c_str(), 0);
            k.ja = hdr && FreeImage_ToneMapping(hdr, FITMO_DRAGO03);
        } else {
            k.ja = imaging::LadeBildDatei(datei, platform::Ladeumgebung{}).bild != nullptr;
        }
        rusage r{};
        ::getrusage(RUSAGE_SELF, &r);
        const platform::Dienstverbrauch helfer = platform::HilfsdienstVerbrauch();
        k.sekunden = static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                     static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6 +
                     std::chrono::duration<double>(helfer.rechenzeit).count();
        k.mb = static_cast<double>(r.ru_maxrss - vorher + helfer.spitzeKb) / 1024.0;
        return k;
    });
}

// A flat HDR of `breite` × `hoehe`, each row's four channels in runs of 127.
void schreibeFlach(const std::string& pfad, int breite, int hoehe)
{
    std::ofstream datei(pfad, std::ios::binary);
    datei << "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " << hoehe << " +X " << breite << "\n";
    std::string zeile = {2, 2, static_cast<char>(breite >> 8), static_cast<char>(breite & 255)};
    for (const int wert : {153, 153, 153, 128})
        for (int rest = breite; rest > 0; rest -= std::min(rest, 127)) {
            zeile += static_cast<char>(128 + std::min(rest, 127));
            zeile += static_cast<char>(wert);
        }
    for (int y = 0; y < hoehe; ++y)
        datei << zeile;
}

// A 1 × 1 HDR, unpacked.
void schreibeKlein(const std::string& pfad)
{
    std::ofstream datei(pfad, std::ios::binary);
    datei << "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n" << '\x99' << '\x99' << '\x99' << '\x80';
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_hdrkosten FOLDER [ROUNDS]\n");
        return 2;
    }
    const std::string ordner = std::string(argv[1]) + "/";
    const int runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::filesystem::create_directories(ordner);
    const struct {
        int breite, hoehe;
    } groessen[] = {{4096, 4096}, {8192, 4096}, {8192, 8192}};
    const std::string klein = ordner + "klein.hdr";
    if (!std::filesystem::exists(klein))
        schreibeKlein(klein);
    std::vector<std::string> dateien;
    for (const auto& g : groessen) {
        const std::string pfad = ordner + "flach" + std::to_string(g.breite) + "x" + std::to_string(g.hoehe) + ".hdr";
        if (!std::filesystem::exists(pfad))
            schreibeFlach(pfad, g.breite, g.hoehe);
        dateien.push_back(pfad);
    }
    std::vector<double> start;
    std::vector<std::vector<double>> lesen(dateien.size()), lesenMb(dateien.size()), boden(dateien.size()),
        bodenMb(dateien.size());
    bool gut = true;
    for (int r = 0; r < runden; ++r) {
        start.push_back(miss(klein, false).sekunden);
        for (size_t d = 0; d < dateien.size(); ++d) {
            const Kosten l = miss(dateien[d], false), b = miss(dateien[d], true);
            gut = gut && l.ja && b.ja && l.sekunden >= 0 && b.sekunden >= 0;
            lesen[d].push_back(l.sekunden);
            lesenMb[d].push_back(l.mb);
            boden[d].push_back(b.sekunden);
            bodenMb[d].push_back(b.mb);
        }
    }
    const double s = bench::Median(start);
    std::printf("medians of %d rounds, each in a fresh process; the helper's start (a 1 x 1 HDR read): %.2f s\n", runden, s);
    std::printf("%-24s %-20s %-20s %s\n", "file", "read", "FreeImage's own", "goal: <= 1.5 x own + start, <= 1.2 x own + 64 MB");
    for (size_t d = 0; d < dateien.size(); ++d) {
        const double ls = bench::Median(lesen[d]), lm = bench::Median(lesenMb[d]), bs = bench::Median(boden[d]), bm = bench::Median(bodenMb[d]);
        const bool innen = ls <= 1.5 * bs + s && lm <= 1.2 * bm + 64;
        gut = gut && innen;
        std::printf("%-24s %6.2f s %7.1f MB  %6.2f s %7.1f MB  %.2f x, %.2f x %s\n",
                    std::filesystem::path(dateien[d]).filename().c_str(), ls, lm, bs, bm, bs > 0 ? (ls - s) / bs : 0.0,
                    bm > 0 ? (lm - 64) / bm : 0.0, innen ? "within" : "PAST");
    }
    std::printf("%s\n", gut ? "every HDR within its goal" : "an HDR past its goal");
    return gut ? 0 : 1;
}
