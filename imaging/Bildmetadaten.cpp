#include "imaging/Bildmetadaten.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <mutex>
#include <vector>

#include <exiv2/exiv2.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include "imaging/Metadatenbloecke.h"

namespace imaging {

struct Bildmetadaten::Daten {
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    std::vector<uint8_t> icc;
};

namespace {

// Largest side of a thumbnail made anew: the EXIF thumbnail must fit one 64 KB segment with the rest.
constexpr int kThumbSeite = 160;

// The XMP toolkit must be set up once before threads use it (batch runs write in parallel), and
// exiv2's warnings about odd files belong to no terminal.
void richteEin()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

// Tags of the source's first directory that describe how its own pixels were stored (a TIFF's
// strips, tiles and samples): in the written JPEG they would describe nothing that is there.
constexpr const char* kBildaufbau[] = {
    "Exif.Image.ImageWidth",       "Exif.Image.ImageLength",      "Exif.Image.BitsPerSample",
    "Exif.Image.Compression",      "Exif.Image.PhotometricInterpretation", "Exif.Image.StripOffsets",
    "Exif.Image.SamplesPerPixel",  "Exif.Image.RowsPerStrip",     "Exif.Image.StripByteCounts",
    "Exif.Image.PlanarConfiguration", "Exif.Image.TileWidth",     "Exif.Image.TileLength",
    "Exif.Image.TileOffsets",      "Exif.Image.TileByteCounts",
};

void loesche(Exiv2::ExifData& exif, const char* schluessel)
{
    const auto it = exif.findKey(Exiv2::ExifKey(schluessel));
    if (it != exif.end())
        exif.erase(it);
}

// A small JPEG of the written picture, decoded at a reduced size; empty when it cannot be made.
QByteArray vorschau(std::span<const uint8_t> jpeg, int breite, int hoehe)
{
    QByteArray roh = QByteArray::fromRawData(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
    QBuffer ein(&roh);
    QImageReader leser(&ein, "jpeg");
    const double mass = std::min(1.0, double(kThumbSeite) / std::max(breite, hoehe));
    leser.setScaledSize(QSize(std::max(1, int(breite * mass + 0.5)), std::max(1, int(hoehe * mass + 0.5))));
    const QImage klein = leser.read();
    QByteArray aus;
    if (klein.isNull())
        return aus;
    QBuffer ziel(&aus);
    ziel.open(QIODevice::WriteOnly);
    if (!klein.save(&ziel, "JPG", 75))
        aus.clear();
    return aus;
}

// The EXIF of the source as the written picture needs it: upright, its own pixel sizes, a thumbnail of
// the written pixels where the source had one.
Exiv2::ExifData angepasst(Exiv2::ExifData exif, std::span<const uint8_t> jpeg, int breite, int hoehe)
{
    for (const char* k : kBildaufbau)
        loesche(exif, k);
    exif["Exif.Image.Orientation"] = uint16_t(1);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(breite);
    exif["Exif.Photo.PixelYDimension"] = uint32_t(hoehe);
    const bool hatteVorschau = Exiv2::ExifThumbC(exif).copy().size_ > 0;
    Exiv2::ExifThumb thumb(exif);
    thumb.erase();
    if (hatteVorschau) {
        const QByteArray neu = vorschau(jpeg, breite, hoehe);
        if (!neu.isEmpty())
            thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(neu.constData()), long(neu.size()));
    }
    return exif;
}

Exiv2::XmpData angepasst(Exiv2::XmpData xmp, int breite, int hoehe)
{
    const auto setze = [&xmp](const char* schluessel, const std::string& wert) {
        if (xmp.findKey(Exiv2::XmpKey(schluessel)) != xmp.end())
            xmp[schluessel] = wert;
    };
    setze("Xmp.tiff.Orientation", "1");
    setze("Xmp.tiff.ImageWidth", std::to_string(breite));
    setze("Xmp.tiff.ImageLength", std::to_string(hoehe));
    setze("Xmp.exif.PixelXDimension", std::to_string(breite));
    setze("Xmp.exif.PixelYDimension", std::to_string(hoehe));
    return xmp;
}

// Where the picture data of a JPEG stream begin: just after the marker of its first scan. The
// whole stream's length when no scan marker is found by the markers' lengths (a damaged or odd
// stream then passes through exiv2 whole, which judges it).
size_t bildanfang(std::span<const uint8_t> jpeg)
{
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8)
        return jpeg.size();
    size_t pos = 2;
    while (pos + 2 <= jpeg.size()) {
        if (jpeg[pos] != 0xFF)
            return jpeg.size();
        const uint8_t marker = jpeg[pos + 1];
        if (marker == 0xFF) {  // a fill byte
            ++pos;
            continue;
        }
        if (marker == 0xDA)
            return pos + 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0x00 || pos + 4 > jpeg.size())
            return jpeg.size();
        const size_t laenge = size_t{jpeg[pos + 2]} << 8 | jpeg[pos + 3];
        if (laenge < 2)
            return jpeg.size();
        pos += 2 + laenge;
    }
    return jpeg.size();
}

