#include "imaging/Bildkopf.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "imaging/JpegDatei.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

uint32_t gross32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t gross16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t klein32(const uint8_t* p)
{
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

Kopfmass kopfmass(uint32_t breite, uint32_t hoehe, int64_t pixelJeByte)
{
    return Kopfmass{{platform::Saettige32(breite), platform::Saettige32(hoehe)}, pixelJeByte};
}

// IFF ILBM or PBM: the width and height of the last BMHD chunk before the picture data (BODY),
// which is the one the decoder reads. A ByteRun1 packet of 2 bytes gives at most 128 bytes, 8
// pixels a byte in one bit plane.
std::optional<Kopfmass> iff(std::span<const uint8_t> d)
{
    if (d.size() < 12 || std::memcmp(d.data(), "FORM", 4) != 0)
        return std::nullopt;
    std::optional<Kopfmass> mass;
    for (size_t i = 12; i + 8 <= d.size();) {
        const uint32_t laenge = gross32(d.data() + i + 4);
        if (std::memcmp(d.data() + i, "BODY", 4) == 0)
            break;
        if (std::memcmp(d.data() + i, "BMHD", 4) == 0) {
            if (laenge < 4 || i + 12 > d.size())
                return std::nullopt;
            mass = kopfmass(gross16(d.data() + i + 8), gross16(d.data() + i + 10), 512);
        }
        i += 8 + uint64_t{laenge} + (laenge & 1);
    }
    return mass;
}

// The size a JNG's JPEG declares in its first JDAT chunk, as libjpeg reads the header there (the
// decoder FreeImage reads it with), the chunks walked from `ab` on; nothing where no JDAT within
// the bytes given holds a header libjpeg reads.
std::optional<Kopfmass> jpegImJdat(std::span<const uint8_t> d, size_t ab)
{
    for (size_t i = ab; i + 12 <= d.size();) {
        const uint32_t laenge = gross32(d.data() + i);
        if (std::memcmp(d.data() + i + 4, "JDAT", 4) != 0) {
            i += 12 + uint64_t{laenge};
            continue;
        }
        const std::span<const uint8_t> jpeg = d.subspan(i + 8, std::min<size_t>(laenge, d.size() - i - 8));
        const int fd = ::memfd_create("jdat", MFD_CLOEXEC);
        if (fd < 0)
            return std::nullopt;
        const bool geschrieben = ::write(fd, jpeg.data(), jpeg.size()) == static_cast<ssize_t>(jpeg.size());
        const auto groesse = geschrieben ? LiesJpegKopfAus(fd) : std::nullopt;
        ::close(fd);
        return groesse ? std::optional(Kopfmass{*groesse, 0}) : std::nullopt;
    }
    return std::nullopt;
}

// The larger of the header's size and that of the JPEG it wraps: the decoder allocates for the
// JPEG's, whose Huffman coding gives no more pixels than its bytes can hold.
Kopfmass mitJpeg(uint32_t breite, uint32_t hoehe, const std::optional<Kopfmass>& jpeg)
{
    Kopfmass mass = kopfmass(breite, hoehe, kJpegPixelJeByte);
    if (jpeg) {
        mass.groesse.breite = std::max(mass.groesse.breite, jpeg->groesse.breite);
        mass.groesse.hoehe = std::max(mass.groesse.hoehe, jpeg->groesse.hoehe);
    }
    return mass;
}

// MNG: the frame size of MHDR and the size of the first embedded picture (IHDR or JHDR, and the
// JPEG a JHDR wraps), the larger of each; a JPEG's bound on the packing where it is one, else none.
std::optional<Kopfmass> mng(std::span<const uint8_t> d)
{
    static const uint8_t kSignatur[8] = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() < 8 || std::memcmp(d.data(), kSignatur, 8) != 0)
        return std::nullopt;
    uint32_t breite = 0, hoehe = 0;
    bool rahmen = false;
    for (size_t i = 8; i + 16 <= d.size();) {
        const uint32_t laenge = gross32(d.data() + i);
        const uint8_t* typ = d.data() + i + 4;
        const bool jhdr = std::memcmp(typ, "JHDR", 4) == 0;
        const bool kopf = std::memcmp(typ, "IHDR", 4) == 0 || jhdr;
        if (std::memcmp(typ, "MHDR", 4) == 0 || kopf) {
            if (laenge < 8)
                return std::nullopt;
            breite = std::max(breite, gross32(d.data() + i + 8));
            hoehe = std::max(hoehe, gross32(d.data() + i + 12));
            rahmen = rahmen || !kopf;
            if (kopf && !jhdr)
                return rahmen ? std::optional<Kopfmass>(kopfmass(breite, hoehe, 0)) : std::nullopt;
            if (kopf)
                return rahmen ? std::optional<Kopfmass>(mitJpeg(breite, hoehe, jpegImJdat(d, i + 12 + uint64_t{laenge})))
                              : std::nullopt;
        }
        i += 12 + uint64_t{laenge};
    }
    return std::nullopt;
}

