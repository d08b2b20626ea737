#include "imaging/TiffDatei.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <tiffio.h>

#include "imaging/Bildkopf.h"
#include "imaging/ToPicture.h"
#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

// What libtiff may take at once while it reads a directory: arrays of strip offsets and tags far
// beyond any real file's.
constexpr tmsize_t kKopfgrenze = tmsize_t{64} << 20;

// What libtiff may take at once while it decodes a page of breite × hoehe: one strip or tile of
// the whole page at up to 8 bytes a pixel (4 samples of 16 bits), beyond the directory's room.
tmsize_t dekodiergrenze(uint32_t breite, uint32_t hoehe)
{
    return kKopfgrenze + static_cast<tmsize_t>(uint64_t{breite} * hoehe * 8);
}

// The open file as libtiff reads it: by offset, never mapped (a file cut short while mapped would
// end the program), its descriptor's own offset untouched.
struct Tiffquelle {
    int fd = -1;
    uint64_t laenge = 0;  // of the file, as it was opened
    uint64_t stelle = 0;
    const std::function<void(const std::string&)>* spur = nullptr;
    bool fehler = false;  // libtiff reported an error, or a warning while it decoded: the page is not whole
    bool dekodiert = false;  // the directory is read, the page's data are decoded
    // Where the types of the first directory's entries stand that the page does not need, and the
    // type and count libtiff reads there instead: one byte, held in the entry itself, which it
    // takes, or passes over with a warning where the tag wants another kind (`nurDieSeite`).
    std::vector<uint64_t> klein;
    std::vector<uint8_t> einByte;
};

// Whether libtiff needs the tag of the first directory to decode its page: its size, samples and
// their kind, the storage of its strips or tiles and their coding, its colours. What else a
// directory holds (XMP, a colour profile, IPTC, Photoshop's blocks, the EXIF's pointer, private
// tags) the page does not need, however large it is.
bool seitenTag(uint32_t tag)
{
    switch (tag) {
    case TIFFTAG_SUBFILETYPE: case TIFFTAG_IMAGEWIDTH: case TIFFTAG_IMAGELENGTH: case TIFFTAG_BITSPERSAMPLE:
    case TIFFTAG_COMPRESSION: case TIFFTAG_PHOTOMETRIC: case TIFFTAG_THRESHHOLDING: case TIFFTAG_FILLORDER:
    case TIFFTAG_STRIPOFFSETS: case TIFFTAG_ORIENTATION: case TIFFTAG_SAMPLESPERPIXEL: case TIFFTAG_ROWSPERSTRIP:
    case TIFFTAG_STRIPBYTECOUNTS: case TIFFTAG_PLANARCONFIG: case TIFFTAG_T4OPTIONS: case TIFFTAG_T6OPTIONS:
    case TIFFTAG_TRANSFERFUNCTION: case TIFFTAG_PREDICTOR: case TIFFTAG_WHITEPOINT: case TIFFTAG_PRIMARYCHROMATICITIES:
    case TIFFTAG_COLORMAP: case TIFFTAG_TILEWIDTH: case TIFFTAG_TILELENGTH: case TIFFTAG_TILEOFFSETS:
    case TIFFTAG_TILEBYTECOUNTS: case TIFFTAG_INKSET: case TIFFTAG_NUMBEROFINKS: case TIFFTAG_EXTRASAMPLES:
    case TIFFTAG_SAMPLEFORMAT: case TIFFTAG_SMINSAMPLEVALUE: case TIFFTAG_SMAXSAMPLEVALUE: case TIFFTAG_JPEGTABLES:
    case TIFFTAG_JPEGPROC: case TIFFTAG_JPEGIFOFFSET: case TIFFTAG_JPEGIFBYTECOUNT: case TIFFTAG_JPEGRESTARTINTERVAL:
    case TIFFTAG_JPEGLOSSLESSPREDICTORS: case TIFFTAG_JPEGPOINTTRANSFORM: case TIFFTAG_JPEGQTABLES:
    case TIFFTAG_JPEGDCTABLES: case TIFFTAG_JPEGACTABLES: case TIFFTAG_YCBCRCOEFFICIENTS: case TIFFTAG_YCBCRSUBSAMPLING:
    case TIFFTAG_YCBCRPOSITIONING: case TIFFTAG_REFERENCEBLACKWHITE:
        return true;
    default:
        return false;
    }
}

