#include "imaging/Bildkopf.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "imaging/Bytewoerter.h"
#include "imaging/JpegDatei.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

Kopfmass kopfmass(uint32_t breite, uint32_t hoehe, int64_t pixelJeByte)
{
    return Kopfmass{{platform::Saettige32(breite), platform::Saettige32(hoehe)}, pixelJeByte, false};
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
        const uint32_t laenge = Gross32(d.data() + i + 4);
        if (std::memcmp(d.data() + i, "BODY", 4) == 0)
            break;
        if (std::memcmp(d.data() + i, "BMHD", 4) == 0) {
            if (laenge < 4 || i + 12 > d.size())
                return std::nullopt;
            mass = kopfmass(Gross16(d.data() + i + 8), Gross16(d.data() + i + 10), 512);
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
        const uint32_t laenge = Gross32(d.data() + i);
        if (std::memcmp(d.data() + i + 4, "JDAT", 4) != 0) {
            i += 12 + uint64_t{laenge};
            continue;
        }
        const std::span<const uint8_t> jpeg = d.subspan(i + 8, std::min<size_t>(laenge, d.size() - i - 8));
        const Bytefolge bytes{[jpeg](uint64_t stelle, uint8_t* ziel, size_t n) {
                                  if (stelle > jpeg.size() || n > jpeg.size() - stelle)
                                      return false;
                                  std::memcpy(ziel, jpeg.data() + stelle, n);
                                  return true;
                              },
                              jpeg.size(), {}, false};
        const auto groesse = LiesJpegKopf(bytes);
        return groesse ? std::optional(Kopfmass{*groesse, 0, false}) : std::nullopt;
    }
    return std::nullopt;
}

// The larger of the header's size and that of the JPEG it wraps: the decoder allocates for the
// JPEG's, whose Huffman coding gives no more pixels than its bytes can hold. An opacity where the
// JHDR's colour type (`farbart`) declares one: grey or colour with alpha.
Kopfmass mitJpeg(uint32_t breite, uint32_t hoehe, uint8_t farbart, const std::optional<Kopfmass>& jpeg)
{
    Kopfmass mass = kopfmass(breite, hoehe, kJpegPixelJeByte);
    mass.durchsichtig = farbart == 12 || farbart == 14;
    if (jpeg) {
        mass.groesse.breite = std::max(mass.groesse.breite, jpeg->groesse.breite);
        mass.groesse.hoehe = std::max(mass.groesse.hoehe, jpeg->groesse.hoehe);
    }
    return mass;
}

// The colour type of a header chunk (IHDR's at 9, JHDR's at 8) of `laenge` bytes at `i`; 0 where the
// bytes do not hold it.
uint8_t farbart(std::span<const uint8_t> d, size_t i, uint32_t laenge, size_t feld)
{
    return laenge > feld && i + 8 + feld < d.size() ? d[i + 8 + feld] : 0;
}

// Whether the PNG whose IHDR of colour type `art` stands at `i` declares an opacity: an alpha
// channel, or a tRNS chunk before its data.
bool pngDurchsichtig(std::span<const uint8_t> d, size_t i, uint8_t art)
{
    if (art == 4 || art == 6)
        return true;
    for (; i + 8 <= d.size() && std::memcmp(d.data() + i + 4, "IDAT", 4) != 0; i += 12 + uint64_t{Gross32(d.data() + i)})
        if (std::memcmp(d.data() + i + 4, "tRNS", 4) == 0)
            return true;
    return false;
}

