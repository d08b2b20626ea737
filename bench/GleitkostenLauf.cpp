// What an honest picture of floats costs the program's read (`imaging::LadeBildDatei`, decoded in
// the helper `brisora-bildwerk`) against its library's own reading, the work the helper cannot do
// without (the "floor"): a Radiance HDR against FreeImage's own load and tone mapping of it, an
// OpenEXR against OpenEXR's own reading of its red, green and blue, as halves into one buffer of
// the picture. Made once in FOLDER: flat HDRs of 4096 × 4096, 8192 × 4096 and 8192 × 8192,
// run-length coded as Radiance writers write them; OpenEXRs of half red, green and blue: black of
// 4096 × 4096 and 16384 × 16384 (the pixel limit) in ZIP, and of 4096 × 4096 a picture of light
// and noise in PIZ, the same in DWAA and in tiles of 64 × 64 in ZIP; of 64 × 64 in one tile of
// 16384 × 16384, and of 1024 × 1024 with a preview of 8192 × 8192 (256 MB). Each read and each floor runs
// alone in a fresh child process: its processor time with its helper's (the helper is not its
// child: by the processor time the system counted of it) and its peak memory, the program's above
// its start and its helper's added. The helper's start is the read of a 1 × 1 HDR. Goals: a read
// ≤ 1.5 × the floor's processor time + the helper's start, and ≤ 1.2 × the floor's peak + 64 MiB.
// ROUNDS rounds (default 3); the medians are printed. Names after ROUNDS measure only the files of
// those names.
//   brisora_gleitkosten FOLDER [ROUNDS [NAME...]]
#include <FreeImage.h>
#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfInputFile.h>
#include <OpenEXR/ImfOutputFile.h>
#include <OpenEXR/ImfPreviewImage.h>
#include <OpenEXR/ImfTileDescription.h>
#include <OpenEXR/ImfTiledOutputFile.h>

#include <sys/resource.h>

#include <Imath/half.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

enum class Boden { Keiner, FreeImage, OpenExr };

// OpenEXR's own reading of the file's red, green and blue, as halves into one buffer.
bool openExrLiest(const std::string& datei)
{
    Imf::InputFile eingabe(datei.c_str());
    const Imath::Box2i fenster = eingabe.header().dataWindow();
    const auto breite = static_cast<size_t>(fenster.max.x - fenster.min.x + 1);
    const auto hoehe = static_cast<size_t>(fenster.max.y - fenster.min.y + 1);
    const auto pixel = std::make_unique_for_overwrite<half[]>(3 * breite * hoehe);
    Imf::FrameBuffer fb;
    for (size_t k = 0; k < 3; ++k)
        fb.insert(k == 0 ? "R" : k == 1 ? "G" : "B",
                  Imf::Slice::Make(Imf::HALF, pixel.get() + k, fenster, 3 * sizeof(half), 3 * sizeof(half) * breite));
    eingabe.setFrameBuffer(fb);
    eingabe.readPixels(fenster.min.y, fenster.max.y);
    return true;
}

