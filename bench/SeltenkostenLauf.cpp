// What an honest picture of FreeImage's rarer types at the pixel limit (16384 × 16384) costs the
// program's read (`imaging::LadeBildDatei`, in the helper `brisora-bildwerk`) against its library's
// own reading, the "floor": a JNG, whose JPEG the helper reads by the program's one JPEG reading,
// against FreeImage's load of it as accurate as that reading (its default load is fast), also with
// an opacity of 8 bits in PNG's rows, which the helper walks before it decodes the JPEG; an SGI of 8
// bits run-length coded, an IFF PBM in ByteRun1 and a DDS in DXT1, which FreeImage decodes in the
// helper, against FreeImage's own load. Made once in FOLDER (the JNG from a photo-like picture at
// quality 90; the others of stripes, from tests/support/Fangdateien.h). Each read and each floor runs
// alone in a fresh child process: its processor time with its helper's (by the processor time the
// system counted of it) and its peak memory, the program's above its start and its helper's added.
// The helper's start is the read of a PBM of 1 × 1. Goals: a read ≤ 1.5 × the floor's processor
// time + the helper's start, and ≤ 1.2 × the floor's peak + 64 MiB. ROUNDS rounds (default 3); the
// medians are printed. Names after ROUNDS measure only the files of those names.
//   brisora_seltenkosten FOLDER [ROUNDS [NAME...]]
#include <FreeImage.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Kindlauf.h"
#include "Testbild.h"
#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"
#include "platform/Hilfsdienst.h"
#include "platform/Ladeumgebung.h"
#include "support/Fangdateien.h"

namespace {

struct Kosten {
    double sekunden = -1;  // below 0: the child did not end by itself
    double mb = 0;
    bool ja = false;
};

// The read, or (`typ` given) FreeImage's own load with `flags`, in a child.
Kosten miss(const std::string& datei, FREE_IMAGE_FORMAT typ = FIF_UNKNOWN, int flags = 0)
{
    return bench::ImKind<Kosten>([&] {
        const long vorher = bench::ResidentKb();
        Kosten k;
        if (typ != FIF_UNKNOWN) {
            FreeImage_Initialise(FALSE);
            FIBITMAP* bild = FreeImage_Load(typ, datei.c_str(), flags);
            k.ja = bild != nullptr;
        } else {
            k.ja = imaging::LadeBildDatei(datei, platform::Ladeumgebung{}).ausgang == imaging::Leseausgang::Bild;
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

void schreibe(const std::string& pfad, const std::vector<uint8_t>& bytes)
{
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

constexpr uint16_t kSeite = 16384;

// A JNG of the photo-like picture, its JPEG at quality 90.
std::vector<uint8_t> jng()
{
    imaging::cDIBSection dib;
    const auto jpeg = bench::Testbild(dib, kSeite, kSeite) ? imaging::KodiereJPG(dib, 90) : std::nullopt;
    return jpeg ? fangdateien::JngUm(*jpeg, 0, kSeite, kSeite) : std::vector<uint8_t>{};
}

// The same with an opacity of 8 bits in PNG's rows.
std::vector<uint8_t> jngMitDeckung()
{
    imaging::cDIBSection dib;
    const auto jpeg = bench::Testbild(dib, kSeite, kSeite) ? imaging::KodiereJPG(dib, 90) : std::nullopt;
    return jpeg ? fangdateien::JngMitDeckung(*jpeg, kSeite, kSeite, false, 0) : std::vector<uint8_t>{};
}

const struct {
    const char* name;
    FREE_IMAGE_FORMAT typ;
    int flags;
    std::function<std::vector<uint8_t>()> mache;
} kDateien[] = {
    {"foto.jng", FIF_JNG, JPEG_ACCURATE, jng},
    {"deckung.jng", FIF_JNG, JPEG_ACCURATE, jngMitDeckung},
    {"streifen.sgi", FIF_SGI, 0, [] { return fangdateien::SgiRle(kSeite, kSeite); }},
    {"streifen.iff", FIF_IFF, 0, [] { return fangdateien::Pbm(kSeite); }},
    {"streifen.dds", FIF_DDS, 0, [] { return fangdateien::DdsDxt1(kSeite); }},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_seltenkosten FOLDER [ROUNDS [NAME...]]\n");
        return 2;
    }
    const std::string ordner = std::string(argv[1]) + "/";
    const int runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::filesystem::create_directories(ordner);
    const std::string klein = ordner + "klein.iff";
    if (!std::filesystem::exists(klein))
        schreibe(klein, fangdateien::Pbm(1));
    std::vector<size_t> gewaehlt;
    for (size_t d = 0; d < std::size(kDateien); ++d) {
        if (argc > 3 && std::find(argv + 3, argv + argc, std::string(kDateien[d].name)) == argv + argc)
            continue;
        const std::string pfad = ordner + kDateien[d].name;
        if (!std::filesystem::exists(pfad))
            schreibe(pfad, kDateien[d].mache());
        gewaehlt.push_back(d);
    }
    std::vector<double> start;
    std::vector<std::vector<double>> lesen(std::size(kDateien)), lesenMb(std::size(kDateien)), boden(std::size(kDateien)),
        bodenMb(std::size(kDateien));
    bool gut = true;
    for (int r = 0; r < runden; ++r) {
        start.push_back(miss(klein).sekunden);
        for (const size_t d : gewaehlt) {
            const std::string pfad = ordner + kDateien[d].name;
            const Kosten l = miss(pfad), b = miss(pfad, kDateien[d].typ, kDateien[d].flags);
            gut = gut && l.ja && b.ja && l.sekunden >= 0 && b.sekunden >= 0;
            lesen[d].push_back(l.sekunden);
            lesenMb[d].push_back(l.mb);
            boden[d].push_back(b.sekunden);
            bodenMb[d].push_back(b.mb);
        }
    }
    const double s = bench::Median(start);
    std::printf("medians of %d rounds, each in a fresh process; the helper's start (a 1 x 1 PBM read): %.2f s\n", runden, s);
    std::printf("%-16s %-20s %-20s %s\n", "file", "read", "FreeImage's own", "goal: <= 1.5 x own + start, <= 1.2 x own + 64 MB");
    for (const size_t d : gewaehlt) {
        const double ls = bench::Median(lesen[d]), lm = bench::Median(lesenMb[d]), bs = bench::Median(boden[d]),
                     bm = bench::Median(bodenMb[d]);
        const bool innen = ls <= 1.5 * bs + s && lm <= 1.2 * bm + 64;
        gut = gut && innen;
        std::printf("%-16s %6.2f s %7.1f MB  %6.2f s %7.1f MB  %.2f x, %.2f x %s\n", kDateien[d].name, ls, lm, bs, bm,
                    bs > 0 ? (ls - s) / bs : 0.0, bm > 0 ? (lm - 64) / bm : 0.0, innen ? "within" : "PAST");
    }
    std::printf("%s\n", gut ? "every picture within its goal" : "a picture past its goal");
    return gut ? 0 : 1;
}