// MNG: the frame size of MHDR and the size of the first embedded picture (IHDR or JHDR, and the
// JPEG a JHDR wraps), the larger of each, and whether that picture declares an opacity; a JPEG's
// bound on the packing where it is one, else none.
std::optional<Kopfmass> mng(std::span<const uint8_t> d)
{
    static const uint8_t kSignatur[8] = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() < 8 || std::memcmp(d.data(), kSignatur, 8) != 0)
        return std::nullopt;
    uint32_t breite = 0, hoehe = 0;
    bool rahmen = false;
    for (size_t i = 8; i + 16 <= d.size();) {
        const uint32_t laenge = Gross32(d.data() + i);
        const uint8_t* typ = d.data() + i + 4;
        const bool jhdr = std::memcmp(typ, "JHDR", 4) == 0;
        const bool kopf = std::memcmp(typ, "IHDR", 4) == 0 || jhdr;
        if (std::memcmp(typ, "MHDR", 4) == 0 || kopf) {
            if (laenge < 8)
                return std::nullopt;
            breite = std::max(breite, Gross32(d.data() + i + 8));
            hoehe = std::max(hoehe, Gross32(d.data() + i + 12));
            rahmen = rahmen || !kopf;
            if (kopf && !rahmen)
                return std::nullopt;
            if (kopf && !jhdr) {
                Kopfmass mass = kopfmass(breite, hoehe, 0);
                mass.durchsichtig = pngDurchsichtig(d, i, farbart(d, i, laenge, 9));
                return mass;
            }
            if (kopf)
                return mitJpeg(breite, hoehe, farbart(d, i, laenge, 8), jpegImJdat(d, i + 12 + uint64_t{laenge}));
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
        Gross32(d.data() + 8) < 8)
        return std::nullopt;
    return mitJpeg(Gross32(d.data() + 16), Gross32(d.data() + 20), farbart(d, 8, Gross32(d.data() + 8), 8),
                   jpegImJdat(d, 20 + uint64_t{Gross32(d.data() + 8)}));
}

// SGI: magic 474, then storage (0 raw, 1 run-length coded), bytes a channel (1 or 2), dimension,
// x, y and z size. A run-length packet is a count and a sample of that many bytes each, which
// gives at most 127 samples: from 2 bytes at 1 byte a channel, from 4 at 2. Raw, each sample takes
// its bytes: at least one a pixel.
std::optional<Kopfmass> sgi(std::span<const uint8_t> d)
{
    if (d.size() < 12 || Gross16(d.data()) != 474 || d[2] > 1 || d[3] < 1 || d[3] > 2)
        return std::nullopt;
    // A one-dimensional picture is one row, whatever its y size says; the larger is checked.
    return kopfmass(Gross16(d.data() + 6), std::max<uint32_t>(1, Gross16(d.data() + 8)), d[2] == 0 ? 1 : 64 / d[3]);
}