// The places and bytes `Tiffquelle::klein` names, for the first directory of the file (classic or
// BigTIFF), as this walk reads it; none where it reads none.
void nurDieSeite(Tiffquelle& q)
{
    uint8_t kopf[16] = {};
    if (!platform::LiesBei(q.fd, 0, kopf, std::min<uint64_t>(sizeof kopf, q.laenge)))
        return;
    const bool intel = kopf[0] == 'I';
    const auto zahl = [intel](const uint8_t* p, int bytes) {
        uint64_t wert = 0;
        for (int i = 0; i < bytes; ++i)
            wert |= uint64_t{p[intel ? i : bytes - 1 - i]} << (8 * i);
        return wert;
    };
    const bool gross = zahl(kopf + 2, 2) == 43;
    const uint64_t verzeichnis = gross ? zahl(kopf + 8, 8) : zahl(kopf + 4, 4);
    const int zaehler = gross ? 8 : 2, eintrag = gross ? 20 : 12;
    uint8_t n[8] = {};
    if (!platform::LiesBei(q.fd, verzeichnis, n, static_cast<size_t>(zaehler)))
        return;
    const uint64_t anzahl = zahl(n, zaehler);
    // A directory of more entries than libtiff reads is libtiff's to refuse.
    if (anzahl > 65535)
        return;
    std::vector<uint8_t> eintraege(static_cast<size_t>(anzahl) * static_cast<size_t>(eintrag));
    const uint64_t ab = verzeichnis + static_cast<uint64_t>(zaehler);
    if (!platform::LiesBei(q.fd, ab, eintraege.data(), eintraege.size()))
        return;
    // The type BYTE (1) and the count 1 in the file's byte order.
    q.einByte.assign(gross ? 10 : 6, 0);
    q.einByte[intel ? 0 : 1] = 1;
    q.einByte[intel ? 2 : q.einByte.size() - 1] = 1;
    for (uint64_t i = 0; i < anzahl; ++i) {
        const uint8_t* e = eintraege.data() + i * static_cast<uint64_t>(eintrag);
        if (!seitenTag(static_cast<uint32_t>(zahl(e, 2))))
            q.klein.push_back(ab + i * static_cast<uint64_t>(eintrag) + 2);
    }
}

tmsize_t lies(thandle_t h, void* ziel, tmsize_t n)
{
    auto& q = *static_cast<Tiffquelle*>(h);
    // Each strip or tile is read through here: the stop put up for the thread ends the read.
    if (platform::LesenAngehalten())
        return -1;
    if (n <= 0 || q.stelle >= q.laenge)
        return 0;
    const auto anzahl = static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(n), q.laenge - q.stelle));
    if (!platform::LiesBei(q.fd, q.stelle, static_cast<uint8_t*>(ziel), anzahl))
        return -1;
    // The entries the page does not need read as of one byte: libtiff reads nothing more of them.
    const uint64_t breite = q.einByte.size();
    for (auto it = std::lower_bound(q.klein.begin(), q.klein.end(), q.stelle > breite ? q.stelle - breite : 0);
         it != q.klein.end() && *it < q.stelle + anzahl; ++it)
        for (uint64_t i = *it; i < *it + breite; ++i)
            if (i >= q.stelle && i < q.stelle + anzahl)
                static_cast<uint8_t*>(ziel)[i - q.stelle] = q.einByte[i - *it];
    q.stelle += anzahl;
    return static_cast<tmsize_t>(anzahl);
}

tmsize_t schreibe(thandle_t, void*, tmsize_t) { return -1; }

toff_t groesse(thandle_t h)
{
    return static_cast<Tiffquelle*>(h)->laenge;
}

toff_t suche(thandle_t h, toff_t versatz, int ab)
{
    auto& q = *static_cast<Tiffquelle*>(h);
    const uint64_t basis = ab == SEEK_CUR ? q.stelle : ab == SEEK_END ? groesse(h) : 0;
    q.stelle = basis + versatz;
    return q.stelle;
}

int schliesse(thandle_t) { return 0; }
int bildeAb(thandle_t, void**, toff_t*) { return 0; }
void gibAbbildFrei(thandle_t, void*, toff_t) {}

void melde(Tiffquelle& q, const char* modul, const char* format, va_list argumente)
{
    if (!q.spur || !*q.spur)
        return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format, argumente);
    (*q.spur)(std::string("libtiff - ") + (modul ? modul : "?") + " -> " + text);
}

