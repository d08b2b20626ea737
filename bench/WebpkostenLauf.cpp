// What a WebP costs the program beside libwebp's own command-line decoder, dwebp (the "floor": its
// picture written to nothing, as PPM, or as PAM where it has alpha), in the three places the program
// meets a file: the judgement (`imaging::IstGanzesBild`), the read (`imaging::LadeBildDatei`) and
// the read for a box of 300 × 200 (the same with `Verkleinerung`). The files are made once in
// FOLDER by libwebp's encoder: honest ones (a blank lossless picture of 4000 × 3000 in a few dozen
// bytes; a lossy photo of 6000 × 4000; a lossy one of 6000 × 6000 with a lossless alpha channel;
// a lossless photo of 2000 × 1500; at the pixel limit, a blank lossless one and a flat lossy one of
// 16383 × 16383) and lying ones (a lossless 16383 × 16383 whose last rows' bits are missing, the same
// as an animation's first frame and as the alpha chunk of a flat lossy picture; a flat lossy one
// whose first partition is cut to 3 bits a macroblock, and one cut to the 3.38 bits its modes take
// at the least; an animation whose canvas and first frame say 1 x 1 and whose frame's bitstream
// says 4096 x 4096 or the pixel limit). Each step runs alone in a fresh child
// process: its processor time with its helper's (not its child: by the processor time the system
// counted of it), and its memory above its start with its helper's, looked at every 2 ms (as a
// subreaper counts the process and the helper it starts), at its peak. The helper's start
// is the read of a 1 × 1 WebP. Goals: an honest file's every step ≤ 1.5 × dwebp's processor time
// + the helper's start and ≤ 1.2 × dwebp's peak + 64 MiB, its box read too, and "yes"; a lying
// file's every step ≤ 1 s and ≤ 64 MiB, "no". ROUNDS rounds (default 3), the medians printed; names
// after ROUNDS measure only those files.
//   brisora_webpkosten FOLDER [ROUNDS [NAME...]]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webp/encode.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Kindlauf.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/Verkleinerung.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Hilfsdienst.h"
#include "platform/Ladeumgebung.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum class Schritt { Urteil, Lesen, Kasten, Boden };

struct Kosten {
    double sekunden = -1;  // below 0: the child did not end by itself
    double mb = 0;
    bool ja = false;
};

