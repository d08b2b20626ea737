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
// ≤ 1 s and ≤ 64 MB a step (the pictures are small; what a library would read of the holes is
// not needed), FreeImage's figures beside them.
//   brisora_metadatenkosten FOLDER [ROUNDS]
#include <FreeImage.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Kindlauf.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/JpegDatei.h"
#include "imaging/Verkleinerung.h"
#include "imaging/cDIBSection.h"
#include "platform/Hilfsdienst.h"

namespace {

using Bytes = std::vector<uint8_t>;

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

void klein16(Bytes& b, uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void klein32(Bytes& b, uint32_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); }
void gross16(Bytes& b, uint16_t v) { b.insert(b.end(), {uint8_t(v >> 8), uint8_t(v)}); }
void gross32(Bytes& b, uint32_t v) { b.insert(b.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}); }
void text(Bytes& b, std::string_view t) { b.insert(b.end(), t.begin(), t.end()); }

// A file of `teile` at their places, holes between them.
struct Teil {
    uint64_t stelle;
    Bytes bytes;
};
bool schreibe(const std::string& pfad, const std::vector<Teil>& teile)
{
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool gut = fd >= 0;
    for (const Teil& t : teile)
        gut = gut && ::pwrite(fd, t.bytes.data(), t.bytes.size(), static_cast<off_t>(t.stelle)) == static_cast<ssize_t>(t.bytes.size());
    if (fd >= 0)
        ::close(fd);
    return gut;
}

void eintrag(Bytes& b, uint16_t tag, uint16_t typ, uint32_t anzahl, uint32_t wert)
{
    klein16(b, tag);
    klein16(b, typ);
    klein32(b, anzahl);
    klein32(b, wert);
}

// A grey TIFF of 64 × 64 (its pixels at 8) whose directory stands at `verzeichnis`, with one more
// entry of `tag` whose `bytes` bytes lie at `block` (none where `bytes` is 0).
std::vector<Teil> tiff(uint32_t verzeichnis, uint16_t tag, uint32_t bytes, uint32_t block)
{
    Bytes vorn = {'I', 'I', 42, 0};
    klein32(vorn, verzeichnis);
    vorn.resize(8 + 64 * 64, 0x80);
    std::vector<std::tuple<uint16_t, uint16_t, uint32_t, uint32_t>> e = {
        {256, 3, 1, 64}, {257, 3, 1, 64}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
        {273, 4, 1, 8},  {277, 3, 1, 1},  {278, 3, 1, 64}, {279, 4, 1, 64 * 64}};
    if (bytes > 0)
        e.emplace_back(tag, 7, bytes, block);
    std::sort(e.begin(), e.end());
    Bytes ifd;
    klein16(ifd, static_cast<uint16_t>(e.size()));
    for (const auto& [t, typ, anzahl, wert] : e)
        eintrag(ifd, t, typ, anzahl, wert);
    klein32(ifd, 0);
    std::vector<Teil> teile = {{0, vorn}, {verzeichnis, ifd}};
    if (bytes > 0)
        teile.push_back({uint64_t{block} + bytes - 1, {0}});
    return teile;
}

Bytes jpeg64()
{
    imaging::cDIBSection dib;
    if (!dib.Create(64, 64))
        return {};
    const auto kodiert = imaging::KodiereJPG(dib, 90);
    return kodiert ? *kodiert : Bytes();
}

// A JPEG of 64 × 64 behind `anzahl` pieces of a colour profile of 65,519 bytes each, numbered 1 to
// 255 in turn.
Bytes jpegMitProfil(int anzahl)
{
    const Bytes bild = jpeg64();
    Bytes b(bild.begin(), bild.begin() + 2);
    for (int i = 0; i < anzahl; ++i) {
        b.insert(b.end(), {0xFF, 0xE2, 0xFF, 0xFF});
        text(b, std::string_view("ICC_PROFILE\0", 12));
        b.insert(b.end(), {uint8_t(i % 255 + 1), uint8_t(std::min(anzahl, 255))});
        b.resize(b.size() + 65535 - 2 - 14, uint8_t(i));
    }
    b.insert(b.end(), bild.begin() + 2, bild.end());
    return b;
}

void chunk(Bytes& b, std::string_view art, const Bytes& daten)
{
    gross32(b, static_cast<uint32_t>(daten.size()));
    Bytes typUndDaten;
    text(typUndDaten, art);
    typUndDaten.insert(typUndDaten.end(), daten.begin(), daten.end());
    b.insert(b.end(), typUndDaten.begin(), typUndDaten.end());
    gross32(b, static_cast<uint32_t>(::crc32(0, typUndDaten.data(), static_cast<uInt>(typUndDaten.size()))));
}