// The head of a JPEG stream (its markers up to the picture data) without its EXIF, XMP, colour
// profile and Photoshop segments; the rest as it stands. The walk ends where the markers do not
// lead on by their lengths, what follows kept as it is.
platform::Bytes ohneMetadatenbloecke(std::span<const uint8_t> kopf)
{
    platform::Bytes ohne(kopf.begin(), kopf.begin() + 2);
    size_t pos = 2;
    const auto kennung = [&](size_t laenge, const char* text, size_t n) {
        return laenge >= 2 + n && pos + 4 + n <= kopf.size() && std::memcmp(kopf.data() + pos + 4, text, n) == 0;
    };
    while (pos + 4 <= kopf.size() && kopf[pos] == 0xFF) {
        const uint8_t marker = kopf[pos + 1];
        if (marker == 0xDA || marker == 0xD9 || marker == 0xFF || marker == 0x01 || marker == 0x00 ||
            (marker >= 0xD0 && marker <= 0xD7))
            break;
        const size_t laenge = size_t{kopf[pos + 2]} << 8 | kopf[pos + 3];
        if (laenge < 2 || pos + 2 + laenge > kopf.size())
            break;
        const bool fort = (marker == 0xE1 && (kennung(laenge, "Exif\0\0", 6) || kennung(laenge, "http://ns.adobe.com/xap/1.0/", 28))) ||
                          (marker == 0xE2 && kennung(laenge, "ICC_PROFILE", 12)) ||
                          (marker == 0xED && kennung(laenge, "Photoshop 3.0", 14));
        if (!fort)
            ohne.insert(ohne.end(), kopf.begin() + static_cast<ptrdiff_t>(pos), kopf.begin() + static_cast<ptrdiff_t>(pos + 2 + laenge));
        pos += 2 + laenge;
    }
    ohne.insert(ohne.end(), kopf.begin() + static_cast<ptrdiff_t>(pos), kopf.end());
    return ohne;
}

}  // namespace

Bildmetadaten Bildmetadaten::AusDatei(const std::string& pfad)
{
    const int fd = platform::OeffneZumLesen(pfad);
    if (fd < 0)
        return {};
    Bildmetadaten m = Aus(fd);
    ::close(fd);
    return m;
}

Bildmetadaten Bildmetadaten::Aus(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return ausBloecken(LiesMetadatenbloecke(platform::BytequelleAus(fd), static_cast<uint64_t>(info.st_size)));
}

Bildmetadaten Bildmetadaten::AusBytes(std::span<const uint8_t> bild)
{
    const Kopfleser lies = [bild](uint64_t stelle, uint8_t* ziel, size_t n) {
        if (stelle > bild.size() || n > bild.size() - stelle)
            return false;
        std::memcpy(ziel, bild.data() + stelle, n);
        return true;
    };
    return ausBloecken(LiesMetadatenbloecke(lies, bild.size()));
}

