#include "tools/explorer/Thumbcache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <optional>

#include "imaging/Bildladen.h"
#include "imaging/CImageInfo.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "platform/Lesehalt.h"
#include "platform/Pfade.h"
#include "platform/Zahlen.h"
#include "tools/explorer/JpegWerkzeug.h"
#include "tools/explorer/Medienvorschau.h"

namespace explorer {

namespace {

// Longest cache name we make, leaving room for "G2.jpg" within the file system's 255 bytes.
constexpr size_t kMaxName = 240;

std::string maskiere(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (char c : text) {
        if (c == '%')
            aus += "%25";
        else if (c == '&')
            aus += "%26";
        else
            aus += c;
    }
    return aus;
}

// A name that fits the file system: its start, '&' and the FNV-1a hash of the whole.
std::string kuerze(std::string name)
{
    if (name.size() <= kMaxName)
        return name;
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return name.substr(0, kMaxName - 17) + "&" + hex;
}

std::unique_ptr<imaging::cDIBSection> gemalt(int32_t groesse, uint8_t b, uint8_t g, uint8_t r,
                                             bool (*vordergrund)(int32_t x, int32_t y, int32_t n),
                                             uint8_t vb, uint8_t vg, uint8_t vr)
{
    // Its memory counts with the job's reads: a job given up while it waits for room gets none.
    auto dib = std::make_unique<imaging::cDIBSection>();
    if (!dib->Create(groesse, groesse))
        return nullptr;
    const int32_t stride = dib->BytesPerScanLine();
    for (int32_t y = 0; y < groesse; ++y) {
        uint8_t* zeile = dib->DIBSectionBitsPtr() + static_cast<size_t>(groesse - 1 - y) * stride;
        for (int32_t x = 0; x < groesse; ++x, zeile += 3) {
            const bool v = vordergrund(x, y, groesse);
            zeile[0] = v ? vb : b;
            zeile[1] = v ? vg : g;
            zeile[2] = v ? vr : r;
        }
    }
    return dib;
}

// The source picture: a JPEG by its name decoded reduced by its codec, anything else (and a file
// under a JPEG's name the codec reads no header of) through the general loader, and where nothing
// reads it the media or the error picture; nullptr where that got no memory. `groesse` is the
// picture's size; a file nothing reads has none (0 × 0): the error picture's size is no size of
// the file. `ausgang`: how the read ended.
std::unique_ptr<imaging::cDIBSection> ladeQuelle(const std::string& quelle, Thumbbox box, platform::Bildgroesse& groesse,
                                                 imaging::Leseausgang& ausgang, const platform::Ladeumgebung& umgebung)
{
    auto dib = std::make_unique<imaging::cDIBSection>();
    ausgang = imaging::Leseausgang::Bild;
    imaging::Jpegfund fund = imaging::Jpegfund::KeinKopf;
    if (platform::Endung(quelle, 3) == "jpg" || platform::Endung(quelle, 4) == "jpeg") {
        // Streamed from the file, its header read once and its data decoded reduced by the codec as
        // the pages read it: the file is never held in memory whole. A JPEG whose data the codec
        // refuses is read no other way (`imaging/Bildladen.h`).
        fund = imaging::LoadJPGFuer(*dib, quelle, [&](int32_t breite, int32_t hoehe) {
            groesse = {breite, hoehe};
            const platform::Pixelrechteck g = BerechneThumbgeometrie(breite, hoehe, box);
            return std::optional(platform::Bildgroesse{g.Width, g.Height});
        });
        if (fund == imaging::Jpegfund::Gelesen)
            return dib;
        ausgang = platform::LesenAngehalten() ? imaging::Leseausgang::Angehalten : imaging::Leseausgang::KeinBild;
    }
    if (fund != imaging::Jpegfund::Abgelehnt) {
        // A picture the helper decodes smaller while it decodes (a WebP) is read at the thumbnail's
        // size, its size from its header.
        const auto kopf = imaging::VerkleinerbarerBildkopf(quelle);
        std::optional<imaging::Verkleinerung> fuer;
        if (kopf) {
            const platform::Pixelrechteck g = BerechneThumbgeometrie(kopf->breite, kopf->hoehe, box);
            fuer = imaging::Verkleinerung{{std::max(g.Width, 1), std::max(g.Height, 1)}, kThumbFlaeche};
        }
        const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(quelle, umgebung, fuer ? &*fuer : nullptr);
        ausgang = gelesen.ausgang;
        if (gelesen.bild) {
            dib->CreateFromPicture(gelesen.bild, kThumbFlaeche);
            if (dib->hdc() && dib->Width() > 0 && dib->Height() > 0) {
                groesse = kopf ? *kopf : platform::Bildgroesse{dib->Width(), dib->Height()};
                return dib;
            }
        }
    }
    if (umgebung.spur)
        umgebung.spur("FrmBildviewer - erzeugeThumbNail --> Fehler beim laden: " + quelle + "  " +
                      (::access(quelle.c_str(), R_OK) == 0 ? std::string("no readable picture")
                                                            : std::string(std::strerror(errno))));
    if (IstMediendatei(quelle)) {
        dib = Medienbild();
        if (dib)
            groesse = {dib->Width(), dib->Height()};
        return dib;
    }
    groesse = {};
    return Fehlerbild();
}

// The source's size stamped in the thumbnail file of `laenge` bytes; nothing when it has none.
std::optional<int64_t> leseQuellbytes(const std::string& thumb, off_t laenge)
{
    // The stamp and the trailer fit in the file's last bytes.
    constexpr off_t kEnde = 64;
    const int fd = platform::OeffneZumLesen(thumb);
    if (fd < 0)
        return std::nullopt;
    const off_t von = std::max<off_t>(0, laenge - kEnde);
    std::array<uint8_t, kEnde> ende{};
    const size_t n = static_cast<size_t>(laenge - von);
    const bool gelesen = platform::LiesBei(fd, static_cast<uint64_t>(von), ende.data(), n);
    ::close(fd);
    return gelesen ? LeseThumbQuellstempel({ende.data(), n}) : std::nullopt;
}

}  // namespace

std::string ThumbWurzel(const std::string& programmpfad)
{
    return platform::MitTrenner(programmpfad) + "Thumbnails/";
}

std::string ThumbOrdnerFuer(const std::string& programmpfad, const std::string& ordner)
{
    std::string pfad = ordner;
    while (pfad.size() > 1 && pfad.back() == '/')
        pfad.pop_back();
    std::string flach = maskiere(pfad);
    for (char& c : flach)
        if (c == '/')
            c = '&';
    return ThumbWurzel(programmpfad) + kuerze(flach);
}

bool SetzeThumbOrdner(const std::string& thumbOrdner)
{
    const size_t schnitt = thumbOrdner.rfind('/');
    if (schnitt == std::string::npos)
        return false;
    const std::string wurzel = thumbOrdner.substr(0, schnitt);
    struct stat st {};
    if (::stat(wurzel.c_str(), &st) != 0 && ::mkdir(wurzel.c_str(), 0700) != 0)
        return false;
    if (::stat(thumbOrdner.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    return ::mkdir(thumbOrdner.c_str(), 0700) == 0;
}

std::string getSpDatei(std::string_view name, int16_t zoomStufe)
{
    std::string c = maskiere(name);
    for (char& z : c)
        if (z == '.')
            z = '&';
    c = kuerze(std::move(c));
    if (zoomStufe == 2)
        c += "G2";
    return c;
}

platform::Bytes ThumbTrailer(int32_t breite, int32_t hoehe)
{
    char text[32];
    std::snprintf(text, sizeof text, "\r%06d%06d\r\n", static_cast<int>(breite % 1000000),
                  static_cast<int>(hoehe % 1000000));
    return platform::Bytes(text, text + std::strlen(text));
}

platform::Bytes ThumbQuellstempel(int64_t quellbytes)
{
    const std::string text = "\r" + std::string(kQuellstempel) + std::to_string(quellbytes);
    return platform::Bytes(text.begin(), text.end());
}

std::optional<int64_t> LeseThumbQuellstempel(std::span<const uint8_t> ende)
{
    // The line before the last: back over the trailer's CR LF and its line, then to the CR before.
    size_t stelle = ende.size();
    if (stelle >= 2 && ende[stelle - 1] == '\n' && ende[stelle - 2] == '\r')
        stelle -= 2;
    while (stelle > 0 && ende[stelle - 1] != '\r')
        --stelle;
    if (stelle == 0)
        return std::nullopt;
    const size_t bis = --stelle;
    while (stelle > 0 && ende[stelle - 1] != '\r')
        --stelle;
    const std::string_view zeile(reinterpret_cast<const char*>(ende.data()) + stelle, bis - stelle);
    if (stelle == 0 || !zeile.starts_with(kQuellstempel) || zeile.size() == kQuellstempel.size())
        return std::nullopt;
    int64_t wert = 0;
    for (char c : zeile.substr(kQuellstempel.size())) {
        if (c < '0' || c > '9' || wert > (INT64_MAX - 9) / 10)
            return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

std::optional<platform::Bildgroesse> LeseThumbTrailer(const platform::Bytes& datei)
{
    // The last line: back over a final CR LF or CR, then to the CR before it.
    size_t ende = datei.size();
    if (ende > 0 && datei[ende - 1] == '\n' && ende > 1 && datei[ende - 2] == '\r')
        ende -= 2;
    else if (ende > 0 && datei[ende - 1] == '\r')
        ende -= 1;
    size_t anfang = ende;
    while (anfang > 0 && datei[anfang - 1] != '\r')
        --anfang;
    if (anfang < datei.size() && datei[anfang] == '\n')
        ++anfang;  // the LF of the line end before
    if (ende - anfang < 12)
        return std::nullopt;
    auto zahl = [&](size_t von) {
        int32_t wert = 0;
        for (size_t i = von; i < von + 6; ++i) {
            if (datei[i] < '0' || datei[i] > '9')
                return -1;
            wert = wert * 10 + (datei[i] - '0');
        }
        return wert;
    };
    const int32_t b = zahl(anfang), h = zahl(ende - 6);
    if (b < 0 || h < 0)
        return std::nullopt;
    return platform::Bildgroesse{b, h};
}

bool ThumbAktuell(const std::string& thumb, const std::string& quelle, Thumbbox box)
{
    struct stat t {}, q {};
    if (::stat(thumb.c_str(), &t) != 0 || ::stat(quelle.c_str(), &q) != 0)
        return false;
    // To the nanosecond, and the size too: a file rewritten within one tick of the file system's
    // clock, or completed after it was read half-written, differs in its size.
    if (t.st_mtim.tv_sec != q.st_mtim.tv_sec || t.st_mtim.tv_nsec != q.st_mtim.tv_nsec
        || leseQuellbytes(thumb, t.st_size) != int64_t{q.st_size})
        return false;
    imaging::CImageInfo info;
    info.ReadImageInfo(thumb);
    return info.Width() == box.breite && info.Height() == box.hoehe;
}

platform::Pixelrechteck BerechneThumbgeometrie(int32_t breite, int32_t hoehe, Thumbbox box)
{
    const auto nah = [](double v) { return static_cast<int32_t>(platform::RundeHalbGerade(v)); };
    double w = breite, h = hoehe;
    if (h <= box.hoehe || w <= box.breite) {
        if (h > 10.0 * box.hoehe || w > 10.0 * box.breite) {
            w = nah(w / 3);
            h = nah(h / 3);
        }
    }
    if (w < 1)
        w = 1;
    if (h < 1)
        h = 1;
    platform::Pixelrechteck g;
    if (w / h < static_cast<double>(box.breite) / box.hoehe)
        g.Left = nah((box.breite - (w / h) * box.hoehe) / 2);
    else
        g.Top = nah((box.hoehe - (h / w) * box.breite) / 2);
    if (box.breite - 2 * g.Left < 10)
        g.Left = nah((box.breite - 10) / 2.0);
    if (box.hoehe - 2 * g.Top < 10)
        g.Top = nah((box.hoehe - 10) / 2.0);
    g.Width = box.breite - 2 * g.Left;
    g.Height = box.hoehe - 2 * g.Top;
    return g;
}

std::unique_ptr<imaging::cDIBSection> Medienbild()
{
    // A white "play" triangle on dark blue.
    return gemalt(
        kPlatzhalterSeite, 90, 40, 40,
        [](int32_t x, int32_t y, int32_t n) {
            const int32_t mitte = n / 2, dx = x - n / 4;
            return dx >= 0 && dx < n / 2 && std::abs(y - mitte) <= (n / 2 - dx) / 2;
        },
        255, 255, 255);
}

std::unique_ptr<imaging::cDIBSection> Fehlerbild()
{
    // A red cross on light grey.
    return gemalt(
        kPlatzhalterSeite, 200, 200, 200,
        [](int32_t x, int32_t y, int32_t n) {
            return x > 8 && x < n - 9 && (std::abs(x - y) <= 2 || std::abs(x - (n - 1 - y)) <= 2);
        },
        0, 0, 220);
}

Thumbnail erzeugeThumbNail(const std::string& quelle, const std::string& thumb, const std::string& programmpfad,
                           Thumbbox box, const platform::Ladeumgebung& umgebung)
{
    Thumbnail ergebnis;
    std::string wurzel = ThumbWurzel(programmpfad);
    wurzel.pop_back();
    if (!platform::RelativImOrdner(thumb, wurzel))
        return ergebnis;

    // What is read is stamped with the file's state before the read: a file that changes while
    // it is read, or after, no longer matches its thumbnail, which is made again.
    struct stat vorher {};
    const bool gestempelt = ::stat(quelle.c_str(), &vorher) == 0;
    const platform::Lesehalt halt(umgebung.halt);
    const auto quellbild = ladeQuelle(quelle, box, ergebnis.quelle, ergebnis.ausgang, umgebung);
    // A read that was stopped tells nothing of the file: no error picture stands for it. Nor does
    // one whose stand-in picture got no memory.
    if (ergebnis.ausgang == imaging::Leseausgang::Angehalten || platform::LesenAngehalten() || !quellbild)
        return ergebnis;
    // The error picture, standing for no size, is placed at its own.
    const platform::Bildgroesse platz =
        ergebnis.quelle.breite > 0 ? ergebnis.quelle : platform::Bildgroesse{quellbild->Width(), quellbild->Height()};
    const platform::Pixelrechteck g = BerechneThumbgeometrie(platz.breite, platz.hoehe, box);
    auto bild = std::make_unique<imaging::cDIBSection>();
    if (!bild->Create(box.breite, box.hoehe))
        return ergebnis;
    quellbild->StretchPicture(bild->hdc(), g.Left, g.Top, g.Width, g.Height, 0, 0, quellbild->Width(),
                              quellbild->Height());
    ergebnis.bild = std::move(bild);

    // The machine or a missing helper kept it from being read: the error picture stands for now,
    // and is not kept. Stopped meanwhile (its window closed): nothing more is written for it.
    if (!imaging::IstUrteil(ergebnis.ausgang) || platform::LesenAngehalten())
        return ergebnis;
    const auto jpeg = KodiereJpeg(*ergebnis.bild, 90);
    if (!jpeg)
        return ergebnis;
    const platform::Bytes stempel = gestempelt ? ThumbQuellstempel(vorher.st_size) : platform::Bytes{};
    const platform::Bytes trailer = ThumbTrailer(ergebnis.quelle.breite, ergebnis.quelle.hoehe);
    if (platform::SchreibeAtomarBisZumHalt(thumb, {*jpeg, stempel, trailer}))
        return ergebnis;
    ergebnis.ablage = Thumbnail::Ablage::Gespeichert;
    if (gestempelt) {
        const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
        if (::utimensat(AT_FDCWD, thumb.c_str(), zeiten, 0) != 0)
            ergebnis.ablage = Thumbnail::Ablage::OhneZeitstempel;
    }
    return ergebnis;
}

std::unique_ptr<imaging::cDIBSection> LadeFrischesThumbnail(const std::string& thumb, const std::string& quelle,
                                                            Thumbbox box)
{
    if (!ThumbAktuell(thumb, quelle, box))
        return nullptr;
    auto dib = std::make_unique<imaging::cDIBSection>();
    if (!imaging::LoadJPG(*dib, thumb) || dib->Width() != box.breite || dib->Height() != box.hoehe)
        return nullptr;
    return dib;
}

}  // namespace explorer