// DDS: "DDS ", the header size, flags, height and width. A DXT1 block of 8 bytes holds 16 pixels.
std::optional<Kopfmass> dds(std::span<const uint8_t> d)
{
    if (d.size() < 20 || std::memcmp(d.data(), "DDS ", 4) != 0)
        return std::nullopt;
    return kopfmass(Klein32(d.data() + 16), Klein32(d.data() + 12), 2);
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
    const uint32_t kopf = Klein32(d.data() + 14);
    if (kopf == 12)
        return kopfmass(d[18] | (uint32_t{d[19]} << 8), d[20] | (uint32_t{d[21]} << 8), 0);
    if (kopf < 40)
        return std::nullopt;
    const auto breite = static_cast<int32_t>(Klein32(d.data() + 18)), hoehe = static_cast<int32_t>(Klein32(d.data() + 22));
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

namespace {

// The file read through a window of `kFenster` bytes: a walk over many small segments reads it in
// pieces, not a call a segment.
class Lesefenster {
public:
    static constexpr size_t kFenster = size_t{1} << 16;

    Lesefenster(const Kopfleser& lies, uint64_t groesse) : mLies(lies), mGroesse(groesse) {}

    [[nodiscard]] uint64_t groesse() const { return mGroesse; }
    // `n` bytes (at most the window's) at `stelle` into `ziel`; false where the file holds fewer.
    bool lies(uint64_t stelle, uint8_t* ziel, size_t n)
    {
        if (stelle > mGroesse || n > mGroesse - stelle || n > kFenster)
            return false;
        if ((stelle < mAnfang || stelle + n > mAnfang + mGueltig) && !fuelle(stelle))
            return false;
        std::memcpy(ziel, mPuffer.data() + (stelle - mAnfang), n);
        return true;
    }
    // The bytes of the window from `stelle` on, at least one where the file holds any there.
    std::span<const uint8_t> ab(uint64_t stelle)
    {
        if (stelle >= mGroesse)
            return {};
        if ((stelle < mAnfang || stelle >= mAnfang + mGueltig) && !fuelle(stelle))
            return {};
        return {mPuffer.data() + (stelle - mAnfang), static_cast<size_t>(mAnfang + mGueltig - stelle)};
    }

private:
    bool fuelle(uint64_t stelle)
    {
        mPuffer.resize(kFenster);
        mAnfang = stelle;
        mGueltig = static_cast<size_t>(std::min<uint64_t>(kFenster, mGroesse - stelle));
        if (mLies(stelle, mPuffer.data(), mGueltig))
            return true;
        mGueltig = 0;
        return false;
    }

    const Kopfleser& mLies;
    uint64_t mGroesse;
    std::vector<uint8_t> mPuffer;
    uint64_t mAnfang = 0;
    size_t mGueltig = 0;
};

// What the walk between segments met next.
enum class Fund {
    Segment,        // a marker with a segment; `stelle` stands at its length, `laenge` holds it
    Ende,           // the end marker
    Anfang,         // a start marker
    Abgeschnitten,  // the file's end, or a segment past it
    Kaputt,         // a segment's length below 2
    Aufgegeben,     // more steps than a JPEG takes
};

// The walk from marker to marker as libjpeg looks for them.
class Markergang {
public:
    explicit Markergang(Lesefenster& fenster) : mFenster(fenster) {}

    // Whether the file starts with the start marker; the walk then stands after it.
    bool beginne()
    {
        uint8_t m[2];
        mStelle = 2;
        return mFenster.lies(0, m, 2) && m[0] == 0xFF && m[1] == 0xD8;
    }
    // The next marker from where the walk stands: fill bytes, markers without a segment, bytes but
    // 0xFF and 0xFF 0x00 are passed over, the last two counted (libjpeg warns of them).
    Fund weiter()
    {
        uint8_t m[2];
        for (;;) {
            if (!mFenster.lies(mStelle, m, 2))
                return Fund::Abgeschnitten;
            if (m[0] == 0xFF && (m[1] == 0xFF || m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD7))) {
                mStelle += m[1] == 0xFF ? 1 : 2;
                continue;
            }
            if (m[0] != 0xFF || m[1] == 0x00) {
                mStelle += m[0] != 0xFF ? 1 : 2;
                if (++uebergangen >= kJpegSchritte)
                    return Fund::Aufgegeben;
                continue;
            }
            mStelle += 2;
            marker = m[1];
            if (marker == 0xD9)
                return Fund::Ende;
            if (marker == 0xD8)
                return Fund::Anfang;
            uint8_t l[2];
            if (!mFenster.lies(mStelle, l, 2))
                return Fund::Abgeschnitten;
            laenge = Gross16(l);
            if (laenge < 2)
                return Fund::Kaputt;
            if (mStelle + laenge > mFenster.groesse())
                return Fund::Abgeschnitten;
            stelle = mStelle;
            mStelle += laenge;
            return Fund::Segment;
        }
    }
    // Goes on from `neu` (past a scan's data).
    void setze(uint64_t neu) { mStelle = neu; }

    uint8_t marker = 0;
    uint64_t stelle = 0;
    uint64_t laenge = 0;
    int uebergangen = 0;  // bytes passed over so far

private:
    Lesefenster& mFenster;
    uint64_t mStelle = 0;
};

bool istRahmen(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A marker libjpeg gives up on where it meets it: JPG, DHP, EXP, the JPGn and the reserved ones.
bool unbekannt(uint8_t marker)
{
    return marker < 0xC0 || marker == 0xC8 || marker == 0xDE || marker == 0xDF || (marker >= 0xF0 && marker <= 0xFD);
}

// The frame as the walk needs it: its coding, its size and its components' sampling.
struct Rahmen {
    uint8_t art = 0;  // the frame marker; 0 before one was read
    uint32_t breite = 0, hoehe = 0;
    struct Komponente {
        uint8_t id = 0, h = 0, v = 0;
    };
    std::vector<Komponente> komponenten;
    uint8_t hMax = 1, vMax = 1;

    // The blocks of the component with `id` (none for one the frame does not have).
    [[nodiscard]] uint64_t bloecke(uint8_t id) const
    {
        for (const Komponente& k : komponenten)
            if (k.id == id && k.h >= 1 && k.v >= 1) {
                const uint64_t b = (uint64_t{breite} * k.h + hMax - 1) / hMax, h = (uint64_t{hoehe} * k.v + vMax - 1) / vMax;
                return ((b + 7) / 8) * ((h + 7) / 8);
            }
        return 0;
    }

    // How many MCUs a scan of the components `scan` names (an id and its tables' numbers each) has,
    // as libjpeg lays them out: one component's blocks one by one, several components' interleaved,
    // each MCU of as many blocks of each as its sampling says. Nothing for a layout libjpeg refuses:
    // a component the frame lacks, a sampling factor beyond 1 to 4, more than 10 blocks an MCU, a
    // table number beyond 3.
    [[nodiscard]] std::optional<uint64_t> mcus(std::span<const uint8_t> scan) const
    {
        const size_t n = scan.size() / 2;
        const auto gueltig = [](const Komponente& k) { return k.h >= 1 && k.h <= 4 && k.v >= 1 && k.v <= 4; };
        if (breite == 0 || hoehe == 0 || n == 0 || !std::all_of(komponenten.begin(), komponenten.end(), gueltig))
            return std::nullopt;
        size_t bloeckeJeMcu = 0;
        for (size_t i = 0; i < n; ++i) {
            const auto k = std::find_if(komponenten.begin(), komponenten.end(),
                                        [id = scan[2 * i]](const Komponente& c) { return c.id == id; });
            const uint8_t dc = scan[2 * i + 1] >> 4, ac = scan[2 * i + 1] & 15;
            if (k == komponenten.end() || dc > 3 || ac > 3)
                return std::nullopt;
            bloeckeJeMcu += n == 1 ? 1 : size_t{k->h} * k->v;
        }
        if (bloeckeJeMcu > 10)
            return std::nullopt;
        return n == 1 ? bloecke(scan[0])
                      : ((uint64_t{breite} + 8 * hMax - 1) / (8 * hMax)) * ((uint64_t{hoehe} + 8 * vMax - 1) / (8 * vMax));
    }

    // The blocks of the component with `id` a scan of `n` components goes over: its own alone, or,
    // interleaved, as many in each of the scan's `mcus` MCUs as its sampling says.
    [[nodiscard]] uint64_t bloeckeImScan(uint8_t id, size_t n, std::optional<uint64_t> mcus) const
    {
        if (n == 1 || !mcus)
            return bloecke(id);
        for (const Komponente& k : komponenten)
            if (k.id == id)
                return *mcus * k.h * k.v;
        return 0;
    }
};

// A Huffman table's code of zeros: its first code, of its shortest length, and that code's symbol
// (none for a table not read).
struct Nullcode {
    uint8_t laenge = 0;
    std::optional<uint8_t> wert;
};

// The most bits a block of a scan takes where its data are zeros (a sparse file's hole): each code
// read from them is its table's code of zeros, its extra bits zeros too; for a table not read, a
// code of 16 bits and 16 extra bits a coefficient. `ss`, `se` and `ah`: the scan's band of
// coefficients and whether it refines them.
uint64_t nullbitsJeBlock(uint8_t rahmenart, uint8_t ss, uint8_t se, uint8_t ah, const Nullcode& dc, const Nullcode& ac)
{
    constexpr uint64_t kUnbekannt = 32;
    const bool sequentiell = rahmenart == 0xC0 || rahmenart == 0xC1;
    if (!sequentiell && rahmenart != 0xC2)
        return 64 * kUnbekannt;
    const uint64_t dcBits = dc.wert ? uint64_t{dc.laenge} + std::min<uint64_t>(*dc.wert, 16) : kUnbekannt;
    // A band of AC coefficients read the first time: codes of a run and a value, of a run of 16
    // zeros, or of the block's end (in a progressive scan the end of 2^run blocks, run bits more).
    const auto acBits = [&ac](uint64_t band) -> uint64_t {
        if (!ac.wert)
            return band * kUnbekannt;
        const uint64_t lauf = *ac.wert >> 4, bits = *ac.wert & 15;
        if (bits == 0 && lauf < 15)
            return ac.laenge + lauf;
        const uint64_t codes = bits == 0 ? (band + 15) / 16 : (band + lauf) / (lauf + 1);
        return codes * (ac.laenge + bits);
    };
    if (sequentiell)
        return dcBits + acBits(63);
    if (ss == 0)
        return ah == 0 ? dcBits : 1;
    const uint64_t band = se >= ss ? uint64_t{se} - ss + 1 : 1;
    if (ah == 0)
        return acBits(band);
    // A refinement: each coefficient a code with its value bit, and a correction bit, at the most;
    // and the run bits of an end of blocks.
    return ac.wert ? band * (uint64_t{ac.laenge} + (*ac.wert & 15) + 2) + 14 : band * kUnbekannt + 16;
}

}  // namespace

Jpegweg GeheJpegSegmente(const Kopfleser& lies, uint64_t groesse,
                         const std::function<bool(uint8_t marker, uint64_t stelle)>& segment)
{
    Lesefenster fenster(lies, groesse);
    Markergang gang(fenster);
    if (!gang.beginne())
        return Jpegweg::KeinJpeg;
    for (;;) {
        switch (gang.weiter()) {
        case Fund::Segment:
            if (!segment(gang.marker, gang.stelle))
                return Jpegweg::Angehalten;
            break;
        case Fund::Abgeschnitten:
            return Jpegweg::Abgeschnitten;
        case Fund::Aufgegeben:
            return Jpegweg::Aufgegeben;
        case Fund::Ende:
        case Fund::Anfang:
        case Fund::Kaputt:
            return Jpegweg::KeinJpeg;
        }
    }
}

Jpegdaten GeheJpegScans(const Kopfleser& lies, uint64_t groesse, const std::function<bool(Scankomponenten ids)>& scan,
                        const Datenstelle& daten)
{
    Lesefenster fenster(lies, groesse);
    Markergang gang(fenster);
    if (!gang.beginne())
        return Jpegdaten::KeinBild;
    Rahmen rahmen;
    // The shortest code of each DC (0) and AC (1) table, by its number; one bit for a table not read.
    uint8_t kuerzester[2][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}};
    // The code of zeros of each (`Nullcode`).
    Nullcode nullcode[2][4];
    uint32_t neustart = 0;  // the restart interval, in MCUs
    bool gescannt = false;
    std::vector<uint8_t> segment;
    const auto liesSegment = [&]() {
        segment.resize(gang.laenge - 2);
        for (size_t gelesen = 0; gelesen < segment.size();) {
            const size_t n = std::min(segment.size() - gelesen, Lesefenster::kFenster);
            if (!fenster.lies(gang.stelle + 2 + gelesen, segment.data() + gelesen, n))
                return false;
            gelesen += n;
        }
        return true;
    };
    for (;;) {
        const Fund fund = gang.weiter();
        // A byte passed over between segments is one libjpeg warns of, which no whole picture has.
        if (gang.uebergangen > 0 && fund != Fund::Abgeschnitten)
            return Jpegdaten::Fremd;
        switch (fund) {
        case Fund::Segment:
            break;
        case Fund::Ende:
            return gescannt ? Jpegdaten::Ganz : Jpegdaten::KeinBild;
        case Fund::Abgeschnitten:
            return Jpegdaten::Abgeschnitten;
        case Fund::Aufgegeben:
        case Fund::Anfang:
        case Fund::Kaputt:
            return Jpegdaten::Fremd;
        }
        const uint8_t marker = gang.marker;
        if (unbekannt(marker) || (istRahmen(marker) && rahmen.art != 0))
            return Jpegdaten::Fremd;
        if (istRahmen(marker) || marker == 0xC4 || marker == 0xDA || marker == 0xDD) {
            if (!liesSegment())
                return Jpegdaten::Abgeschnitten;
        }
        if (istRahmen(marker)) {
            // Precision, height, width, the count of the components, then an id, the sampling and
            // the table of each.
            rahmen.art = marker;
            if (segment.size() >= 6) {
                rahmen.hoehe = Gross16(segment.data() + 1);
                rahmen.breite = Gross16(segment.data() + 3);
                for (size_t i = 6; i + 3 <= segment.size() && rahmen.komponenten.size() < segment[5]; i += 3) {
                    const Rahmen::Komponente k{segment[i], static_cast<uint8_t>(segment[i + 1] >> 4),
                                               static_cast<uint8_t>(segment[i + 1] & 15)};
                    rahmen.komponenten.push_back(k);
                    rahmen.hMax = std::max(rahmen.hMax, k.h);
                    rahmen.vMax = std::max(rahmen.vMax, k.v);
                }
            }
            continue;
        }
        if (marker == 0xDD) {
            // The restart interval, for the scans from here on.
            if (segment.size() == 2)
                neustart = Gross16(segment.data());
            continue;
        }
        if (marker == 0xC4) {
            // Tables, each its class and number, the count of its codes of each length and its symbols.
            for (size_t i = 0; i + 17 <= segment.size();) {
                const uint8_t klasse = segment[i] >> 4, nummer = segment[i] & 15;
                size_t symbole = 0;
                uint8_t laenge = 0;
                for (uint8_t l = 1; l <= 16; ++l) {
                    symbole += segment[i + l];
                    if (laenge == 0 && segment[i + l] != 0)
                        laenge = l;
                }
                if (klasse < 2 && nummer < 4 && laenge != 0) {
                    kuerzester[klasse][nummer] = laenge;
                    nullcode[klasse][nummer] = {laenge, i + 17 < segment.size() ? std::optional(segment[i + 17]) : std::nullopt};
                }
                i += 17 + symbole;
            }
            continue;
        }
        if (marker != 0xDA)
            continue;
        // The scan's header: the count of its components, the id and tables of each, the spectral
        // selection and the successive approximation.
        const size_t n = segment.empty() ? 0 : segment[0];
        if (n < 1 || n > 4 || segment.size() < 1 + 2 * n + 3)
            return Jpegdaten::Fremd;
        uint8_t ids[4];
        uint64_t bits = 0;
        const uint8_t ss = segment[1 + 2 * n], se = segment[2 + 2 * n], ah = segment[3 + 2 * n] >> 4;
        const bool sequentiell = rahmen.art == 0xC0 || rahmen.art == 0xC1;
        const std::optional<uint64_t> mcus = rahmen.mcus(std::span<const uint8_t>(segment).subspan(1, 2 * n));
        // What the blocks take at the least, and from zeros at the most (with a block more for a
        // code begun before them).
        uint64_t nullbits = 0, nullbitsJeMcu = 0;
        for (size_t k = 0; k < n; ++k) {
            ids[k] = segment[1 + 2 * k];
            const uint8_t dcNummer = (segment[2 + 2 * k] >> 4) & 3, acNummer = segment[2 + 2 * k] & 3;
            const uint8_t dc = kuerzester[0][dcNummer], ac = kuerzester[1][acNummer];
            const uint64_t jeBlock = sequentiell ? uint64_t{dc} + ac
                                     : rahmen.art == 0xC2 && ss == 0 ? (ah == 0 ? dc : 1)
                                                                     : 0;
            bits += rahmen.bloecke(ids[k]) * jeBlock;
            const uint64_t null = nullbitsJeBlock(rahmen.art, ss, se, ah, nullcode[0][dcNummer], nullcode[1][acNummer]);
            nullbits += rahmen.bloeckeImScan(ids[k], n, mcus) * null;
            nullbitsJeMcu += 10 * null;
        }
        gescannt = true;
        if (scan && !scan(Scankomponenten(ids, n)))
            return Jpegdaten::Angehalten;
        const uint64_t anfang = gang.stelle + gang.laenge;
        // The data, up to the marker that ends them, their restart markers counted; a hole of a
        // sparse file holds none.
        uint64_t stelle = anfang;
        uint64_t neustarts = 0;
        uint64_t loch = 0;  // bytes of holes among them
        bool neuesStueck = true;
        for (;;) {
            if (std::exchange(neuesStueck, false) && daten && stelle < groesse) {
                const uint64_t weiter = daten(stelle);
                if (weiter > stelle) {
                    loch += weiter - stelle;
                    stelle = weiter;
                }
            }
            const std::span<const uint8_t> stueck = fenster.ab(stelle);
            if (stueck.empty())
                return Jpegdaten::Abgeschnitten;
            const auto* ff = static_cast<const uint8_t*>(std::memchr(stueck.data(), 0xFF, stueck.size()));
            if (!ff) {
                stelle += stueck.size();
                neuesStueck = true;
                continue;
            }
            stelle += static_cast<uint64_t>(ff - stueck.data());
            uint8_t m[2];
            if (!fenster.lies(stelle, m, 2))
                return Jpegdaten::Abgeschnitten;
            if (m[1] == 0xFF) {
                ++stelle;
                continue;
            }
            // Within restart intervals libjpeg looks for the next number and warns of another.
            if (neustart != 0 && m[1] >= 0xD0 && m[1] <= 0xD7 && m[1] != 0xD0 + (neustarts++ & 7))
                return Jpegdaten::Fremd;
            if (m[1] == 0x00 || (m[1] >= 0xD0 && m[1] <= 0xD7)) {
                stelle += 2;
                continue;
            }
            break;
        }
        if ((stelle - anfang) * 8 < bits)
            return Jpegdaten::ZuKurz;
        // Zeros of holes past what the blocks take of them are bytes libjpeg passes over to the
        // next marker, reading every one, and warns of.
        if (loch > (nullbits + nullbitsJeMcu) / 8 + 64)
            return Jpegdaten::Fremd;
        // An interval whose restart marker is missing was cut and closed.
        if (mcus && neustart != 0 && neustarts < (*mcus - 1) / neustart)
            return Jpegdaten::ZuKurz;
        gang.setze(stelle);
    }
}

