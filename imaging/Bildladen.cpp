#include "imaging/Bildladen.h"

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include "imaging/FreeImageHuelle.h"
#include "imaging/IcoDatei.h"
#include "imaging/JpegDatei.h"
#include "imaging/Leseergebnis.h"
#include "imaging/LoadPCX.h"
#include "imaging/LoadTGA.h"
#include "imaging/PngDatei.h"
#include "imaging/TiffDatei.h"
#include "imaging/ToPicture.h"
#include "imaging/cDIBSection.h"
#include "platform/Bilddateien.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Lesehalt.h"
#include "platform/Pfade.h"

namespace imaging {

namespace {

enum class Gruppe { Jpeg, FreeImage, BmpGif, Ico, Metafile, Tga, Pcx, Keine };

Gruppe gruppeVon(const std::string& endung)
{
    auto in = [&](std::initializer_list<std::string_view> liste) {
        for (std::string_view e : liste)
            if (endung == e)
                return true;
        return false;
    };
    if (in({".jpg", "jpeg"}))
        return Gruppe::Jpeg;
    if (in({".tif", "tiff", ".mng", ".png", "wbmp", ".pbm", ".pgm", ".ppm", "mraw", ".psd", "jbig", ".jbg", ".ras", ".iff", ".lbm", ".cut"}))
        return Gruppe::FreeImage;
    if (in({".bmp", ".gif"}))
        return Gruppe::BmpGif;
    if (in({".ico"}))
        return Gruppe::Ico;
    if (in({".wmf", ".emf"}))
        return Gruppe::Metafile;
    if (in({".tga"}))
        return Gruppe::Tga;
    if (in({".pcx"}))
        return Gruppe::Pcx;
    return Gruppe::Keine;
}

const char* const kNetscapeHinweis =
    "Das Format wmf oder emf wird von Netscape nicht unterstützt \r\rWir empfehlen die Verwendung von JPEG oder PNG "
    "Bildern.";

// A picture from one of our own readers, and whether the reader took the file for its format:
// its verdict on such a file is final, a damaged one is never read a second way.
struct Lesergebnis {
    platform::PicturePtr bild;
    bool erkannt = false;
};

Lesergebnis mitTga(const std::string& pfad)
{
    LoadTGA leser;
    platform::PicturePtr bild = leser.LoadFile(pfad);
    return {std::move(bild), leser.IsTGA()};
}

// The file open for reading by the one opener, closed with the object.
struct OffeneDatei {
    int fd;
    explicit OffeneDatei(const std::string& pfad) : fd(platform::OeffneZumLesen(pfad)) {}
    ~OffeneDatei()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OffeneDatei(const OffeneDatei&) = delete;
    OffeneDatei& operator=(const OffeneDatei&) = delete;
};

// The platform loader's way, by the file's contents: an icon or cursor by the icon reader, a BMP or
// GIF by `platform::LadePlattformbild`. Raises `Laufzeitfehler` as that does.
platform::PicturePtr ladeWiePlattform(const std::string& pfad)
{
    {
        const OffeneDatei datei(pfad);
        uint8_t anfang[6] = {};
        if (datei.fd >= 0 && platform::LiesBei(datei.fd, 0, anfang, sizeof anfang) && IstIcon(anfang)) {
            platform::PicturePtr icon = LadeIcon(datei.fd);
            if (!icon)
                throw platform::Laufzeitfehler(481, "Invalid picture");
            return icon;
        }
    }
    return platform::LadePlattformbild(pfad);
}

platform::PicturePtr plattformLader(const std::string& pfad)
{
    try {
        return ladeWiePlattform(pfad);
    } catch (const platform::Laufzeitfehler&) {
        return nullptr;
    }
}

bool istJpeg(std::span<const uint8_t> anfang)
{
    return anfang.size() >= 3 && anfang[0] == 0xFF && anfang[1] == 0xD8 && anfang[2] == 0xFF;
}

bool istGif(std::span<const uint8_t> anfang)
{
    return anfang.size() >= 6 && (std::memcmp(anfang.data(), "GIF87a", 6) == 0 || std::memcmp(anfang.data(), "GIF89a", 6) == 0);
}

// The first bytes of the open file `fd` that tell its format (fewer for a shorter file); nothing
// when they cannot be read.
struct Anfang {
    std::array<uint8_t, 12> bytes{};
    size_t n = 0;
    std::span<const uint8_t> kopf() const { return {bytes.data(), n}; }
};

std::optional<Anfang> anfangVon(int fd)
{
    Anfang a;
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return std::nullopt;
    a.n = static_cast<size_t>(std::min<off_t>(info.st_size, a.bytes.size()));
    if (!platform::LiesBei(fd, 0, a.bytes.data(), a.n))
        return std::nullopt;
    return a;
}

// A JPEG, PNG, TIFF or GIF by its contents, whatever its ending, read by its one decoder: our JPEG
// codec or libpng (each for the size `fuer` names, when given), libtiff (the first page alone) or
// the GIF decoder. Such a file is `erkannt` whether it came out or was refused, and read no other
// way.
// `fd` >= 0: the open file `pfad` names, else it is opened here.
Lesergebnis mitEinzigemDecoder(const std::string& pfad, int fd, const std::function<void(const std::string&)>& spur,
                               const Verkleinerung* fuer)
{
    std::optional<OffeneDatei> eigene;
    if (fd < 0)
        fd = eigene.emplace(pfad).fd;
    const std::optional<Anfang> anfang = anfangVon(fd);
    if (!anfang)
        return {};
    const std::span<const uint8_t> kopf = anfang->kopf();
    leser::Bildlesefehler fehler = leser::Bildlesefehler::Fremd;
    if (IstPng(kopf))
        return {fuer ? LadePngFuer(fd, *fuer, fehler, spur) : LadePng(fd, fehler, spur), true};
    if (IstTiff(kopf))
        return {LadeTiff(fd, fehler, spur), true};
    if (istJpeg(kopf)) {
        cDIBSection dib;
        // For the size `fuer` names: the pixels its stretch takes, kept as the rows come. A picture
        // its EXIF orientation turns comes whole.
        bool gedreht = false;
        if (fuer && LoadJPGGestrecktAus(dib, fd, fuer->groesse.breite, fuer->groesse.hoehe, gedreht))
            return {dib.GibAlsPicture(), true};
        if (fuer && !gedreht)
            return {nullptr, true};
        return {LoadJPGAus(dib, fd) ? dib.GibAlsPicture() : nullptr, true};
    }
    if (istGif(kopf))
        return {plattformLader(pfad), true};
    return {};
}

Lesergebnis mitPcx(const std::string& pfad)
{
    LoadPCX leser;
    platform::PicturePtr bild = leser.LoadFile(pfad);
    return {std::move(bild), leser.IsPCX()};
}

// The load by contents after the loader of the ending gave nothing: FreeImage's helper for the
// formats we do not read ourselves, our reader for a TGA or PCX file and the platform loader's way
// for a BMP, GIF or icon under another ending (one whose ending went that way already is not read
// again). The helper's word stands where it is not a plain no (a picture too large, a read it was
// kept from). `tga` tells whether the file was read as a TGA.
Leseergebnis nachInhalt(const std::string& pfad, Gruppe gruppe, bool& tga, const Verkleinerung* fuer)
{
    FreeImageArt art = FreeImageArt::Unbekannt;
    Leseergebnis gelesen = FreeImageLade(pfad, &art, fuer);
    if (gelesen.bild || gelesen.ausgang != Leseausgang::KeinBild)
        return gelesen;
    tga = art == FreeImageArt::Tga;
    if (art == FreeImageArt::Tga && gruppe != Gruppe::Tga)
        gelesen.bild = mitTga(pfad).bild;
    else if (art == FreeImageArt::Pcx && gruppe != Gruppe::Pcx)
        gelesen.bild = mitPcx(pfad).bild;
    else if (art == FreeImageArt::Plattform && gruppe != Gruppe::BmpGif && gruppe != Gruppe::Ico && gruppe != Gruppe::Metafile)
        gelesen.bild = plattformLader(pfad);
    return gelesen;
}

// Whether the file may be read: the environment looks for a missing one first. Without a search
// the readers find out themselves.
bool gefunden(std::string& pfad, const platform::Ladeumgebung& umgebung)
{
    return !umgebung.sucheDatei || umgebung.sucheDatei(pfad);
}

}  // namespace

namespace {

// The outcome of a read that gave `gelesen` from the open file `fd` (-1: none): a stop ends it
// whatever came; a picture with pixels is the file's; a helper's word that is no plain no stands;
// else a header declaring a picture beyond the pixel limit tells one too large (`tga`: the file
// was read as a TGA, which only the helper knows by its contents).
Leseergebnis mitAusgang(Leseergebnis gelesen, int fd, bool tga)
{
    if (platform::LesenAngehalten())
        gelesen.ausgang = Leseausgang::Angehalten;
    else if (gelesen.bild && gelesen.bild->Handle() != 0)
        gelesen.ausgang = Leseausgang::Bild;
    else if (gelesen.ausgang == Leseausgang::Bild || gelesen.ausgang == Leseausgang::KeinBild) {
        // A picture without pixels is none.
        gelesen.ausgang = Leseausgang::KeinBild;
        if (const auto gross = UebergrosserEigenerKopf(fd, tga)) {
            gelesen.ausgang = Leseausgang::ZuGross;
            gelesen.groesse = *gross;
        }
    }
    return gelesen;
}

// `LadeBildDatei` of the file at `pfad` read as one named `name` (its ending chooses the reader);
// `fd` >= 0: the open file that `pfad` names.
Leseergebnis lade(const std::string& pfad, const std::string& name, int fd, const platform::Ladeumgebung& umgebung,
                  const Verkleinerung* fuer)
{
    const platform::Lesehalt halt(umgebung.halt);
    const FreeImageSpur spur(umgebung.spur);
    // Opened once where the caller has not: its one decoder reads it, and a refusal is told from
    // its header.
    std::optional<OffeneDatei> eigene;
    if (fd < 0)
        fd = eigene.emplace(pfad).fd;
    // A JPEG, PNG, TIFF or GIF has its one decoder, whatever the file's ending: what it refuses is
    // refused, never tried another way.
    Leseergebnis ergebnis;
    if (Lesergebnis eigen = mitEinzigemDecoder(pfad, fd, umgebung.spur, fuer); eigen.erkannt) {
        ergebnis.bild = std::move(eigen.bild);
        return mitAusgang(std::move(ergebnis), fd, false);
    }
    bool erkannt = false;
    const Gruppe gruppe = gruppeVon(platform::Endung(name));
    bool tga = gruppe == Gruppe::Tga;
    switch (gruppe) {
    case Gruppe::Jpeg:
    case Gruppe::FreeImage:
        break;  // by its contents, below
    case Gruppe::BmpGif:
    case Gruppe::Ico:
        ergebnis.bild = plattformLader(pfad);
        break;
    case Gruppe::Metafile:
        if (umgebung.hinweis)
            umgebung.hinweis(2, kNetscapeHinweis);
        ergebnis.bild = plattformLader(pfad);
        break;
    case Gruppe::Tga:
    case Gruppe::Pcx: {
        Lesergebnis gelesen = gruppe == Gruppe::Tga ? mitTga(pfad) : mitPcx(pfad);
        ergebnis.bild = std::move(gelesen.bild);
        erkannt = gelesen.erkannt;
        break;
    }
    case Gruppe::Keine:
        break;
    }
    if (!erkannt && (!ergebnis.bild || ergebnis.bild->Handle() == 0)) {
        bool alsTga = false;
        Leseergebnis gelesen = nachInhalt(pfad, gruppe, alsTga, fuer);
        tga = tga || alsTga;
        if (gelesen.bild || gelesen.ausgang != Leseausgang::KeinBild)
            ergebnis = std::move(gelesen);
    }
    return mitAusgang(std::move(ergebnis), fd, tga);
}

}  // namespace

Leseergebnis LadeBildDatei(std::string pfad, const platform::Ladeumgebung& umgebung, const Verkleinerung* fuer)
{
    if (!platform::NieImFensterfaden("imaging::LadeBildDatei"))
        return {};
    if (!gefunden(pfad, umgebung)) {
        const platform::Lesehalt halt(umgebung.halt);
        return mitAusgang({}, -1, false);
    }
    return lade(pfad, pfad, -1, umgebung, fuer);
}

Leseergebnis LadeFoto(std::string pfad, const platform::Ladeumgebung& umgebung)
{
    if (!platform::NieImFensterfaden("imaging::LadeFoto"))
        return {};
    if (!gefunden(pfad, umgebung)) {
        const platform::Lesehalt halt(umgebung.halt);
        return mitAusgang({}, -1, false);
    }
    const OffeneDatei datei(pfad);
    Leseergebnis ergebnis = lade(pfad, pfad, datei.fd, umgebung, nullptr);
    if (ergebnis.ausgang == Leseausgang::Bild)
        ergebnis.metadaten = Bildmetadaten::Aus(datei.fd);
    return ergebnis;
}

Leseergebnis LadeBildAus(int fd, const std::string& name, const platform::Ladeumgebung& umgebung,
                         const Verkleinerung* fuer)
{
    if (!platform::NieImFensterfaden("imaging::LadeBildAus"))
        return {};
    return lade(platform::DeskriptorPfad(fd), name, fd, umgebung, fuer);
}

Leseausgang LeseausgangAus(int fd, const std::string& name)
{
    if (!platform::NieImFensterfaden("imaging::LeseausgangAus"))
        return Leseausgang::KeinBild;
    const std::optional<Anfang> anfang = anfangVon(fd);
    if (anfang && istJpeg(anfang->kopf())) {
        const bool ganz = IstJpegGanzAus(fd);
        return ganz && !platform::LesenAngehalten() ? Leseausgang::Bild : mitAusgang({}, fd, false).ausgang;
    }
    // A WebP is decoded for a box of one pixel: every byte of it, and no picture kept.
    const Verkleinerung einPixel{{1, 1}};
    return LadeBildAus(fd, name, {}, anfang && IstWebp(anfang->kopf()) ? &einPixel : nullptr).ausgang;
}

}  // namespace imaging
