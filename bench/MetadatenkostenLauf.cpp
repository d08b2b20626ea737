// What a picture whose metadata lie or are huge costs the program every way it meets the file —
// the judgement (`imaging::IstGanzesBild`), the read (`imaging::LadeBildDatei`), the read for a box
// of 300 × 200, and the photo tools' open (`imaging::LadeFoto`: the picture and its metadata from
// one open file, as the red-eye tool, the split, the batch run and the resize run read) — beside
// FreeImage's own load of the file, which reads its metadata too. Each step runs alone in a fresh
// child, counted with its picture helpers as in brisora_bildkosten; the answers of every round are
// kept, and a way whose answer changes between rounds is marked "varies". The files, made once in
// FOLDER, 64 × 64 pictures each, their large parts sparse holes: a TIFF whose directory lies behind
// a hole of 1 GB and one behind nearly 4 GB; JPEGs behind 200 pieces of a colour profile of 64 KB
// each and behind 1,000 such pieces; a PNG whose first text chunk (the XMP's) holds 1 GB; a
// Photoshop file with an XMP resource of 512 MB; TIFFs with an XMP of 512 MB and a profile of
// 256 MB. Goal: every way one answer, every round; each "yes" where FreeImage reads the picture, at
// ≤ 1 s (or 1.5 × FreeImage's time, for a file whose reading must pass over its 1 GB) and
// ≤ 64 MB a step, FreeImage's figures beside them.
//   brisora_metadatenkosten FOLDER [ROUNDS]
#include <FreeImage.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Kindlauf.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/Verkleinerung.h"
#include "platform/Hilfsdienst.h"
#include "support/Fangdateien.h"

namespace {

enum class Weg { Urteil, Lesen, Kasten, Werkzeug, FreeImage };
constexpr Weg kWege[] = {Weg::Urteil, Weg::Lesen, Weg::Kasten, Weg::Werkzeug, Weg::FreeImage};
constexpr const char* kWegnamen[] = {"judgement", "read", "box 300x200", "tools' open", "FreeImage"};

struct Kosten {
    double sekunden = -1;  // processor time, the helpers' with it; below 0: the child did not end
    double mb = 0;         // resident memory above the start, the helpers' peak where larger
    bool ja = false;
};

Kosten miss(const std::string& datei, Weg weg)
{
    return bench::ImKind<Kosten>([&] {
        const long vorher = bench::ResidentKb();
        Kosten k;
        switch (weg) {
        case Weg::Urteil:
            k.ja = imaging::IstGanzesBild(datei);
            break;
        case Weg::Lesen:
            k.ja = imaging::LadeBildDatei(datei, platform::Ladeumgebung{}).bild != nullptr;
            break;
        case Weg::Kasten: {
            imaging::Verkleinerung fuer;
            fuer.groesse = {300, 200};
            k.ja = imaging::LadeBildDatei(datei, platform::Ladeumgebung{}, &fuer).bild != nullptr;
            break;
        }
        case Weg::Werkzeug:
            k.ja = imaging::LadeFoto(datei, platform::Ladeumgebung{}).bild != nullptr;
            break;
        case Weg::FreeImage: {
            // libtiff's complaints through FreeImage belong to no terminal.
            const int nichts = ::open("/dev/null", O_WRONLY);
            ::dup2(nichts, STDERR_FILENO);
            FreeImage_Initialise(FALSE);
            FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(datei.c_str(), 0), datei.c_str(), 0);
            k.ja = dib != nullptr;
            if (dib)
                FreeImage_Unload(dib);
            break;
        }
        }
        rusage r{}, kinder{};
        ::getrusage(RUSAGE_SELF, &r);
        ::getrusage(RUSAGE_CHILDREN, &kinder);
        const auto sekunden = [](const rusage& u) {
            return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                   static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
        };
        const platform::Dienstverbrauch dienst = platform::HilfsdienstVerbrauch();
        k.sekunden = sekunden(r) + sekunden(kinder) + std::chrono::duration<double>(dienst.rechenzeit).count();
        k.mb = static_cast<double>(std::max({r.ru_maxrss - vorher, kinder.ru_maxrss, dienst.spitzeKb})) / 1024.0;
        return k;
    });
}