bool PsdDatenDa(const Kopfleser& lies, uint64_t groesse)
{
    // The header: "8BPS", version 1 (PSD) or 2 (PSB), 6 reserved bytes, channels, height, width,
    // bits a channel, colour mode.
    uint8_t kopf[26];
    if (!lies(0, kopf, sizeof kopf) || std::memcmp(kopf, "8BPS", 4) != 0)
        return false;
    const uint16_t version = Gross16(kopf + 4);
    if (version != 1 && version != 2)
        return false;
    const bool psb = version == 2;
    const uint64_t kanaele = Gross16(kopf + 12), hoehe = Gross32(kopf + 14), breite = Gross32(kopf + 18);
    const uint64_t tiefe = Gross16(kopf + 22);
    if (kanaele < 1 || kanaele > 56 || hoehe < 1 || breite < 1 || (tiefe != 1 && tiefe != 8 && tiefe != 16 && tiefe != 32))
        return false;
    // The sections before the picture, each behind its length: 4 bytes, for layers and masks in a
    // PSB 8.
    uint64_t stelle = sizeof kopf;
    for (const size_t laengenBytes : {size_t{4}, size_t{4}, psb ? size_t{8} : size_t{4}}) {
        uint8_t l[8];
        if (!lies(stelle, l, laengenBytes))
            return false;
        const uint64_t laenge = laengenBytes == 8 ? (uint64_t{Gross32(l)} << 32 | Gross32(l + 4)) : Gross32(l);
        if (laenge > groesse || stelle + laengenBytes + laenge > groesse)
            return false;
        stelle += laengenBytes + laenge;
    }
    uint8_t packung[2];
    if (!lies(stelle, packung, 2))
        return false;
    stelle += 2;
    const uint64_t rest = groesse - stelle;
    // Height and width within 2^32 each, 56 channels: the products stay far within 64 bits.
    const uint64_t zeilen = kanaele * hoehe, zeilenBytes = (breite * tiefe + 7) / 8;
    switch (Gross16(packung)) {
    case 0:
        return zeilenBytes <= rest / zeilen;
    case 1: {
        // The rows' lengths, 2 bytes each (4 in a PSB); a PackBits packet of 2 bytes gives at most 128.
        const size_t laengenBytes = psb ? 4 : 2;
        if (zeilen > rest / laengenBytes)
            return false;
        const uint64_t mindestens = 2 * ((zeilenBytes + 127) / 128);
        uint64_t daten = 0;
        constexpr size_t kStueck = size_t{1} << 16;
        std::vector<uint8_t> puffer(kStueck * laengenBytes);
        for (uint64_t i = 0; i < zeilen; i += kStueck) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(kStueck, zeilen - i));
            if (!lies(stelle + i * laengenBytes, puffer.data(), n * laengenBytes))
                return false;
            for (size_t k = 0; k < n; ++k) {
                const uint64_t laenge = psb ? Gross32(puffer.data() + k * 4) : Gross16(puffer.data() + k * 2);
                if (laenge < mindestens)
                    return false;
                daten += laenge;
            }
        }
        return daten <= rest - zeilen * laengenBytes;
    }
    case 2:
    case 3:
        return zeilenBytes <= (rest / zeilen) * 1032 + 1032;
    default:
        return false;
    }
}