int tiffFehler(TIFF*, void* daten, const char* modul, const char* format, va_list argumente)
{
    auto& q = *static_cast<Tiffquelle*>(daten);
    q.fehler = true;
    melde(q, modul, format, argumente);
    return 1;  // handled: libtiff's process-wide handlers stay silent
}

// A warning while the page's data are decoded says they are damaged or missing (a fax row ended
// early, a strip short of its rows, …): the page is not whole, as a JPEG's warnings end its read.
int tiffWarnung(TIFF*, void* daten, const char* modul, const char* format, va_list argumente)
{
    auto& q = *static_cast<Tiffquelle*>(daten);
    q.fehler = q.fehler || q.dekodiert;
    melde(q, modul, format, argumente);
    return 1;
}

struct TiffSchliesser {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using Tiff = std::unique_ptr<TIFF, TiffSchliesser>;

// The file opened by libtiff with its first directory read, under the allocation limit.
Tiff oeffne(Tiffquelle& q, tmsize_t grenze)
{
    q.stelle = 0;
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> optionen(TIFFOpenOptionsAlloc(),
                                                                                   &TIFFOpenOptionsFree);
    if (!optionen)
        return nullptr;
    TIFFOpenOptionsSetMaxSingleMemAlloc(optionen.get(), grenze);
    TIFFOpenOptionsSetErrorHandlerExtR(optionen.get(), tiffFehler, &q);
    TIFFOpenOptionsSetWarningHandlerExtR(optionen.get(), tiffWarnung, &q);
    // "m": never mapped.
    return Tiff(TIFFClientOpenExt("TIFF", "rm", &q, lies, schreibe, suche, schliesse, groesse, bildeAb, gibAbbildFrei,
                                  optionen.get()));
}

// How the page is decoded.
enum class Weg {
    Eigen,  // strip row by strip row or tile by tile, converted here
    Rgba,   // libtiff's conversion to 32 bits a pixel
};

// What the first directory says of the page.
struct Seite {
    uint32_t breite = 0, hoehe = 0;
    uint16_t bits = 1, proPixel = 1, photometrie = 0, ebenen = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
    uint16_t kompression = COMPRESSION_NONE;
    bool kacheln = false;
    bool alpha = false;  // extra samples beyond the colours
    Weg weg = Weg::Rgba;
};

// The most bytes one stored byte of a strip or tile can give under the compression; 0 where no
// bound is known (the fax codings, LZMA, ZSTD, …), which only the pixel limit bounds.
uint64_t hoechstensJeByte(uint16_t kompression)
{
    switch (kompression) {
    case COMPRESSION_NONE:
        return 1;
    case COMPRESSION_PACKBITS:
        return 64;  // 2 bytes give at most 128
    case COMPRESSION_LZW:
        return 3641;  // a code of at least 9 bits gives at most 4096 bytes
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE:
        return 1032;
    case COMPRESSION_JPEG:
        return 512 * 8;  // at most 512 pixels a byte, at most 8 bytes a pixel
    default:
        return 0;
    }
}

// Whether the bytes the page's strips or tiles hold in the file can give the page: a page that
// declares more than its data can hold is refused before anything is allocated for it.
bool datenReichen(TIFF* t, const Tiffquelle& q, const Seite& s)
{
    const uint64_t faktor = hoechstensJeByte(s.kompression);
    if (faktor == 0)
        return true;
    // What each strip or tile holds within the file.
    const uint32_t stuecke = TIFFNumberOfStrips(t);
    uint64_t gespeichert = 0;
    for (uint32_t i = 0; i < stuecke; ++i) {
        const uint64_t stelle = TIFFGetStrileOffset(t, i);
        if (stelle < q.laenge)
            gespeichert += std::min<uint64_t>(TIFFGetStrileByteCount(t, i), q.laenge - stelle);
    }
    const uint64_t ebenen = s.ebenen == PLANARCONFIG_SEPARATE ? s.proPixel : 1;
    const uint64_t dekodiert = s.kacheln ? uint64_t{stuecke} * TIFFTileSize64(t) : TIFFVStripSize64(t, s.hoehe) * ebenen;
    return dekodiert / faktor <= gespeichert;
}

// The work a page's JPEG strips or tiles are worth, as a JPEG file's: their scans, counted from their
// markers, go over the page's blocks at most 16 times in all, whatever each strip or tile holds (one
// stream of many scans that every tile points at). A scan of some of a page's components counts as
// that share of a pass. A progressive stream, which TIFF does not allow (libtiff decodes it with a
// warning, which no whole page has), is refused here already.
constexpr uint64_t kJpegDurchgaenge = 16;

bool jpegArbeitErlaubt(TIFF* t, const Tiffquelle& q, const Seite& s)
{
    if (s.kompression != COMPRESSION_JPEG)
        return true;
    const uint32_t stuecke = TIFFNumberOfStrips(t);
    const uint64_t komponenten = std::max<uint64_t>(s.proPixel, 1);
    // In shares of a pass: component scans, against what all the pieces are worth.
    const uint64_t erlaubt = kJpegDurchgaenge * komponenten * stuecke;
    uint64_t getan = 0;
    for (uint32_t i = 0; i < stuecke && getan <= erlaubt; ++i) {
        const uint64_t stelle = TIFFGetStrileOffset(t, i);
        if (stelle >= q.laenge)
            continue;
        const uint64_t laenge = std::min<uint64_t>(TIFFGetStrileByteCount(t, i), q.laenge - stelle);
        const Kopfleser lies = [&q, stelle, laenge](uint64_t wo, uint8_t* ziel, size_t n) {
            return wo + n <= laenge && platform::LiesBei(q.fd, stelle + wo, ziel, n);
        };
        bool progressiv = false;
        (void)GeheJpegSegmente(lies, laenge, [&progressiv](uint8_t marker, uint64_t) {
            progressiv = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            return !progressiv && marker != 0xDA;
        });
        if (progressiv)
            return false;
        (void)GeheJpegScans(lies, laenge, [&](Scankomponenten ids) {
            getan += ids.size();
            return getan <= erlaubt;
        });
    }
    return getan <= erlaubt;
}

// The directory's description of the page and the way to decode it; false (and the reason) for a
// page the readers do not take.
bool beschreibe(TIFF* t, const Tiffquelle& q, Seite& s, leser::Bildlesefehler& fehler)
{
    TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &s.breite);
    TIFFGetField(t, TIFFTAG_IMAGELENGTH, &s.hoehe);
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &s.bits);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &s.proPixel);
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &s.ebenen);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &s.format);
    TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &s.kompression);
    s.kacheln = TIFFIsTiled(t) != 0;
    uint16_t extra = 0;
    uint16_t* extraArten = nullptr;
    s.alpha = TIFFGetField(t, TIFFTAG_EXTRASAMPLES, &extra, &extraArten) && extra > 0;
    if (!TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &s.photometrie))
        s.photometrie = s.proPixel >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    if (!leser::GroesseErlaubt(s.breite, s.hoehe)) {
        fehler = leser::Bildlesefehler::ZuGross;
        return false;
    }
    // A strip or tile larger than a whole page at 8 bytes a pixel is a size that lies.
    const uint64_t stueck = s.kacheln ? TIFFTileSize64(t) : TIFFStripSize64(t);
    if (stueck == 0 || stueck > static_cast<uint64_t>(dekodiergrenze(s.breite, s.hoehe))) {
        fehler = leser::Bildlesefehler::ZuGross;
        return false;
    }
    if (!datenReichen(t, q, s)) {
        fehler = leser::Bildlesefehler::Abgeschnitten;
        return false;
    }
    if (!jpegArbeitErlaubt(t, q, s)) {
        fehler = leser::Bildlesefehler::Beschaedigt;
        return false;
    }
    const bool farbe = s.photometrie == PHOTOMETRIC_RGB && s.proPixel >= 3 && (s.bits == 8 || s.bits == 16);
    const bool grau = (s.photometrie == PHOTOMETRIC_MINISBLACK || s.photometrie == PHOTOMETRIC_MINISWHITE) &&
                      (s.bits <= 8 || s.bits == 16) && (8 % s.bits == 0 || s.bits == 16);
    const bool palette = s.photometrie == PHOTOMETRIC_PALETTE && s.proPixel == 1 && s.bits <= 8 && 8 % s.bits == 0;
    const bool eigen = s.ebenen == PLANARCONFIG_CONTIG && s.format == SAMPLEFORMAT_UINT &&
                        s.kompression != COMPRESSION_OJPEG && (farbe || grau || palette);
    char grund[1024];
    if (eigen) {
        s.weg = Weg::Eigen;
    } else if (TIFFRGBAImageOK(t, grund)) {
        s.weg = Weg::Rgba;
    } else {
        fehler = leser::Bildlesefehler::OhneDecoder;
        return false;
    }
    return true;
}