// A grey PNG of 64 × 64 whose XMP text chunk holds `bytes` (a hole but its keyword) before its
// picture data.
std::vector<Teil> pngMitText(uint32_t bytes)
{
    Bytes vorn = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    gross32(ihdr, 64);
    gross32(ihdr, 64);
    ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0});
    chunk(vorn, "IHDR", ihdr);
    Bytes kopf;
    text(kopf, "iTXt");
    text(kopf, std::string_view("XML:com.adobe.xmp\0\0\0\0\0", 22));
    gross32(vorn, bytes);
    vorn.insert(vorn.end(), kopf.begin(), kopf.end());
    // The check sum over the type, the keyword and the zeros of the hole.
    uLong crc = ::crc32(0, kopf.data(), static_cast<uInt>(kopf.size()));
    const Bytes null(1 << 20);
    for (uint64_t rest = bytes - (kopf.size() - 4); rest > 0;) {
        const auto n = static_cast<uInt>(std::min<uint64_t>(rest, null.size()));
        crc = ::crc32(crc, null.data(), n);
        rest -= n;
    }
    Bytes hinten;
    gross32(hinten, static_cast<uint32_t>(crc));
    Bytes roh;
    for (int y = 0; y < 64; ++y) {
        roh.push_back(0);
        roh.resize(roh.size() + 64, 0x80);
    }
    Bytes gepackt(::compressBound(static_cast<uLong>(roh.size())));
    uLongf laenge = gepackt.size();
    ::compress(gepackt.data(), &laenge, roh.data(), static_cast<uLong>(roh.size()));
    gepackt.resize(laenge);
    chunk(hinten, "IDAT", gepackt);
    chunk(hinten, "IEND", {});
    const uint64_t daten = vorn.size() - (kopf.size() - 4);
    return {{0, vorn}, {daten + bytes, hinten}};
}

// A Photoshop file of 64 × 64 (RGB, 8 bits, raw) whose XMP resource holds `bytes` (a hole).
std::vector<Teil> psdMitXmp(uint32_t bytes)
{
    Bytes vorn;
    text(vorn, "8BPS");
    gross16(vorn, 1);
    vorn.resize(vorn.size() + 6);
    gross16(vorn, 3);
    gross32(vorn, 64);
    gross32(vorn, 64);
    gross16(vorn, 8);
    gross16(vorn, 3);
    gross32(vorn, 0);                  // colour mode data
    gross32(vorn, 4 + 2 + 2 + 4 + bytes);  // the resources
    text(vorn, "8BIM");
    gross16(vorn, 1060);
    gross16(vorn, 0);
    gross32(vorn, bytes);
    Bytes hinten;
    gross32(hinten, 0);  // layers and masks
    gross16(hinten, 0);  // raw
    hinten.resize(hinten.size() + 3 * 64 * 64, 0x80);
    return {{0, vorn}, {vorn.size() + bytes, hinten}};
}

std::vector<std::string> dateien(const std::string& ordner)
{
    std::filesystem::create_directories(ordner);
    const std::vector<std::pair<std::string, std::function<std::vector<Teil>()>>> faelle = {
        {"loch-1g.tif", [] { return tiff(uint32_t{1} << 30, 0, 0, 0); }},
        {"loch-4g.tif", [] { return tiff(0xFFFF0000u, 0, 0, 0); }},
        {"profil200.jpg", [] { return std::vector<Teil>{{0, jpegMitProfil(200)}}; }},
        {"profil1000.jpg", [] { return std::vector<Teil>{{0, jpegMitProfil(1000)}}; }},
        {"text-1g.png", [] { return pngMitText(uint32_t{1} << 30); }},
        {"xmp512m.psd", [] { return psdMitXmp(uint32_t{512} << 20); }},
        {"xmp512m.tif", [] { return tiff(8 + 64 * 64, 700, uint32_t{512} << 20, 8192); }},
        {"icc256m.tif", [] { return tiff(8 + 64 * 64, 34675, uint32_t{256} << 20, 8192); }},
    };
    std::vector<std::string> liste;
    for (const auto& [name, mache] : faelle) {
        const std::string pfad = ordner + name;
        if (!std::filesystem::exists(pfad) && !schreibe(pfad, mache()))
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
        for (size_t w = 0; w < kAnzahl; ++w) {
            const auto& antworten = ja[d][w];
            const bool einig = std::all_of(antworten.begin(), antworten.end(), [&](bool a) { return a == antworten.front(); });
            const double s = bench::Median(sek[d][w]), m = bench::Median(mb[d][w]);
            std::printf(" %6.2f s %7.1f MB %-7s", s, m, !einig ? "varies" : antworten.front() ? "yes" : "no");
            if (kWege[w] != Weg::FreeImage)
                gut = gut && einig && antworten.front() == freeImage && s >= 0 && s <= 1.0 && m <= 64;
        }
        std::printf("\n");
    }
    std::printf("%s\n", gut ? "every way one answer, FreeImage's, within 1 s and 64 MB" : "a way past its goal");
    return gut ? 0 : 1;
}