std::optional<std::vector<uint64_t>> PsdNebenressourcen(const Kopfleser& lies, uint64_t groesse)
{
    std::vector<uint64_t> stellen;
    // After the header of 26 bytes and the colour mode data behind their length: the resources
    // behind theirs, each "8BIM", its id, a name of even length with its own length byte, the
    // length of its data and the data, padded to even.
    uint8_t l[4];
    if (!lies(26, l, 4))
        return stellen;
    const uint64_t abschnitt = 26 + 4 + uint64_t{Gross32(l)};
    if (abschnitt > groesse || !lies(abschnitt, l, 4))
        return stellen;
    const uint64_t ende = std::min(groesse, abschnitt + 4 + uint64_t{Gross32(l)});
    for (uint64_t stelle = abschnitt + 4; stelle + 12 <= ende;) {
        uint8_t kopf[7];
        if (!lies(stelle, kopf, sizeof kopf) || std::memcmp(kopf, "8BIM", 4) != 0)
            break;
        const uint16_t id = Gross16(kopf + 4);
        const uint64_t name = (uint64_t{kopf[6]} + 2) & ~uint64_t{1};
        if (stelle + 6 + name + 4 > ende || !lies(stelle + 6 + name, l, 4))
            break;
        if (id == 1028 || id == 1033 || id == 1036 || id == 1039 || id == 1058 || id == 1059 || id == 1060) {
            if (stellen.size() == kPsdNebenressourcen)
                return std::nullopt;
            stellen.push_back(stelle + 4);
        }
        stelle += 6 + name + 4 + ((uint64_t{Gross32(l)} + 1) & ~uint64_t{1});
    }
    return stellen;
}

}  // namespace imaging