Bildmetadaten Bildmetadaten::ausBloecken(const Metadatenbloecke& bloecke)
{
    Bildmetadaten m;
    if (bloecke.Leer())
        return m;
    richteEin();
    auto d = std::make_shared<Daten>();
    // Each block alone: one exiv2 cannot read is none, the others stay.
    try {
        if (!bloecke.exif.empty())
            (void)Exiv2::ExifParser::decode(d->exif, bloecke.exif.data(), static_cast<uint32_t>(bloecke.exif.size()));
    } catch (const std::exception&) {
        d->exif.clear();
    }
    try {
        if (!bloecke.iptc.empty() && Exiv2::IptcParser::decode(d->iptc, bloecke.iptc.data(), static_cast<uint32_t>(bloecke.iptc.size())) != 0)
            d->iptc.clear();
    } catch (const std::exception&) {
        d->iptc.clear();
    }
    try {
        if (!bloecke.xmp.empty() && Exiv2::XmpParser::decode(d->xmp, bloecke.xmp) != 0)
            d->xmp.clear();
    } catch (const std::exception&) {
        d->xmp.clear();
    }
    d->icc = bloecke.icc;
    if (!d->exif.empty() || !d->iptc.empty() || !d->xmp.empty() || !d->icc.empty())
        m.mDaten = std::move(d);
    return m;
}

std::optional<platform::Bytes> Bildmetadaten::In(const platform::Bytes& jpeg) const
{
    auto neu = KopfFuer(jpeg);
    if (!neu)
        return std::nullopt;
    neu->kopf.insert(neu->kopf.end(), jpeg.begin() + static_cast<ptrdiff_t>(neu->rest), jpeg.end());
    return std::move(neu->kopf);
}

std::optional<Bildmetadaten::Kopf> Bildmetadaten::KopfFuer(std::span<const uint8_t> jpeg) const
{
    if (jpeg.empty())
        return std::nullopt;
    // exiv2 reads and writes the markers before the picture data and copies whatever follows them
    // as it is, so it gets the head alone and the rest is never copied.
    const size_t rest = bildanfang(jpeg);
    const std::span<const uint8_t> kopf = jpeg.first(rest);
    if (kopf.size() < 3 || kopf[0] != 0xFF || kopf[1] != 0xD8 || kopf[2] != 0xFF)
        return std::nullopt;
    if (!mDaten)
        return Kopf{platform::Bytes(kopf.begin(), kopf.end()), rest};
    // The head's own metadata blocks give way to these: exiv2 never reads them.
    const platform::Bytes eigen = ohneMetadatenbloecke(kopf);
    richteEin();
    try {
        auto bild = Exiv2::ImageFactory::open(eigen.data(), long(eigen.size()));
        if (bild.get() == nullptr || bild->imageType() != Exiv2::ImageType::jpeg)
            return std::nullopt;
        bild->readMetadata();
        const int breite = bild->pixelWidth();
        const int hoehe = bild->pixelHeight();
        if (breite <= 0 || hoehe <= 0)
            return std::nullopt;
        bild->setExifData(mDaten->exif.empty() ? Exiv2::ExifData() : angepasst(mDaten->exif, jpeg, breite, hoehe));
        bild->setIptcData(mDaten->iptc);
        bild->setXmpData(angepasst(mDaten->xmp, breite, hoehe));
        if (!mDaten->icc.empty()) {
            Exiv2::DataBuf icc(mDaten->icc.data(), long(mDaten->icc.size()));
            bild->setIccProfile(icc, false);
        }
        bild->writeMetadata();
        Exiv2::BasicIo& io = bild->io();
        if (io.open() != 0)
            return std::nullopt;
        Kopf neu{platform::Bytes(size_t(io.size())), rest};
        const long gelesen = io.read(neu.kopf.data(), long(neu.kopf.size()));
        io.close();
        if (gelesen != long(neu.kopf.size()))
            return std::nullopt;
        return neu;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Bildmetadaten::SchreibeIn(const std::string& jpegPfad) const
{
    if (!mDaten)
        return true;
    const auto bytes = platform::LeseDatei(jpegPfad);
    if (!bytes)
        return false;
    const bool jpeg = bytes->size() >= 3 && (*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8 && (*bytes)[2] == 0xFF;
    if (!jpeg)
        return true;
    const auto neu = In(*bytes);
    return neu && !platform::SchreibeAtomar(jpegPfad, *neu);
}

}  // namespace imaging