// The program's read, or the floor's, of the file, in a child.
Kosten miss(const std::string& datei, Boden boden)
{
    return bench::ImKind<Kosten>([&] {
        const long vorher = bench::ResidentKb();
        Kosten k;
        if (boden == Boden::FreeImage) {
            FreeImage_Initialise(FALSE);
            FIBITMAP* hdr = FreeImage_Load(FIF_HDR, datei.c_str(), 0);
            k.ja = hdr && FreeImage_ToneMapping(hdr, FITMO_DRAGO03);
        } else if (boden == Boden::OpenExr) {
            k.ja = openExrLiest(datei);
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

// An OpenEXR of half red, green and blue, written by OpenEXR in bands of 256 lines (or tiles of
// `kachel` × `kachel`): black, or light falling across it under noise; with a preview of
// `vorschau` × `vorschau` where that is not 0.
void schreibeExr(const std::string& pfad, int breite, int hoehe, Imf::Compression compression, bool licht, int kachel,
                 int vorschau = 0)
{
    Imf::Header kopf(breite, hoehe);
    kopf.compression() = compression;
    for (const char* k : {"R", "G", "B"})
        kopf.channels().insert(k, Imf::Channel(Imf::HALF));
    const bool kacheln = kachel > 0;
    if (kacheln)
        kopf.setTileDescription(Imf::TileDescription(unsigned(kachel), unsigned(kachel)));
    if (vorschau > 0)
        kopf.setPreviewImage(Imf::PreviewImage(unsigned(vorschau), unsigned(vorschau)));
    const int kBand = kacheln ? std::min(kachel, hoehe) : 256;
    std::vector<half> band(size_t(breite) * size_t(kBand) * 3);
    const auto fuelle = [&](int y0, int zeilen) {
        for (int y = 0; y < zeilen; ++y)
            for (int x = 0; x < breite; ++x)
                for (int k = 0; k < 3; ++k) {
                    const uint32_t rauschen = (uint32_t(x) * 2654435761U ^ uint32_t(y0 + y) * 40503U ^ uint32_t(k) * 977U) >> 22;
                    const float wert = licht ? std::exp2(8.0F * float(x) / float(breite) - 4) * (0.75F + float(rauschen) / 2048.0F) : 0;
                    band[(size_t(y) * size_t(breite) + size_t(x)) * 3 + size_t(k)] = wert;
                }
    };
    const auto rahmen = [&](int y0) {
        Imf::FrameBuffer fb;
        for (size_t k = 0; k < 3; ++k)
            fb.insert(k == 0 ? "R" : k == 1 ? "G" : "B",
                      Imf::Slice::Make(Imf::HALF, band.data() + k, Imath::V2i(0, y0), breite, kBand, 3 * sizeof(half),
                                       3 * sizeof(half) * size_t(breite)));
        return fb;
    };
    if (kacheln) {
        Imf::TiledOutputFile datei(pfad.c_str(), kopf);
        for (int ty = 0; ty < datei.numYTiles(); ++ty) {
            const int y0 = ty * kBand;
            fuelle(y0, std::min(kBand, hoehe - y0));
            datei.setFrameBuffer(rahmen(y0));
            datei.writeTiles(0, datei.numXTiles() - 1, ty, ty);
        }
        return;
    }
    Imf::OutputFile datei(pfad.c_str(), kopf);
    for (int y0 = 0; y0 < hoehe; y0 += kBand) {
        const int zeilen = std::min(kBand, hoehe - y0);
        fuelle(y0, zeilen);
        datei.setFrameBuffer(rahmen(y0));
        datei.writePixels(zeilen);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_gleitkosten FOLDER [ROUNDS [NAME...]]\n");
        return 2;
    }
    const std::string ordner = std::string(argv[1]) + "/";
    const int runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::vector<std::string> nur(argv + std::min(argc, 3), argv + argc);
    std::filesystem::create_directories(ordner);
    struct Datei {
        std::string name;
        Boden boden;
        void (*schreibe)(const std::string&);
    };
    const Datei alle[] = {
        {"flach4096x4096.hdr", Boden::FreeImage, [](const std::string& p) { schreibeFlach(p, 4096, 4096); }},
        {"flach8192x4096.hdr", Boden::FreeImage, [](const std::string& p) { schreibeFlach(p, 8192, 4096); }},
        {"flach8192x8192.hdr", Boden::FreeImage, [](const std::string& p) { schreibeFlach(p, 8192, 8192); }},
        {"schwarz4096-zip.exr", Boden::OpenExr,
         [](const std::string& p) { schreibeExr(p, 4096, 4096, Imf::ZIP_COMPRESSION, false, 0); }},
        {"schwarz16384-zip.exr", Boden::OpenExr,
         [](const std::string& p) { schreibeExr(p, 16384, 16384, Imf::ZIP_COMPRESSION, false, 0); }},
        {"licht4096-piz.exr", Boden::OpenExr,
         [](const std::string& p) { schreibeExr(p, 4096, 4096, Imf::PIZ_COMPRESSION, true, 0); }},
        {"licht4096-dwaa.exr", Boden::OpenExr,
         [](const std::string& p) { schreibeExr(p, 4096, 4096, Imf::DWAA_COMPRESSION, true, 0); }},
        {"licht4096-kacheln-zip.exr", Boden::OpenExr,
         [](const std::string& p) { schreibeExr(p, 4096, 4096, Imf::ZIP_COMPRESSION, true, 64); }},
        {"riesenkachel64.exr", Boden::OpenExr,
         [](const std::string& p) { schreibeExr(p, 64, 64, Imf::ZIP_COMPRESSION, true, 16384); }},
        {"vorschau256mb.exr", Boden::OpenExr,
         [](const std::string& p) { schreibeExr(p, 1024, 1024, Imf::ZIP_COMPRESSION, true, 0, 8192); }},
    };
    const std::string klein = ordner + "klein.hdr";
    if (!std::filesystem::exists(klein))
        schreibeKlein(klein);
    std::vector<Datei> dateien;
    for (const Datei& d : alle) {
        if (!nur.empty() && std::find(nur.begin(), nur.end(), d.name) == nur.end())
            continue;
        if (!std::filesystem::exists(ordner + d.name))
            d.schreibe(ordner + d.name);
        dateien.push_back(d);
    }
    std::vector<double> start;
    std::vector<std::vector<double>> lesen(dateien.size()), lesenMb(dateien.size()), boden(dateien.size()),
        bodenMb(dateien.size());
    bool gut = true;
    for (int r = 0; r < runden; ++r) {
        start.push_back(miss(klein, Boden::Keiner).sekunden);
        for (size_t d = 0; d < dateien.size(); ++d) {
            const std::string pfad = ordner + dateien[d].name;
            const Kosten l = miss(pfad, Boden::Keiner), b = miss(pfad, dateien[d].boden);
            gut = gut && l.ja && b.ja && l.sekunden >= 0 && b.sekunden >= 0;
            lesen[d].push_back(l.sekunden);
            lesenMb[d].push_back(l.mb);
            boden[d].push_back(b.sekunden);
            bodenMb[d].push_back(b.mb);
        }
    }
    const double s = bench::Median(start);
    std::printf("medians of %d rounds, each in a fresh process; the helper's start (a 1 x 1 HDR read): %.2f s\n", runden, s);
    std::printf("%-27s %-20s %-20s %s\n", "file", "read", "library's own", "goal: <= 1.5 x own + start, <= 1.2 x own + 64 MB");
    for (size_t d = 0; d < dateien.size(); ++d) {
        const double ls = bench::Median(lesen[d]), lm = bench::Median(lesenMb[d]), bs = bench::Median(boden[d]),
                     bm = bench::Median(bodenMb[d]);
        const bool innen = ls <= 1.5 * bs + s && lm <= 1.2 * bm + 64;
        gut = gut && innen;
        std::printf("%-27s %6.2f s %7.1f MB  %6.2f s %7.1f MB  %.2f x, %.2f x %s\n", dateien[d].name.c_str(), ls, lm, bs, bm,
                    bs > 0 ? (ls - s) / bs : 0.0, bm > 0 ? (lm - 64) / bm : 0.0, innen ? "within" : "PAST");
    }
    std::printf("%s\n", gut ? "every file within its goal" : "a file past its goal");
    return gut ? 0 : 1;
}