std::vector<std::string> dateien(const std::string& ordner)
{
    std::filesystem::create_directories(ordner);
    using fangdateien::Lochdatei;
    const std::vector<std::pair<std::string, std::function<Lochdatei()>>> faelle = {
        {"loch-1g.tif", [] { return fangdateien::TiffMitBlock(uint32_t{1} << 30); }},
        {"loch-4g.tif", [] { return fangdateien::TiffMitBlock(0xFFFF0000u); }},
        {"profil200.jpg", [] { return Lochdatei{{0, fangdateien::JpegMitProfilstuecken(200)}}; }},
        {"profil1000.jpg", [] { return Lochdatei{{0, fangdateien::JpegMitProfilstuecken(1000)}}; }},
        {"text-1g.png", [] { return fangdateien::PngMitLangemText(uint32_t{1} << 30); }},
        {"xmp512m.psd", [] { return fangdateien::PsdMitXmp(uint32_t{512} << 20); }},
        {"xmp512m.tif", [] { return fangdateien::TiffMitBlock(0, 700, uint32_t{512} << 20); }},
        {"icc256m.tif", [] { return fangdateien::TiffMitBlock(0, 34675, uint32_t{256} << 20); }},
    };
    std::vector<std::string> liste;
    for (const auto& [name, mache] : faelle) {
        const std::string pfad = ordner + name;
        if (!std::filesystem::exists(pfad) && !fangdateien::SchreibeLochdatei(pfad, mache()))
            return {};
        liste.push_back(pfad);
    }
    return liste;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_metadatenkosten FOLDER [ROUNDS]\n");
        return 2;
    }
    const std::vector<std::string> liste = dateien(std::string(argv[1]) + "/");
    const int runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (liste.empty()) {
        std::fprintf(stderr, "cannot write the files\n");
        return 1;
    }
    constexpr size_t kAnzahl = std::size(kWege);
    std::vector<std::vector<std::vector<double>>> sek(liste.size(), std::vector<std::vector<double>>(kAnzahl));
    auto mb = sek;
    std::vector<std::vector<std::vector<bool>>> ja(liste.size(), std::vector<std::vector<bool>>(kAnzahl));
    for (int r = 0; r < runden; ++r)
        for (size_t d = 0; d < liste.size(); ++d)
            for (size_t w = 0; w < kAnzahl; ++w) {
                const Kosten k = miss(liste[d], kWege[w]);
                sek[d][w].push_back(k.sekunden);
                mb[d][w].push_back(k.mb);
                ja[d][w].push_back(k.ja);
            }
    std::printf("medians of %d rounds, each way in a fresh process: processor s / MB above its start / answer\n", runden);
    std::printf("%-16s", "file");
    for (const char* name : kWegnamen)
        std::printf(" %-27s", name);
    std::printf("\n");
    bool gut = true;
    for (size_t d = 0; d < liste.size(); ++d) {
        std::printf("%-16s", std::filesystem::path(liste[d]).filename().c_str());
        const bool freeImage = ja[d][kAnzahl - 1].front();
        const double zeit = std::max(1.0, 1.5 * bench::Median(sek[d][kAnzahl - 1]));
        for (size_t w = 0; w < kAnzahl; ++w) {
            const auto& antworten = ja[d][w];
            const bool einig = std::all_of(antworten.begin(), antworten.end(), [&](bool a) { return a == antworten.front(); });
            const double s = bench::Median(sek[d][w]), m = bench::Median(mb[d][w]);
            std::printf(" %6.2f s %7.1f MB %-7s", s, m, !einig ? "varies" : antworten.front() ? "yes" : "no");
            if (kWege[w] != Weg::FreeImage)
                gut = gut && einig && antworten.front() == freeImage && s >= 0 && s <= zeit && m <= 64;
        }
        std::printf("\n");
    }
    std::printf("%s\n", gut ? "every way one answer, FreeImage's, within its time and 64 MB" : "a way past its goal");
    return gut ? 0 : 1;
}
