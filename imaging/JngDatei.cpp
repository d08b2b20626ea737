#include "imaging/JngDatei.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "imaging/Chunkfolge.h"
#include "imaging/JpegDatei.h"
#include "imaging/PngDatei.h"
#include "imaging/ToPicture.h"
#include "imaging/cDIBSection.h"
#include "platform/Bitmap.h"

namespace imaging {

namespace {

constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kJng[8] = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kMng[8] = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr Chunkart kIend = {'I', 'E', 'N', 'D'};

uint32_t wort32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void haenge32(std::vector<uint8_t>& d, uint32_t v)
{
    d.insert(d.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

// A chunk of the type with the data, its check sum computed.
void haengeChunk(std::vector<uint8_t>& d, const char* typ, const std::vector<uint8_t>& daten)
{
    haenge32(d, static_cast<uint32_t>(daten.size()));
    const size_t anfang = d.size();
    d.insert(d.end(), typ, typ + 4);
    d.insert(d.end(), daten.begin(), daten.end());
    haenge32(d, static_cast<uint32_t>(crc32(0, d.data() + anfang, static_cast<uInt>(d.size() - anfang))));
}

bool beginntMit(const Bytefolge& datei, const uint8_t (&signatur)[8])
{
    uint8_t anfang[8];
    return datei.lies(0, anfang, sizeof anfang) && std::memcmp(anfang, signatur, sizeof anfang) == 0;
}

// A chunk's length and type at `stelle`; nothing where the file holds no chunk there.
struct Jngchunk {
    uint64_t stelle = 0, laenge = 0;
    uint8_t typ[4] = {};
    [[nodiscard]] bool ist(const char* art) const { return std::memcmp(typ, art, 4) == 0; }
    [[nodiscard]] uint64_t naechster() const { return stelle + 12 + laenge; }
};

std::optional<Jngchunk> jngChunkBei(const Bytefolge& datei, uint64_t stelle)
{
    uint8_t kopf[8];
    if (stelle > datei.groesse || datei.groesse - stelle < 12 || !datei.lies(stelle, kopf, sizeof kopf))
        return std::nullopt;
    Jngchunk c{stelle, wort32(kopf)};
    std::memcpy(c.typ, kopf + 4, 4);
    if (c.laenge > datei.groesse - stelle - 12)
        return std::nullopt;
    return c;
}

// The JPEG in the chunks of the type from `ab` on up to IEND (and JSEP, behind which a JNG of 20
// bits holds its 12-bit picture), decoded whole, at most `hoechstens` pixels; its section is empty
// where it was not read.
bool ladeJpeg(cDIBSection& dib, const Bytefolge& datei, uint64_t ab, const char* art, int64_t hoechstens)
{
    Chunkfolge jpeg(datei, ab, Chunkart{art[0], art[1], art[2], art[3]}, {kIend, {'J', 'S', 'E', 'P'}}, false);
    if (jpeg.Leer())
        return false;
    const Jpegmindest ganz = [hoechstens](int32_t breite, int32_t hoehe) -> std::optional<platform::Bildgroesse> {
        if (int64_t{breite} * hoehe > hoechstens)
            return std::nullopt;
        return platform::Bildgroesse{};
    };
    return LoadJPGFuer(dib, jpeg.Folge(), ganz) == Jpegfund::Gelesen;
}

// The rows of each pass of a picture of breite × hoehe, of `bytes` bytes each after its filter
// byte: one pass, or interlaced the seven of Adam7 (those of no pixel left out).
struct Durchgang {
    uint64_t zeilen = 0, bytes = 0;
};

std::vector<Durchgang> durchgaenge(uint32_t breite, uint32_t hoehe, uint8_t tiefe, bool verschraenkt)
{
    static constexpr uint32_t kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    static constexpr uint32_t kGanz[1][4] = {{0, 0, 1, 1}};
    std::vector<Durchgang> d;
    for (const auto& p : verschraenkt ? std::span<const uint32_t[4]>(kAdam7) : std::span<const uint32_t[4]>(kGanz)) {
        const uint64_t b = breite > p[0] ? (uint64_t{breite} - p[0] + p[2] - 1) / p[2] : 0;
        const uint64_t h = hoehe > p[1] ? (uint64_t{hoehe} - p[1] + p[3] - 1) / p[3] : 0;
        if (b > 0 && h > 0)
            d.push_back({h, (b * tiefe + 7) / 8});
    }
    return d;
}

// Whether the IDAT chunks of a JNG whose JHDR starts at `jhdr` hold the rows of its opacity of
// breite × hoehe at `tiefe` bits a pixel, each row with a filter PNG knows, walked as they inflate
// (nothing of them kept): a lie of their length shows before the JPEG is decoded.
bool deckungDa(const Bytefolge& datei, uint64_t jhdr, uint32_t breite, uint32_t hoehe, uint8_t tiefe, bool verschraenkt)
{
    if (tiefe != 1 && tiefe != 2 && tiefe != 4 && tiefe != 8 && tiefe != 16)
        return false;
    Chunkfolge idat(datei, jhdr, Chunkart{'I', 'D', 'A', 'T'}, {kIend}, false);
    const Bytefolge folge = idat.Folge();
    z_stream strom{};
    if (inflateInit(&strom) != Z_OK)
        return false;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ende(&strom, inflateEnd);
    const std::vector<Durchgang> plan = durchgaenge(breite, hoehe, tiefe, verschraenkt);
    size_t durchgang = 0;
    uint64_t zeile = 0, inZeile = 0;  // the row of the pass, and its bytes taken (its filter byte first)
    std::vector<uint8_t> ein(uint64_t{1} << 16), aus(uint64_t{1} << 16);
    for (uint64_t gelesen = 0; durchgang < plan.size();) {
        if (strom.avail_in == 0) {
            const auto n = static_cast<size_t>(std::min<uint64_t>(ein.size(), folge.groesse - gelesen));
            if (n == 0 || !folge.lies(gelesen, ein.data(), n))
                return false;
            gelesen += n;
            strom.next_in = ein.data();
            strom.avail_in = static_cast<uInt>(n);
        }
        strom.next_out = aus.data();
        strom.avail_out = static_cast<uInt>(aus.size());
        const int stand = inflate(&strom, Z_NO_FLUSH);
        if (stand != Z_OK && stand != Z_STREAM_END && stand != Z_BUF_ERROR)
            return false;
        for (const uint8_t* b = aus.data(); b < strom.next_out && durchgang < plan.size();) {
            if (inZeile == 0 && *b > 4)
                return false;
            const uint64_t n = std::min<uint64_t>(plan[durchgang].bytes + 1 - inZeile, uint64_t(strom.next_out - b));
            b += n;
            inZeile += n;
            if (inZeile == plan[durchgang].bytes + 1) {
                inZeile = 0;
                if (++zeile == plan[durchgang].zeilen)
                    zeile = 0, ++durchgang;
            }
        }
        if (stand == Z_STREAM_END)
            break;
    }
    return durchgang == plan.size();
}

// The opacity of a JNG of breite × hoehe whose JHDR starts at `jhdr` with these fields, as the PNG
// reading gives a grey picture (IDAT) or the JPEG reading (JDAA); nullptr where none is read.
platform::PicturePtr ladeDeckung(const Bytefolge& datei, uint64_t jhdr, uint32_t breite, uint32_t hoehe,
                                 const uint8_t* felder, int64_t hoechstens)
{
    const uint8_t tiefe = felder[12], packung = felder[13], filter = felder[14], verschraenkt = felder[15];
    if (packung == 8) {
        cDIBSection dib;
        return ladeJpeg(dib, datei, jhdr, "JDAA", hoechstens) ? dib.GibAlsPicture() : nullptr;
    }
    if (packung != 0)
        return nullptr;
    // The grey PNG the IDAT chunks are the data of: its signature and header, then them, then its end.
    std::vector<uint8_t> vorn(std::begin(kPng), std::end(kPng));
    std::vector<uint8_t> ihdr;
    haenge32(ihdr, breite);
    haenge32(ihdr, hoehe);
    ihdr.insert(ihdr.end(), {tiefe, 0, 0, filter, verschraenkt});
    haengeChunk(vorn, "IHDR", ihdr);
    std::vector<uint8_t> hinten;
    haengeChunk(hinten, "IEND", {});
    Chunkfolge png(datei, jhdr, Chunkart{'I', 'D', 'A', 'T'}, {kIend}, true, std::move(vorn), std::move(hinten));
    if (png.Leer())
        return nullptr;
    const Bytefolge folge = png.Folge();
    leser::Bildlesefehler fehler = leser::Bildlesefehler::Keiner;
    return LadePngAus(folge.lies, folge.groesse, fehler);
}

// The JNG whose JHDR chunk starts at `jhdr`.
platform::PicturePtr jngAb(const Bytefolge& datei, uint64_t jhdr, int64_t hoechstens)
{
    const std::optional<Jngchunk> kopf = jngChunkBei(datei, jhdr);
    uint8_t felder[16];
    if (!kopf || !kopf->ist("JHDR") || kopf->laenge != sizeof felder || !datei.lies(jhdr + 8, felder, sizeof felder))
        return nullptr;
    const uint32_t breite = wort32(felder), hoehe = wort32(felder + 4);
    const uint8_t farbart = felder[8];
    if (farbart != 8 && farbart != 10 && farbart != 12 && farbart != 14)
        return nullptr;
    // An opacity of PNG's rows holds them all before the JPEG is decoded.
    const bool mitDeckung = farbart == 12 || farbart == 14;
    if (mitDeckung && felder[13] == 0 && !deckungDa(datei, jhdr, breite, hoehe, felder[12], felder[15] == 1))
        return nullptr;
    cDIBSection dib;
    if (!ladeJpeg(dib, datei, jhdr, "JDAT", hoechstens))
        return nullptr;
    if (!mitDeckung)
        return dib.GibAlsPicture();
    // With an opacity: the colours go into a picture of 32 bits first, so that no more than two
    // pictures are held at once.
    const int32_t w = dib.Width(), h = dib.Height();
    if (static_cast<uint32_t>(w) != breite || static_cast<uint32_t>(h) != hoehe)
        return nullptr;
    platform::HBitmap bild = platform::Bitmap::ErzeugeZumUeberschreiben(w, h, 32, true);
    if (!bild)
        return nullptr;
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* q = dib.DIBSectionBitsPtr() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(dib.BytesPerScanLine());
        uint8_t* z = bild->Daten() + static_cast<size_t>(y) * bild->Stride();
        for (int32_t x = 0; x < w; ++x, q += 3, z += 4)
            z[0] = q[0], z[1] = q[1], z[2] = q[2];
    }
    dib.ClearUp();
    const platform::PicturePtr deckung = ladeDeckung(datei, jhdr, breite, hoehe, felder, hoechstens);
    if (!deckung || deckung->Breite() != w || deckung->Hoehe() != h)
        return nullptr;
    const platform::DibAnsicht grau = deckung->bitmap->Ansicht();
    bool durchsichtig = false;
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* q = grau.Zeile(y);
        uint8_t* z = bild->Daten() + static_cast<size_t>(y) * bild->Stride();
        const int schritt = grau.bits / 8;
        for (int32_t x = 0; x < w; ++x, q += schritt, z += 4) {
            z[3] = q[0];
            durchsichtig = durchsichtig || q[0] != 255;
        }
    }
    platform::PicturePtr picture = PictureFromBitmap(std::move(bild));
    if (picture)
        picture->alpha = durchsichtig;
    return picture;
}

}  // namespace

platform::PicturePtr LadeJng(const Bytefolge& datei, int64_t hoechstens)
{
    return beginntMit(datei, kJng) ? jngAb(datei, sizeof kJng, hoechstens) : nullptr;
}

platform::PicturePtr LadeMng(const Bytefolge& datei, int64_t hoechstens)
{
    if (!beginntMit(datei, kMng))
        return nullptr;
    for (std::optional<Jngchunk> c = jngChunkBei(datei, sizeof kMng); c && !c->ist("MEND"); c = jngChunkBei(datei, c->naechster())) {
        if (c->ist("JHDR"))
            return jngAb(datei, c->stelle, hoechstens);
        if (!c->ist("IHDR"))
            continue;
        uint8_t groesse[8];
        if (c->laenge < sizeof groesse || !datei.lies(c->stelle + 8, groesse, sizeof groesse) ||
            int64_t{wort32(groesse)} * wort32(groesse + 4) > hoechstens)
            return nullptr;
        // The PNG: its signature, its chunks from IHDR on, its end.
        std::vector<uint8_t> hinten;
        haengeChunk(hinten, "IEND", {});
        Chunkfolge png(datei, c->stelle, std::nullopt, {kIend}, true, std::vector<uint8_t>(std::begin(kPng), std::end(kPng)),
                       std::move(hinten));
        const Bytefolge folge = png.Folge();
        leser::Bildlesefehler fehler = leser::Bildlesefehler::Keiner;
        return LadePngAus(folge.lies, folge.groesse, fehler);
    }
    return nullptr;
}

}  // namespace imaging