// Row `y` from the top of a bottom-up section.
uint8_t* zeileVonOben(cDIBSection& dib, uint32_t y)
{
    return dib.m_lPtr() + static_cast<size_t>(static_cast<uint32_t>(dib.Height()) - 1 - y) *
                              static_cast<size_t>(dib.BytesPerScanLine());
}

// One sample of 8 bits from a row of `bits` a sample: sample `i`, scaled to 0 … 255.
uint8_t probe(const uint8_t* zeile, uint32_t i, uint16_t bits)
{
    if (bits == 16)
        return static_cast<uint8_t>(reinterpret_cast<const uint16_t*>(zeile)[i] >> 8);
    if (bits == 8)
        return zeile[i];
    const uint32_t bit = i * bits;
    const unsigned wert = (zeile[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
    return static_cast<uint8_t>(wert * 255 / ((1u << bits) - 1));
}

// The palette's colours at 8 bits: libtiff's entries have 16, some writers put 8 in them.
std::vector<uint8_t> farbtafel(TIFF* t, const Seite& s)
{
    uint16_t *rot = nullptr, *gruen = nullptr, *blau = nullptr;
    if (!TIFFGetField(t, TIFFTAG_COLORMAP, &rot, &gruen, &blau))
        return {};
    const size_t n = size_t{1} << s.bits;
    bool achtBit = true;
    for (size_t i = 0; i < n; ++i)
        achtBit = achtBit && rot[i] < 256 && gruen[i] < 256 && blau[i] < 256;
    const auto wert = [&](uint16_t v) { return static_cast<uint8_t>(achtBit ? v : v * 255 / 65535); };
    std::vector<uint8_t> tafel(3 * n);
    for (size_t i = 0; i < n; ++i) {
        tafel[3 * i] = wert(blau[i]);
        tafel[3 * i + 1] = wert(gruen[i]);
        tafel[3 * i + 2] = wert(rot[i]);
    }
    return tafel;
}

// Turns pixels of the page's samples, as libtiff decodes them, into blue, green, red.
class Wandler {
public:
    Wandler(const Seite& s, std::vector<uint8_t> tafel) : mSeite(s), mTafel(std::move(tafel)) {}

    // `anzahl` pixels from `quelle` (a row of a strip or tile, from its first pixel) to `ziel`.
    void wandle(const uint8_t* quelle, uint32_t anzahl, uint8_t* ziel) const
    {
        const Seite& s = mSeite;
        const uint8_t weiss = s.photometrie == PHOTOMETRIC_MINISWHITE ? 255 : 0;
        for (uint32_t x = 0; x < anzahl; ++x, ziel += 3) {
            const uint32_t i = x * s.proPixel;
            if (s.photometrie == PHOTOMETRIC_RGB) {
                ziel[0] = probe(quelle, i + 2, s.bits);
                ziel[1] = probe(quelle, i + 1, s.bits);
                ziel[2] = probe(quelle, i, s.bits);
            } else if (s.photometrie == PHOTOMETRIC_PALETTE) {
                const uint32_t bit = x * s.bits;
                const size_t index = s.bits == 8 ? quelle[x] : (quelle[bit / 8] >> (8 - s.bits - bit % 8)) & ((1u << s.bits) - 1);
                std::memcpy(ziel, &mTafel[3 * index], 3);
            } else {
                ziel[0] = ziel[1] = ziel[2] = static_cast<uint8_t>(probe(quelle, i, s.bits) ^ weiss);
            }
        }
    }

private:
    const Seite& mSeite;
    std::vector<uint8_t> mTafel;
};

// Room for one strip row or tile, 16-bit samples read as such. Left unfilled: it takes memory only
// as the decoder writes into it, so a tile whose data end early costs what they gave.
std::unique_ptr<uint16_t[]> stueckpuffer(tmsize_t bytes)
{
    return std::make_unique_for_overwrite<uint16_t[]>((static_cast<size_t>(bytes) + 1) / 2);
}

// The strip rows, one after another.
bool liesZeilen(TIFF* t, Tiffquelle& q, const Seite& s, const Wandler& wandler, cDIBSection& dib)
{
    const tmsize_t bytes = TIFFScanlineSize(t);
    if (bytes <= 0)
        return false;
    const std::unique_ptr<uint16_t[]> puffer = stueckpuffer(bytes);
    for (uint32_t y = 0; y < s.hoehe; ++y) {
        if (TIFFReadScanline(t, puffer.get(), y, 0) < 0 || q.fehler)
            return false;
        wandler.wandle(reinterpret_cast<const uint8_t*>(puffer.get()), s.breite, zeileVonOben(dib, y));
    }
    return true;
}

// The tiles, one after another, each row of a tile to its place in the page.
bool liesKacheln(TIFF* t, Tiffquelle& q, const Seite& s, const Wandler& wandler, cDIBSection& dib)
{
    uint32_t kachelBreite = 0, kachelHoehe = 0;
    TIFFGetField(t, TIFFTAG_TILEWIDTH, &kachelBreite);
    TIFFGetField(t, TIFFTAG_TILELENGTH, &kachelHoehe);
    const tmsize_t bytes = TIFFTileSize(t), zeilenbytes = TIFFTileRowSize(t);
    if (kachelBreite == 0 || kachelHoehe == 0 || bytes <= 0 || zeilenbytes <= 0)
        return false;
    const std::unique_ptr<uint16_t[]> puffer = stueckpuffer(bytes);
    const auto* kachel = reinterpret_cast<const uint8_t*>(puffer.get());
    for (uint32_t ky = 0; ky < s.hoehe; ky += kachelHoehe)
        for (uint32_t kx = 0; kx < s.breite; kx += kachelBreite) {
            if (TIFFReadTile(t, puffer.get(), kx, ky, 0, 0) < 0 || q.fehler)
                return false;
            const uint32_t breite = std::min(kachelBreite, s.breite - kx);
            for (uint32_t y = ky; y < std::min(s.hoehe, ky + kachelHoehe); ++y)
                wandler.wandle(kachel + static_cast<size_t>(y - ky) * static_cast<size_t>(zeilenbytes), breite,
                               zeileVonOben(dib, y) + size_t{3} * kx);
        }
    return true;
}

// Strip rows or tiles into a 24-bit section, converted here.
platform::PicturePtr inSection(TIFF* t, Tiffquelle& q, const Seite& s, leser::Bildlesefehler& fehler)
{
    std::vector<uint8_t> tafel = s.photometrie == PHOTOMETRIC_PALETTE ? farbtafel(t, s) : std::vector<uint8_t>();
    if (s.photometrie == PHOTOMETRIC_PALETTE && tafel.empty()) {
        fehler = leser::Bildlesefehler::Beschaedigt;
        return nullptr;
    }
    cDIBSection dib;
    if (!dib.CreateForOverwrite(static_cast<int32_t>(s.breite), static_cast<int32_t>(s.hoehe))) {
        fehler = leser::Bildlesefehler::ZuGross;
        return nullptr;
    }
    const Wandler wandler(s, std::move(tafel));
    if (!(s.kacheln ? liesKacheln(t, q, s, wandler, dib) : liesZeilen(t, q, s, wandler, dib))) {
        fehler = q.fehler ? leser::Bildlesefehler::Beschaedigt : leser::Bildlesefehler::Abgeschnitten;
        return nullptr;
    }
    return dib.GibAlsPicture();
}

// Through libtiff's conversion into a 32-bit bitmap, top-down, blue, green, red, the fourth byte
// 255: the colours as stored, the opacity dropped as on the row way.
platform::PicturePtr alsRgba(TIFF* t, Tiffquelle& q, const Seite& s, leser::Bildlesefehler& fehler)
{
    char grund[1024];
    TIFFRGBAImage rgba{};
    if (!TIFFRGBAImageBegin(&rgba, t, 1, grund)) {
        fehler = leser::Bildlesefehler::OhneDecoder;
        return nullptr;
    }
    const std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> ende(&rgba, &TIFFRGBAImageEnd);
    rgba.req_orientation = ORIENTATION_TOPLEFT;
    rgba.orientation = ORIENTATION_TOPLEFT;  // the rows as stored
    platform::HBitmap bitmap = platform::Bitmap::ErzeugeZumUeberschreiben(static_cast<int32_t>(s.breite),
                                                                         static_cast<int32_t>(s.hoehe), 32, true);
    if (!bitmap) {
        fehler = leser::Bildlesefehler::ZuGross;
        return nullptr;
    }
    auto* raster = reinterpret_cast<uint32_t*>(bitmap->Daten());
    if (!TIFFRGBAImageGet(&rgba, raster, s.breite, s.hoehe) || q.fehler) {
        fehler = leser::Bildlesefehler::Beschaedigt;
        return nullptr;
    }
    // libtiff multiplies an opacity of its own into the colours; they come out as stored.
    const bool teilen = rgba.alpha == EXTRASAMPLE_UNASSALPHA;
    const size_t pixel = size_t{s.breite} * s.hoehe;
    for (size_t i = 0; i < pixel; ++i) {
        const uint32_t p = raster[i];
        uint32_t r = TIFFGetR(p), g = TIFFGetG(p), b = TIFFGetB(p);
        const uint32_t a = TIFFGetA(p);
        if (teilen && a != 0 && a != 255) {
            r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
            g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
            b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
        }
        auto* z = reinterpret_cast<uint8_t*>(raster + i);
        z[0] = static_cast<uint8_t>(b);
        z[1] = static_cast<uint8_t>(g);
        z[2] = static_cast<uint8_t>(r);
        z[3] = 255;
    }
    return PictureFromBitmap(std::move(bitmap));
}

// The open file as libtiff's source; false where it does not start as a TIFF does.
bool alsQuelle(int fd, Tiffquelle& q)
{
    q.fd = fd;
    struct stat info {};
    q.laenge = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<uint64_t>(info.st_size) : 0;
    uint8_t anfang[4];
    if (!platform::LiesBei(fd, 0, anfang, sizeof anfang) || !IstTiff(anfang))
        return false;
    nurDieSeite(q);
    return true;
}

// Opens the file and describes its first page; nullptr (and the reason) for none to decode.
Tiff oeffneSeite(int fd, Tiffquelle& q, Seite& s, leser::Bildlesefehler& fehler)
{
    if (!alsQuelle(fd, q)) {
        fehler = leser::Bildlesefehler::Fremd;
        return nullptr;
    }
    Tiff t = oeffne(q, kKopfgrenze);
    if (!t) {
        fehler = leser::Bildlesefehler::Beschaedigt;
        return nullptr;
    }
    if (!beschreibe(t.get(), q, s, fehler))
        return nullptr;
    return t;
}

}  // namespace

bool IstTiff(std::span<const uint8_t> anfang)
{
    if (anfang.size() < 4)
        return false;
    const bool intel = anfang[0] == 'I' && anfang[1] == 'I' && (anfang[2] == 42 || anfang[2] == 43) && anfang[3] == 0;
    const bool motorola = anfang[0] == 'M' && anfang[1] == 'M' && anfang[2] == 0 && (anfang[3] == 42 || anfang[3] == 43);
    return intel || motorola;
}

std::optional<Tiffkopf> LiesTiffKopf(int fd, leser::Bildlesefehler* fehler, platform::Bildgroesse* erklaert)
{
    Tiffquelle q;
    Seite s;
    leser::Bildlesefehler grund = leser::Bildlesefehler::Keiner;
    const Tiff t = oeffneSeite(fd, q, s, grund);
    if (fehler)
        *fehler = grund;
    if (erklaert)
        *erklaert = {platform::Saettige32(s.breite), platform::Saettige32(s.hoehe)};
    if (!t)
        return std::nullopt;
    return Tiffkopf{{static_cast<int32_t>(s.breite), static_cast<int32_t>(s.hoehe)}, s.alpha};
}

platform::PicturePtr LadeTiff(int fd, leser::Bildlesefehler& fehler, const std::function<void(const std::string&)>& spur)
{
    fehler = leser::Bildlesefehler::Keiner;
    Tiffquelle q;
    Seite s;
    if (!oeffneSeite(fd, q, s, fehler))
        return nullptr;
    // Opened again to decode, under the limit this page's size sets; its messages go to the trace.
    q.spur = &spur;
    const Tiff t = oeffne(q, dekodiergrenze(s.breite, s.hoehe));
    if (!t) {
        fehler = leser::Bildlesefehler::Beschaedigt;
        return nullptr;
    }
    q.dekodiert = true;
    platform::PicturePtr bild = s.weg == Weg::Eigen ? inSection(t.get(), q, s, fehler) : alsRgba(t.get(), q, s, fehler);
    if (!bild && fehler == leser::Bildlesefehler::Keiner)
        fehler = leser::Bildlesefehler::Beschaedigt;
    return bild;
}

}  // namespace imaging