// JNG: the JHDR chunk's width and height and those of the JPEG it wraps, the larger of each.
std::optional<Kopfmass> jng(std::span<const uint8_t> d)
{
    static const uint8_t kSignatur[8] = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() < 24 || std::memcmp(d.data(), kSignatur, 8) != 0 || std::memcmp(d.data() + 12, "JHDR", 4) != 0 ||
        gross32(d.data() + 8) < 8)
        return std::nullopt;
    return mitJpeg(gross32(d.data() + 16), gross32(d.data() + 20), jpegImJdat(d, 20 + uint64_t{gross32(d.data() + 8)}));
}

// SGI: magic 474, then storage, bytes a channel, dimension, x, y and z size. A run-length
// packet of 2 bytes gives at most 127 samples.
std::optional<Kopfmass> sgi(std::span<const uint8_t> d)
{
    if (d.size() < 12 || gross16(d.data()) != 474)
        return std::nullopt;
    // A one-dimensional picture is one row, whatever its y size says; the larger is checked.
    return kopfmass(gross16(d.data() + 6), std::max<uint32_t>(1, gross16(d.data() + 8)), d[2] == 0 ? 1 : 64);
}

// DDS: "DDS ", the header size, flags, height and width. A DXT1 block of 8 bytes holds 16 pixels.
std::optional<Kopfmass> dds(std::span<const uint8_t> d)
{
    if (d.size() < 20 || std::memcmp(d.data(), "DDS ", 4) != 0)
        return std::nullopt;
    return kopfmass(klein32(d.data() + 16), klein32(d.data() + 12), 2);
}

// GIF: "GIF87a" or "GIF89a", then the logical screen's width and height. No bound on the
// packing: the screen may be far larger than its frames.
std::optional<Kopfmass> gif(std::span<const uint8_t> d)
{
    if (d.size() < 10 || (std::memcmp(d.data(), "GIF87a", 6) != 0 && std::memcmp(d.data(), "GIF89a", 6) != 0))
        return std::nullopt;
    return kopfmass(d[6] | (uint32_t{d[7]} << 8), d[8] | (uint32_t{d[9]} << 8), 0);
}

// BMP: "BM", then the size of the bitmap header: 12 for the old one (16-bit width and height),
// else at least 40 (32-bit, the height negative for a picture stored from the top). No bound on
// the packing: the run-length codes end a picture early.
std::optional<Kopfmass> bmp(std::span<const uint8_t> d)
{
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M')
        return std::nullopt;
    const uint32_t kopf = klein32(d.data() + 14);
    if (kopf == 12)
        return kopfmass(d[18] | (uint32_t{d[19]} << 8), d[20] | (uint32_t{d[21]} << 8), 0);
    if (kopf < 40)
        return std::nullopt;
    const auto breite = static_cast<int32_t>(klein32(d.data() + 18)), hoehe = static_cast<int32_t>(klein32(d.data() + 22));
    if (breite <= 0 || hoehe == 0 || hoehe == INT32_MIN)
        return std::nullopt;
    return kopfmass(static_cast<uint32_t>(breite), static_cast<uint32_t>(hoehe < 0 ? -hoehe : hoehe), 0);
}