double sekundenVon(const rusage& r)
{
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// dwebp on the file, its picture written to nothing; the time and peak of its process.
Kosten dwebp(const std::string& datei, bool alpha)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int nichts = ::open("/dev/null", O_WRONLY);
        ::dup2(nichts, STDOUT_FILENO);
        ::dup2(nichts, STDERR_FILENO);
        ::execlp("dwebp", "dwebp", datei.c_str(), alpha ? "-pam" : "-ppm", "-o", "/dev/null", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage r{};
    Kosten k;
    if (kind > 0 && ::wait4(kind, &status, 0, &r) == kind && WIFEXITED(status)) {
        k.ja = WEXITSTATUS(status) == 0;
        k.sekunden = sekundenVon(r);
        k.mb = static_cast<double>(r.ru_maxrss) / 1024.0;
    }
    return k;
}

// The resident memory of the process `pid` in kB; 0 where it is gone.
long residentKb(long pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::atol(zeile.c_str() + 6);
    return 0;
}

Kosten miss(const std::string& datei, Schritt schritt, bool alpha)
{
    if (schritt == Schritt::Boden)
        return dwebp(datei, alpha);
    return bench::ImKind<Kosten>([&] {
        const long vorher = bench::ResidentKb();
        // The memory of this process and its helpers together, looked at every 2 ms while the step
        // runs: their peaks come one after the other (the helper's while it decodes, the bitmap
        // the pixels come to once it sends them), and a sum of the two would count both at once.
        std::atomic<bool> fertig{false};
        long zusammen = 0;
        std::thread schauer([&] {
            const std::string helfer = platform::Hilfsprogramm("brisora-bildwerk");
            while (!fertig) {
                long kb = bench::ResidentKb() - vorher;
                for (const long pid : platform::Dienstprozesse(helfer))
                    kb += residentKb(pid);
                zusammen = std::max(zusammen, kb);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        Kosten k;
        if (schritt == Schritt::Urteil) {
            k.ja = imaging::IstGanzesBild(datei);
        } else {
            imaging::Verkleinerung fuer;
            fuer.groesse = {300, 200};
            k.ja = imaging::LadeBildDatei(datei, platform::Ladeumgebung{}, schritt == Schritt::Kasten ? &fuer : nullptr)
                       .bild != nullptr;
        }
        rusage r{};
        ::getrusage(RUSAGE_SELF, &r);
        fertig = true;
        schauer.join();
        const platform::Dienstverbrauch helfer = platform::HilfsdienstVerbrauch();
        k.sekunden = sekundenVon(r) + std::chrono::duration<double>(helfer.rechenzeit).count();
        k.mb = static_cast<double>(std::max({zusammen, r.ru_maxrss - vorher, helfer.spitzeKb})) / 1024.0;
        return k;
    });
}

// A picture of breite × hoehe, rows from the top of blue, green, red, alpha, each pixel from
// `pixel(x, y, p)`.
struct Bild {
    int breite = 0, hoehe = 0;
    Bytes bgra;
    Bild(int b, int h, const std::function<void(int, int, uint8_t*)>& pixel) : breite(b), hoehe(h), bgra(size_t(b) * h * 4)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < b; ++x)
                pixel(x, y, &bgra[(size_t(y) * b + x) * 4]);
    }
};

// The picture as a WebP by libwebp's encoder: lossless, or lossy at quality 90 (its alpha lossless).
Bytes kodiert(const Bild& bild, bool verlustfrei)
{
    WebPConfig einstellung;
    WebPPicture p;
    if (!WebPConfigInit(&einstellung) || !WebPPictureInit(&p))
        return {};
    einstellung.lossless = verlustfrei ? 1 : 0;
    einstellung.quality = verlustfrei ? 25 : 90;
    einstellung.method = verlustfrei ? 0 : 4;
    p.use_argb = 1;
    p.width = bild.breite;
    p.height = bild.hoehe;
    WebPMemoryWriter schreiber;
    WebPMemoryWriterInit(&schreiber);
    p.writer = WebPMemoryWrite;
    p.custom_ptr = &schreiber;
    Bytes d;
    if (WebPPictureImportBGRA(&p, bild.bgra.data(), bild.breite * 4) && WebPEncode(&einstellung, &p))
        d.assign(schreiber.mem, schreiber.mem + schreiber.size);
    WebPMemoryWriterClear(&schreiber);
    WebPPictureFree(&p);
    return d;
}

void setze32(Bytes& d, size_t stelle, uint32_t wert)
{
    for (int i = 0; i < 4; ++i)
        d[stelle + i] = static_cast<uint8_t>(wert >> (8 * i));
}

// A chunk of the RIFF container.
Bytes chunk(const char* art, const Bytes& daten)
{
    Bytes c(art, art + 4);
    c.resize(8);
    setze32(c, 4, static_cast<uint32_t>(daten.size()));
    c.insert(c.end(), daten.begin(), daten.end());
    if (daten.size() % 2)
        c.push_back(0);
    return c;
}

Bytes riff(const Bytes& chunks)
{
    Bytes d = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
    d.insert(d.end(), chunks.begin(), chunks.end());
    setze32(d, 4, static_cast<uint32_t>(d.size() - 8));
    return d;
}

// The data of the chunk `art` of a simple or extended WebP file.
Bytes chunkDaten(const Bytes& datei, const char* art)
{
    for (size_t i = 12; i + 8 <= datei.size();) {
        const uint32_t n = datei[i + 4] | datei[i + 5] << 8 | datei[i + 6] << 16 | uint32_t{datei[i + 7]} << 24;
        if (std::equal(art, art + 4, datei.begin() + static_cast<ptrdiff_t>(i)))
            return Bytes(datei.begin() + static_cast<ptrdiff_t>(i + 8), datei.begin() + static_cast<ptrdiff_t>(i + 8 + n));
        i += 8 + n + (n & 1);
    }
    return {};
}

Bytes halbiert(Bytes d)
{
    d.resize(d.size() / 2);
    return d;
}

constexpr int kGrenze = 16383;

// Blank but for its last rows of noise of 32 grey levels (too many for a packed palette), whose
// bits the file then lacks: the lossless bitstream of such a picture cut in half.
Bytes verlustfreiOhneRest()
{
    std::mt19937 zufall(7);
    const Bild bild(kGrenze, kGrenze, [&](int, int y, uint8_t* p) {
        const uint8_t grau = y >= kGrenze - 256 ? static_cast<uint8_t>((zufall() % 32) * 8) : 0;
        p[0] = p[1] = p[2] = grau;
        p[3] = 255;
    });
    return halbiert(chunkDaten(kodiert(bild, true), "VP8L"));
}

// The extended header of a picture of the pixel limit's size with `flags`.
Bytes vp8x(uint8_t flags)
{
    Bytes x = {flags, 0, 0, 0};
    for (int i = 0; i < 2; ++i)
        x.insert(x.end(), {uint8_t((kGrenze - 1) & 0xFF), uint8_t((kGrenze - 1) >> 8), 0});
    return chunk("VP8X", x);
}

// An animation of `seite` × `seite` (its canvas and its first frame's size) whose first frame
// holds the bitstream chunk `bild`.
Bytes animation(uint32_t seite, const Bytes& bild)
{
    Bytes x = {0x02, 0, 0, 0}, frame = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 2; ++i) {
        x.insert(x.end(), {uint8_t((seite - 1) & 0xFF), uint8_t((seite - 1) >> 8), uint8_t((seite - 1) >> 16)});
        frame.insert(frame.end(), {uint8_t((seite - 1) & 0xFF), uint8_t((seite - 1) >> 8), uint8_t((seite - 1) >> 16)});
    }
    frame.insert(frame.end(), {100, 0, 0, 0});
    frame.insert(frame.end(), bild.begin(), bild.end());
    Bytes chunks = chunk("VP8X", x);
    for (const Bytes& c : {chunk("ANIM", {0, 0, 0, 0, 0, 0}), chunk("ANMF", frame)})
        chunks.insert(chunks.end(), c.begin(), c.end());
    return riff(chunks);
}

// A flat lossy frame of the pixel limit whose first partition is cut to `bitsJeHundert` / 100 bits
// a macroblock (its frame header's bytes among them).
Bytes flachMitErsterPartition(uint64_t bitsJeHundert)
{
    Bytes vp8 = chunkDaten(kodiert(Bild(kGrenze, kGrenze, [](int, int, uint8_t* p) { p[0] = 90, p[1] = 140, p[2] = 200, p[3] = 255; }), false),
                           "VP8 ");
    const uint32_t marke = vp8[0] | vp8[1] << 8 | vp8[2] << 16;
    const uint32_t erste = marke >> 5;
    const uint64_t makrobloecke = uint64_t((kGrenze + 15) / 16) * ((kGrenze + 15) / 16);
    const auto gekuerzt = static_cast<uint32_t>((makrobloecke * bitsJeHundert + 799) / 800);
    vp8.erase(vp8.begin() + 10 + gekuerzt, vp8.begin() + 10 + erste);
    const uint32_t neu = (marke & 0x1F) | gekuerzt << 5;
    vp8[0] = uint8_t(neu), vp8[1] = uint8_t(neu >> 8), vp8[2] = uint8_t(neu >> 16);
    return riff(chunk("VP8 ", vp8));
}

struct Datei {
    const char* name;
    bool ehrlich;
    bool alpha;
    std::function<Bytes()> mache;
};

const Datei kDateien[] = {
    {"leer4000x3000.webp", true, false,
     [] { return kodiert(Bild(4000, 3000, [](int, int, uint8_t* p) { p[3] = 255; }), true); }},
    {"foto6000x4000.webp", true, false,
     [] {
         std::mt19937 z(1);
         return kodiert(Bild(6000, 4000, [&](int x, int y, uint8_t* p) {
                            const int n = static_cast<int>(z() % 24);
                            p[0] = uint8_t(x * 255 / 6000 + n), p[1] = uint8_t(y * 255 / 4000 + n);
                            p[2] = uint8_t((x + y) * 255 / 10000), p[3] = 255;
                        }),
                        false);
     }},
    {"alpha6000.webp", true, true,
     [] {
         return kodiert(Bild(6000, 6000, [](int x, int y, uint8_t* p) {
                            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 120, p[3] = uint8_t((x + y) / 47);
                        }),
                        false);
     }},
    {"verlustfrei2000x1500.webp", true, false,
     [] {
         std::mt19937 z(3);
         return kodiert(Bild(2000, 1500, [&](int x, int y, uint8_t* p) {
                            p[0] = uint8_t(x / 8 + z() % 4), p[1] = uint8_t(y / 6), p[2] = uint8_t((x ^ y) / 16), p[3] = 255;
                        }),
                        true);
     }},
    {"leer16383.webp", true, false, [] { return kodiert(Bild(kGrenze, kGrenze, [](int, int, uint8_t* p) { p[3] = 255; }), true); }},
    {"flach16383.webp", true, false,
     [] { return kodiert(Bild(kGrenze, kGrenze, [](int, int, uint8_t* p) { p[0] = 90, p[1] = 140, p[2] = 200, p[3] = 255; }), false); }},
    {"rest-fehlt.webp", false, false, [] { return riff(chunk("VP8L", verlustfreiOhneRest())); }},
    {"rest-fehlt-animation.webp", false, true,
     [] {
         Bytes frame = {0, 0, 0, 0, 0, 0};
         for (int i = 0; i < 2; ++i)
             frame.insert(frame.end(), {uint8_t((kGrenze - 1) & 0xFF), uint8_t((kGrenze - 1) >> 8), 0});
         frame.insert(frame.end(), {100, 0, 0, 0});
         const Bytes bild = chunk("VP8L", verlustfreiOhneRest());
         frame.insert(frame.end(), bild.begin(), bild.end());
         Bytes chunks = vp8x(0x02);
         for (const Bytes& c : {chunk("ANIM", {0, 0, 0, 0, 0, 0}), chunk("ANMF", frame)})
             chunks.insert(chunks.end(), c.begin(), c.end());
         return riff(chunks);
     }},
    {"rest-fehlt-alpha.webp", false, true,
     [] {
         // A flat lossy picture whose alpha is blank but for its last rows of noise, its alpha
         // chunk's bitstream cut in half.
         std::mt19937 zufall(9);
         const Bytes ganz = kodiert(Bild(kGrenze, kGrenze, [&](int, int y, uint8_t* p) {
                                        p[0] = 90, p[1] = 140, p[2] = 200;
                                        p[3] = y >= kGrenze - 256 ? static_cast<uint8_t>((zufall() % 32) * 8) : 255;
                                    }),
                                    false);
         Bytes chunks = vp8x(0x10);
         for (const Bytes& c : {chunk("ALPH", halbiert(chunkDaten(ganz, "ALPH"))), chunk("VP8 ", chunkDaten(ganz, "VP8 "))})
             chunks.insert(chunks.end(), c.begin(), c.end());
         return riff(chunks);
     }},
    {"teil0-kurz.webp", false, false, [] { return flachMitErsterPartition(300); }},
    // Its first partition holds the least its modes take at 3.38 bits a macroblock; they take more.
    {"teil0-grenze.webp", false, false, [] { return flachMitErsterPartition(338); }},
    // An animation whose canvas and first frame say 1 x 1, its frame a blank lossless bitstream of
    // 4096 x 4096 or of the pixel limit.
    {"animation-1x1-4096.webp", false, false,
     [] { return animation(1, chunk("VP8L", chunkDaten(kodiert(Bild(4096, 4096, [](int, int, uint8_t* p) { p[3] = 255; }), true), "VP8L"))); }},
    {"animation-1x1-16383.webp", false, false,
     [] { return animation(1, chunk("VP8L", chunkDaten(kodiert(Bild(kGrenze, kGrenze, [](int, int, uint8_t* p) { p[3] = 255; }), true), "VP8L"))); }},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_webpkosten FOLDER [ROUNDS [NAME...]]\n");
        return 2;
    }
    const std::string ordner = std::string(argv[1]) + "/";
    const int runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::filesystem::create_directories(ordner);
    const auto schreibe = [](const std::string& pfad, const Bytes& d) {
        std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
        return !d.empty();
    };
    const std::string klein = ordner + "klein.webp";
    if (!std::filesystem::exists(klein) && !schreibe(klein, kodiert(Bild(1, 1, [](int, int, uint8_t* p) { p[3] = 255; }), true)))
        return 1;
    std::vector<const Datei*> dateien;
    for (const Datei& d : kDateien) {
        if (argc > 3 && std::find_if(argv + 3, argv + argc, [&](const char* n) { return std::string(n) == d.name; }) == argv + argc)
            continue;
        if (!std::filesystem::exists(ordner + d.name) && !schreibe(ordner + d.name, d.mache())) {
            std::fprintf(stderr, "cannot make %s\n", d.name);
            return 1;
        }
        dateien.push_back(&d);
    }
    const Schritt schritte[] = {Schritt::Urteil, Schritt::Lesen, Schritt::Kasten, Schritt::Boden};
    std::vector<double> start;
    // [file][step] → the rounds' seconds and MB.
    std::vector<std::vector<std::vector<double>>> sek(dateien.size(), std::vector<std::vector<double>>(4)), mb = sek;
    std::vector<std::vector<bool>> ja(dateien.size(), std::vector<bool>(4));
    bool gut = true;
    for (int r = 0; r < runden; ++r) {
        start.push_back(miss(klein, Schritt::Lesen, false).sekunden);
        for (size_t d = 0; d < dateien.size(); ++d)
            for (size_t s = 0; s < 4; ++s) {
                const Kosten k = miss(ordner + dateien[d]->name, schritte[s], dateien[d]->alpha);
                gut = gut && k.sekunden >= 0;
                sek[d][s].push_back(k.sekunden);
                mb[d][s].push_back(k.mb);
                ja[d][s] = k.ja;
            }
    }
    const double s0 = bench::Median(start);
    std::printf("medians of %d rounds, each step in a fresh process; the helper's start (a 1 x 1 WebP read): %.2f s\n", runden, s0);
    std::printf("%-26s %-22s %-22s %-22s %-17s %s\n", "file", "judgement", "read", "box 300x200", "dwebp", "ratios to dwebp (CPU - start, MB - 64)");
    for (size_t d = 0; d < dateien.size(); ++d) {
        const double bs = bench::Median(sek[d][3]), bm = bench::Median(mb[d][3]);
        std::string zeile;
        bool innen = true;
        std::string verhaeltnis;
        for (size_t s = 0; s < 3; ++s) {
            const double c = bench::Median(sek[d][s]), m = bench::Median(mb[d][s]);
            char feld[96];
            std::snprintf(feld, sizeof feld, "%6.2f s %7.1f MB %-3s ", c, m, ja[d][s] ? "yes" : "no");
            zeile += feld;
            if (dateien[d]->ehrlich) {
                innen = innen && ja[d][s] && c <= 1.5 * bs + s0 && m <= 1.2 * bm + 64;
                std::snprintf(feld, sizeof feld, "%.2f/%.2f ", bs > 0 ? (c - s0) / bs : 0.0, bm > 0 ? (m - 64) / bm : 0.0);
                verhaeltnis += feld;
            } else {
                innen = innen && !ja[d][s] && c <= 1 && m <= 64;
            }
        }
        gut = gut && innen;
        std::printf("%-26s %s%6.2f s %7.1f MB %s%s\n", dateien[d]->name, zeile.c_str(), bs, bm, verhaeltnis.c_str(),
                    innen ? "within" : dateien[d]->ehrlich ? "PAST (<= 1.5 x dwebp + start, <= 1.2 x dwebp + 64 MB, yes)"
                                                           : "PAST (<= 1 s, <= 64 MB, no)");
    }
    std::printf("%s\n", gut ? "every WebP within its goal" : "a WebP past its goal");
    return gut ? 0 : 1;
}
