#include "imaging/ExrDatei.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace imaging {

namespace {

uint32_t klein32Bei(const uint8_t* p)
{
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

int32_t kleinInt32Bei(const uint8_t* p)
{
    return static_cast<int32_t>(klein32Bei(p));
}

constexpr uint32_t kMagisch = 20000630;
// The version's flags: tiles (of a file of one part), names up to 255 bytes, deep data, parts.
constexpr uint32_t kKacheln = 0x200, kLangeNamen = 0x400, kTief = 0x800, kTeile = 0x1000;

struct Kanal {
    std::string name;
    int32_t art = 0;  // 0 unsigned int, 1 half, 2 float
    int32_t xs = 1, ys = 1;

    [[nodiscard]] uint64_t bytes() const { return art == 1 ? 2 : 4; }
};

// What the header of the first part says of its picture and where its table of chunks begins.
struct Teil {
    bool mehrteilig = false;
    bool fenster = false;
    int64_t minX = 0, minY = 0, breite = 0, hoehe = 0;
    int compression = -1;
    std::vector<Kanal> kanaele;
    bool kacheln = false;
    uint64_t kachelBreite = 0, kachelHoehe = 0;
    std::string typ;          // "type": of each part of several
    int64_t chunkAnzahl = -1;  // "chunkCount": of each part of several
    uint64_t kachelStelle = 0;  // where the value of "tiles" lies
    uint64_t tabelle = 0;
    Exrkopfkosten kosten;  // of every part's header
};

// What OpenEXR keeps of an attribute beside its value, and of a channel: its map's node, keyed by a
// name of 256 bytes, and the attribute's object.
constexpr uint64_t kExrJeEintrag = 768;

// A list of channels takes a few dozen bytes each.
constexpr uint64_t kGroessteKanalliste = uint64_t{1} << 20;

// The length of a value of the types OpenEXR reads whole whatever the length its attribute gives;
// 0 for the others.
uint64_t festeLaenge(const std::string& typ)
{
    static const struct {
        const char* typ;
        uint64_t laenge;
    } fest[] = {{"box2i", 16},  {"box2f", 16},   {"compression", 1}, {"lineOrder", 1}, {"envmap", 1},
                {"deepImageState", 1}, {"float", 4}, {"int", 4},    {"double", 8},      {"v2i", 8},
                {"v2f", 8},     {"v2d", 16},     {"v3i", 12},        {"v3f", 12},       {"v3d", 24},
                {"m33f", 36},   {"m33d", 72},    {"m44f", 64},       {"m44d", 128},     {"rational", 8},
                {"timecode", 8}, {"keycode", 28}, {"tiledesc", 9},   {"chromaticities", 32}};
    for (const auto& f : fest)
        if (typ == f.typ)
            return f.laenge;
    return 0;
}

// A name (of an attribute, its type or a channel) at `stelle` as OpenEXR reads it: up to 255 bytes
// and a 0, whether or not the version has the flag for names longer than 31. `stelle` ends after it.
bool liesName(const Kopfleser& lies, uint64_t& stelle, std::string& ziel)
{
    ziel.clear();
    for (uint8_t c = 1; ziel.size() <= 255;) {
        if (!lies(stelle++, &c, 1))
            return false;
        if (c == 0)
            return true;
        ziel += static_cast<char>(c);
    }
    return false;
}

// A list of channels from `stelle`, read as OpenEXR reads it: up to its empty name, whatever the
// length its attribute gives; it must end at `ende`, where that length does. Each channel is a
// name, its type, whether it is perceptually linear and 3 bytes of nothing, and its sampling in x
// and y; they go to `kanaele` where it is given, and each counts in `kosten`.
bool liesKanalliste(const Kopfleser& lies, uint64_t stelle, uint64_t ende, std::vector<Kanal>* kanaele, Exrkopfkosten& kosten)
{
    for (std::string name;;) {
        if (stelle >= ende || !liesName(lies, stelle, name))
            return false;
        if (name.empty())
            return stelle == ende;
        ++kosten.eintraege;
        uint8_t k[16];
        if (stelle > ende || ende - stelle < sizeof k || !lies(stelle, k, sizeof k))
            return false;
        stelle += sizeof k;
        if (kanaele)
            kanaele->push_back(Kanal{std::move(name), kleinInt32Bei(k), kleinInt32Bei(k + 8), kleinInt32Bei(k + 12)});
    }
}

// What OpenEXR's reading keeps of a value of the type that is `laenge` bytes long in the file, and
// the bytes it reads of it one at a time (a string's characters, a vector's elements). A preview's
// pixels it is not given to read (`ExrLeser.h`).
void zaehleWert(const std::string& typ, uint64_t laenge, Exrkopfkosten& kosten)
{
    if (typ == "preview")
        return;
    const bool einzeln = typ == "string" || typ == "stringvector" || typ == "floatvector" || typ == "idmanifest";
    // A vector of strings keeps an object of 32 bytes for each, from 4 bytes of its length.
    kosten.speicher += typ == "stringvector" ? 9 * laenge : laenge;
    if (einzeln)
        kosten.einzelBytes += laenge;
}

// Reads the header at `stelle`: its attributes (each a name, a type, a length and a value; an
// empty name ends them), each value where OpenEXR reads it: a value of a fixed size, a list of
// channels and a vector of floats (OpenEXR reads whole floats) must end where their length says,
// and a preview's pixels (OpenEXR reads 4 bytes for each of its width × height) too. Each counts
// in `kosten`. Where `teil` is given, the attributes of the picture go there; `stelle` ends after
// the header.
bool liesAttribute(const Kopfleser& lies, uint64_t groesse, uint64_t& stelle, Teil* teil, Exrkopfkosten& kosten)
{
    std::string name, typ;
    for (;;) {
        if (!liesName(lies, stelle, name))
            return false;
        if (name.empty())
            return true;
        ++kosten.eintraege;
        uint8_t l[4];
        if (!liesName(lies, stelle, typ) || !lies(stelle, l, 4))
            return false;
        stelle += 4;
        const uint64_t laenge = klein32Bei(l);
        const uint64_t fest = festeLaenge(typ);
        if (laenge > groesse || stelle + laenge > groesse || (fest != 0 && laenge != fest) ||
            (typ == "floatvector" && laenge % 4 != 0))
            return false;
        if (typ == "chlist" &&
            (laenge > kGroessteKanalliste ||
             !liesKanalliste(lies, stelle, stelle + laenge, teil && name == "channels" ? &teil->kanaele : nullptr, kosten)))
            return false;
        uint8_t vorschau[8];
        if (typ == "preview" && (laenge < sizeof vorschau || !lies(stelle, vorschau, sizeof vorschau) ||
                                 laenge - sizeof vorschau != 4 * uint64_t{klein32Bei(vorschau)} * klein32Bei(vorschau + 4)))
            return false;
        zaehleWert(typ, laenge, kosten);
        // Past OpenEXR's reading of the headers in the helper's moment for them the file is refused:
        // no more is walked.
        if (!kosten.Erlaubt())
            return false;
        const bool gebraucht = name == "dataWindow" || name == "compression" || name == "tiles" || name == "type" ||
                               name == "chunkCount";
        if (teil && gebraucht) {
            if (laenge > kGroessteKanalliste)
                return false;
            std::vector<uint8_t> wert(laenge);
            if (!wert.empty() && !lies(stelle, wert.data(), wert.size()))
                return false;
            if (name == "dataWindow" && laenge == 16) {
                teil->minX = kleinInt32Bei(wert.data());
                teil->minY = kleinInt32Bei(wert.data() + 4);
                teil->breite = int64_t{kleinInt32Bei(wert.data() + 8)} - teil->minX + 1;
                teil->hoehe = int64_t{kleinInt32Bei(wert.data() + 12)} - teil->minY + 1;
                teil->fenster = true;
            } else if (name == "compression" && laenge == 1) {
                teil->compression = wert[0];
            } else if (name == "tiles" && laenge == 9) {
                teil->kacheln = true;
                teil->kachelStelle = stelle;
                teil->kachelBreite = klein32Bei(wert.data());
                teil->kachelHoehe = klein32Bei(wert.data() + 4);
            } else if (name == "type") {
                teil->typ.assign(wert.begin(), std::find(wert.begin(), wert.end(), 0));
            } else if (name == "chunkCount" && laenge == 4) {
                teil->chunkAnzahl = kleinInt32Bei(wert.data());
            }
        }
        stelle += laenge;
    }
}

// The first part's header after the magic number and version, and where its table begins: after
// its header, or after every part's header and the empty one that ends them.
std::optional<Teil> liesTeil(const Kopfleser& lies, uint64_t groesse)
{
    uint8_t anfang[8];
    if (!lies(0, anfang, sizeof anfang) || klein32Bei(anfang) != kMagisch)
        return std::nullopt;
    const uint32_t version = klein32Bei(anfang + 4);
    if ((version & 0xFF) != 2 || (version & ~uint32_t{0xFF | kKacheln | kLangeNamen | kTief | kTeile}) != 0 ||
        (version & kTief) != 0)
        return std::nullopt;
    Teil t;
    t.mehrteilig = (version & kTeile) != 0;
    uint64_t stelle = 8;
    if (!liesAttribute(lies, groesse, stelle, &t, t.kosten))
        return std::nullopt;
    if (t.mehrteilig) {
        // The other parts' headers, up to the empty one.
        for (uint8_t c = 1;;) {
            if (!lies(stelle, &c, 1))
                return std::nullopt;
            if (c == 0)
                break;
            if (!liesAttribute(lies, groesse, stelle, nullptr, t.kosten))
                return std::nullopt;
        }
        ++stelle;
        if (t.typ != "scanlineimage" && t.typ != "tiledimage")
            return std::nullopt;
        if ((t.typ == "tiledimage") != t.kacheln || t.chunkAnzahl < 1)
            return std::nullopt;
    } else if (((version & kKacheln) != 0) != t.kacheln) {
        return std::nullopt;
    }
    t.tabelle = stelle;
    if (!t.fenster || t.breite < 1 || t.hoehe < 1 || t.breite > INT32_MAX || t.hoehe > INT32_MAX)
        return std::nullopt;
    if (t.kacheln && (t.kachelBreite < 1 || t.kachelHoehe < 1 || t.kachelBreite > 65535 || t.kachelHoehe > 65535))
        return std::nullopt;
    // Sampled as OpenEXR takes it: the data window in whole samples, tiles at every pixel.
    for (const Kanal& k : t.kanaele) {
        if (k.art < 0 || k.art > 2 || k.xs < 1 || k.ys < 1 || t.minX % k.xs != 0 || t.minY % k.ys != 0 ||
            t.breite % k.xs != 0 || t.hoehe % k.ys != 0 || (t.kacheln && (k.xs != 1 || k.ys != 1)))
            return std::nullopt;
    }
    return t;
}

// The most bytes of pixels one byte of a chunk gives at the compression, where it is one OpenEXR
// knows: as stored; its run lengths, 128 bytes from 2; zlib's 1032 (PXR24 stores a float in 3
// bytes before it); PIZ's wavelets and run-length Huffman codes less than zlib's; B44's blocks of
// 16 halves in 3 bytes at the least; the DWA codecs' run lengths under zlib.
std::optional<uint64_t> verhaeltnis(int compression)
{
    constexpr uint64_t kZlib = 1032;
    switch (compression) {
    case 0:
        return 1;
    case 1:
        return 64;
    case 2:
    case 3:
    case 4:
        return kZlib;
    case 5:
        return kZlib * 4 / 3;
    case 6:
    case 7:
        return 11;
    case 8:
    case 9:
        return 64 * kZlib;
    default:
        return std::nullopt;
    }
}

// The scan lines one chunk holds at the compression.
int64_t zeilenJeChunk(int compression)
{
    switch (compression) {
    case 3:
    case 5:
        return 16;
    case 4:
    case 6:
    case 7:
    case 8:
        return 32;
    case 9:
        return 256;
    default:
        return 1;
    }
}

int64_t abgerundet(int64_t a, int64_t b)
{
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}

// The bytes the lines y0 to y1 of the picture take decoded, each channel at its sampling.
uint64_t zeilenBytes(const Teil& t, int64_t y0, int64_t y1)
{
    uint64_t bytes = 0;
    for (const Kanal& k : t.kanaele) {
        const auto zeilen = static_cast<uint64_t>(abgerundet(y1, k.ys) - abgerundet(y0 - 1, k.ys));
        bytes += zeilen * static_cast<uint64_t>(t.breite / k.xs) * k.bytes();
    }
    return bytes;
}

const Kanal* kanal(const Teil& t, const char* name, int32_t sampling)
{
    const auto k = std::find_if(t.kanaele.begin(), t.kanaele.end(), [&](const Kanal& c) { return c.name == name; });
    return k != t.kanaele.end() && k->xs == sampling && k->ys == sampling ? &*k : nullptr;
}

std::optional<Exrfarben> farbenVon(const Teil& t)
{
    if (kanal(t, "R", 1) && kanal(t, "G", 1) && kanal(t, "B", 1))
        return Exrfarben::Rgb;
    if (!kanal(t, "Y", 1))
        return std::nullopt;
    return kanal(t, "RY", 2) && kanal(t, "BY", 2) ? Exrfarben::Yc : Exrfarben::Y;
}

}  // namespace

bool Exrkopfkosten::Erlaubt() const
{
    return eintraege <= kExrHoechstensEintraege && einzelBytes <= kExrHoechstensEinzelbytes;
}

uint64_t Exrkopfkosten::Speicher() const
{
    return kExrKopfkopien * (eintraege * kExrJeEintrag + speicher);
}

std::optional<Exrkopf> LiesExrKopf(const Kopfleser& lies, uint64_t groesse)
{
    const std::optional<Teil> t = liesTeil(lies, groesse);
    const std::optional<uint64_t> quote = t ? verhaeltnis(t->compression) : std::nullopt;
    const std::optional<Exrfarben> farben = quote ? farbenVon(*t) : std::nullopt;
    if (!farben)
        return std::nullopt;
    Exrkopf k;
    k.groesse = {static_cast<int32_t>(t->breite), static_cast<int32_t>(t->hoehe)};
    k.farben = *farben;
    k.kacheln = t->kacheln;
    k.kopfkosten = t->kosten;
    if (t->kacheln) {
        // OpenEXR holds a whole tile, also where the picture ends within it: a tile wider or higher
        // than the picture is given to it as wide or high as the picture (`ExrLeser.h`).
        k.kachelStelle = t->kachelStelle;
        k.kachel = {static_cast<int32_t>(std::min<uint64_t>(t->kachelBreite, uint64_t(t->breite))),
                    static_cast<int32_t>(std::min<uint64_t>(t->kachelHoehe, uint64_t(t->hoehe)))};
        k.chunkPixel = uint64_t(k.kachel.breite) * uint64_t(k.kachel.hoehe);
        k.chunkBytes = 0;
        for (const Kanal& c : t->kanaele)
            k.chunkBytes += k.chunkPixel * c.bytes();
    } else {
        const int64_t zeilen = std::min(zeilenJeChunk(t->compression), t->hoehe);
        k.chunkPixel = static_cast<uint64_t>(zeilen * t->breite);
        // A chunk's lines begin anywhere against a channel's sampling: at most a line more of it.
        k.chunkBytes = 0;
        for (const Kanal& c : t->kanaele)
            k.chunkBytes += static_cast<uint64_t>((zeilen + c.ys - 1) / c.ys) * static_cast<uint64_t>(t->breite / c.xs) * c.bytes();
    }
    // A pixel of the picture takes the bytes of each channel shared by the pixels of its sample.
    double bytesJePixel = 0;
    for (const Kanal& c : t->kanaele)
        bytesJePixel += static_cast<double>(c.bytes()) / (double(c.xs) * double(c.ys));
    k.pixelJeByte = static_cast<int64_t>(std::ceil(static_cast<double>(*quote) / bytesJePixel));
    return k;
}

bool ExrDatenDa(const Kopfleser& lies, uint64_t groesse)
{
    const std::optional<Teil> t = liesTeil(lies, groesse);
    const std::optional<uint64_t> quote = t ? verhaeltnis(t->compression) : std::nullopt;
    if (!quote)
        return false;
    const int64_t zeilen = zeilenJeChunk(t->compression);
    // Scan lines: the chunks of `zeilen` lines from the top. Tiles: those of the full resolution
    // first, row by row.
    const uint64_t spalten = t->kacheln ? (uint64_t(t->breite) + t->kachelBreite - 1) / t->kachelBreite : 1;
    const uint64_t reihen = t->kacheln ? (uint64_t(t->hoehe) + t->kachelHoehe - 1) / t->kachelHoehe
                                       : (uint64_t(t->hoehe) + zeilen - 1) / zeilen;
    const uint64_t chunks = spalten * reihen;
    // A part of several names its chunks itself: those of a picture of scan lines, or of a tiled one
    // with all its levels.
    if (t->mehrteilig && (t->kacheln ? uint64_t(t->chunkAnzahl) < chunks : uint64_t(t->chunkAnzahl) != chunks))
        return false;
    const uint64_t eintraege = t->mehrteilig ? uint64_t(t->chunkAnzahl) : chunks;
    if (eintraege > groesse / 8 || t->tabelle + eintraege * 8 > groesse)
        return false;
    // Each chunk: the part's number where there are several, then its lines' first or its tile's
    // place and level, then the length of its data.
    const size_t teilBytes = t->mehrteilig ? 4 : 0;
    const size_t kopfBytes = teilBytes + (t->kacheln ? 20 : 8);
    const uint64_t tabellenEnde = t->tabelle + eintraege * 8;
    for (uint64_t i = 0; i < chunks; ++i) {
        uint8_t versatz[8], kopf[24];
        if (!lies(t->tabelle + i * 8, versatz, 8))
            return false;
        const uint64_t stelle = uint64_t{klein32Bei(versatz)} | uint64_t{klein32Bei(versatz + 4)} << 32;
        if (stelle < tabellenEnde || stelle > groesse || groesse - stelle < kopfBytes || !lies(stelle, kopf, kopfBytes))
            return false;
        if (t->mehrteilig && klein32Bei(kopf) != 0)
            return false;
        const uint8_t* ort = kopf + teilBytes;
        const uint64_t daten = klein32Bei(kopf + kopfBytes - 4);
        if (daten > groesse - stelle - kopfBytes)
            return false;
        uint64_t bytes = 0;
        if (t->kacheln) {
            const uint64_t x = i % spalten, y = i / spalten;
            if (kleinInt32Bei(ort) != int32_t(x) || kleinInt32Bei(ort + 4) != int32_t(y) || kleinInt32Bei(ort + 8) != 0 ||
                kleinInt32Bei(ort + 12) != 0)
                return false;
            const uint64_t pixel = std::min<uint64_t>(t->kachelBreite, uint64_t(t->breite) - x * t->kachelBreite) *
                                   std::min<uint64_t>(t->kachelHoehe, uint64_t(t->hoehe) - y * t->kachelHoehe);
            for (const Kanal& k : t->kanaele)
                bytes += pixel * k.bytes();
        } else {
            const int64_t y0 = t->minY + static_cast<int64_t>(i) * zeilen;
            if (kleinInt32Bei(ort) != y0)
                return false;
            bytes = zeilenBytes(*t, y0, std::min(y0 + zeilen, t->minY + t->hoehe) - 1);
        }
        if (bytes > daten * *quote)
            return false;
    }
    return true;
}

}  // namespace imaging