// PCX: the manufacturer 10, a version the reader takes, plain or run-length coded; the window
// from (xmin, ymin) to (xmax, ymax). A packet of 2 bytes gives 63 bytes, at 1 bit a pixel.
std::optional<Kopfmass> pcx(std::span<const uint8_t> d)
{
    if (d.size() < 12 || !IstPcxKopf(d))
        return std::nullopt;
    const auto wort = [&d](size_t o) { return static_cast<int16_t>(d[o] | (d[o + 1] << 8)); };
    const int32_t breite = wort(8) - wort(4) + 1, hoehe = wort(10) - wort(6) + 1;
    if (breite < 1 || hoehe < 1)
        return std::nullopt;
    return kopfmass(static_cast<uint32_t>(breite), static_cast<uint32_t>(hoehe), 8 * 63 / 2);
}

// TGA: a colour map type of 0 or 1, a picture type and a depth the reader takes; width and height
// at 12 and 14. A run-length packet of 2 bytes gives 128 pixels of 8 bits.
std::optional<Kopfmass> tga(std::span<const uint8_t> d)
{
    if (d.size() < 18 || d[1] > 1)
        return std::nullopt;
    const uint8_t typ = d[2], tiefe = d[16];
    const bool typOk = typ == 1 || typ == 2 || typ == 3 || typ == 9 || typ == 10 || typ == 11;
    if (!typOk || (tiefe != 8 && tiefe != 16 && tiefe != 24 && tiefe != 32) || ((typ == 1 || typ == 9) && tiefe != 8))
        return std::nullopt;
    return kopfmass(d[12] | (uint32_t{d[13]} << 8), d[14] | (uint32_t{d[15]} << 8), 64);
}

}  // namespace

bool IstPcxKopf(std::span<const uint8_t> anfang)
{
    if (anfang.size() < 3)
        return false;
    const uint8_t version = anfang[1];
    return anfang[0] == 10 && anfang[2] <= 1 && (version == 0 || version == 2 || version == 3 || version == 5);
}

std::optional<Kopfmass> LiesKopfmass(Kopfformat format, std::span<const uint8_t> anfang)
{
    switch (format) {
    case Kopfformat::Iff:
        return iff(anfang);
    case Kopfformat::Mng:
        return mng(anfang);
    case Kopfformat::Jng:
        return jng(anfang);
    case Kopfformat::Sgi:
        return sgi(anfang);
    case Kopfformat::Dds:
        return dds(anfang);
    case Kopfformat::Koala:
        return kopfmass(320, 200, 0);
    case Kopfformat::Gif:
        return gif(anfang);
    case Kopfformat::Bmp:
        return bmp(anfang);
    case Kopfformat::Pcx:
        return pcx(anfang);
    case Kopfformat::Tga:
        return tga(anfang);
    }
    return std::nullopt;
}

Jpegweg GeheJpegSegmente(const Kopfleser& lies, uint64_t groesse,
                         const std::function<bool(uint8_t marker, uint64_t stelle)>& segment)
{
    uint8_t m[2];
    if (!lies(0, m, 2) || m[0] != 0xFF || m[1] != 0xD8)
        return Jpegweg::KeinJpeg;
    uint64_t stelle = 2;
    for (int schritt = 0; schritt < kJpegSchritte; ++schritt) {
        if (!lies(stelle, m, 2))
            return Jpegweg::Abgeschnitten;
        // The next marker as libjpeg finds it: bytes but 0xFF and fill bytes before a marker are
        // passed over, and so is 0xFF 0x00, which marks no segment.
        if (m[0] != 0xFF || m[1] == 0xFF) {
            ++stelle;
            continue;
        }
        stelle += 2;
        if (m[1] == 0x00)
            continue;
        if (m[1] == 0xD9)
            return Jpegweg::KeinJpeg;
        if (m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD7))
            continue;
        uint8_t laenge[2];
        if (!lies(stelle, laenge, 2))
            return Jpegweg::Abgeschnitten;
        const uint64_t n = gross16(laenge);
        if (n < 2)
            return Jpegweg::KeinJpeg;
        if (stelle + n > groesse)
            return Jpegweg::Abgeschnitten;
        if (!segment(m[1], stelle))
            return Jpegweg::Angehalten;
        stelle += n;
    }
    return Jpegweg::Aufgegeben;
}

bool GeheJpegScans(const Kopfleser& lies, uint64_t groesse, const std::function<bool(Scankomponenten ids)>& scan)
{
    // A scan's header: its length, the count of its components, then an id and the tables of each.
    uint8_t kopf[2 + 1 + 2 * 4];
    const auto einScan = [&](uint64_t stelle) {
        if (!lies(stelle, kopf, 3) || kopf[2] < 1 || kopf[2] > 4 || !lies(stelle, kopf, 3 + 2 * size_t{kopf[2]}))
            return false;
        uint8_t ids[4];
        for (size_t i = 0; i < kopf[2]; ++i)
            ids[i] = kopf[3 + 2 * i];
        return scan(Scankomponenten(ids, kopf[2]));
    };
    uint64_t erster = 0;
    if (GeheJpegSegmente(lies, groesse, [&erster](uint8_t marker, uint64_t stelle) {
            if (marker != 0xDA)
                return true;
            erster = stelle;
            return false;
        }) != Jpegweg::Angehalten ||
        !einScan(erster))
        return false;
    // The picture data after the first scan's header, in pieces that overlap by a byte: a marker
    // 0xFF 0xDA stands only where a scan starts.
    const uint64_t daten = erster + gross16(kopf);
    constexpr size_t kStueck = size_t{1} << 20;
    std::vector<uint8_t> puffer(kStueck + 1);
    for (uint64_t stelle = daten; stelle + 1 < groesse; stelle += kStueck) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(kStueck + 1, groesse - stelle));
        if (!lies(stelle, puffer.data(), n))
            return false;
        for (const uint8_t* p = puffer.data();
             (p = static_cast<const uint8_t*>(std::memchr(p, 0xFF, static_cast<size_t>(puffer.data() + n - 1 - p)))) != nullptr; ++p)
            if (p[1] == 0xDA && !einScan(stelle + static_cast<uint64_t>(p - puffer.data()) + 2))
                return false;
    }
    return true;
}

std::optional<Kopfmass> LiesIcoKopfmass(const Kopfleser& lies)
{
    // ICONDIR: reserved 0, type 1 (icon), count; then the first entry of 16 bytes, whose picture
    // lies at the offset in its last 4.
    uint8_t kopf[22];
    if (!lies(0, kopf, sizeof kopf) || kopf[0] != 0 || kopf[1] != 0 || kopf[2] != 1 || kopf[3] != 0 ||
        (kopf[4] == 0 && kopf[5] == 0))
        return std::nullopt;
    const uint32_t bild = klein32(kopf + 18);
    uint8_t b[24];
    if (!lies(bild, b, 12))
        return std::nullopt;
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(b, kPng, sizeof kPng) == 0)
        return lies(bild, b, 24) ? std::optional(kopfmass(gross32(b + 16), gross32(b + 20), 8 * 1032)) : std::nullopt;
    const auto breite = static_cast<int32_t>(klein32(b + 4)), hoehe = static_cast<int32_t>(klein32(b + 8));
    if (breite <= 0 || hoehe <= 0)
        return std::nullopt;  // no size we read
    return kopfmass(static_cast<uint32_t>(breite), static_cast<uint32_t>(hoehe / 2), 4);
}

}  // namespace imaging
