#include "imaging/Chunkdaten.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace imaging {

namespace {

uint32_t gross32Bei(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The fields of an IFF's BMHD the decoder reads its rows by.
struct Iffkopf {
    uint64_t breite = 0, hoehe = 0, ebenen = 0;
    bool gepackt = false;
};

// The bytes the rows of the picture take at least in its BODY: a PBM's rows of 8 or 24 bits a
// pixel, padded to even; an ILBM's bit planes of whole 16 pixels each.
uint64_t mindestdaten(const Iffkopf& k, bool pbm)
{
    const uint64_t zeile = pbm ? (k.breite * (k.ebenen > 8 ? 3 : 1) + 1) / 2 * 2 : (k.breite + 15) / 16 * 2 * k.ebenen;
    return k.hoehe * (k.gepackt ? 2 * ((zeile + 127) / 128) : zeile);
}

uint32_t klein32Bei(const uint8_t* p)
{
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

int32_t kleinInt32Bei(const uint8_t* p)
{
    return static_cast<int32_t>(klein32Bei(p));
}

// What an OpenEXR header tells of where and how its picture is stored.
struct Exrkopf {
    int64_t minX = 0, minY = 0, breite = 0, hoehe = 0;
    int compression = -1;
    uint64_t bytesJePixel = 0;  // of the channels sampled at every pixel
    uint32_t kachelBreite = 0, kachelHoehe = 0;  // 0: scan lines
    uint64_t tabelle = 0;                        // where the table of its chunks' offsets begins
};

constexpr uint64_t kGroessteKanalliste = uint64_t{1} << 20;

// Reads the header's attributes (each a name, a type, a length and a value; an empty name ends
// them) after the magic number and version at 0.
std::optional<Exrkopf> exrKopf(const Kopfleser& lies, uint64_t groesse)
{
    Exrkopf k;
    bool fenster = false;
    uint64_t stelle = 8;
    const auto text = [&](std::string& ziel) {
        ziel.clear();
        for (uint8_t c = 1; ziel.size() <= 256;) {
            if (!lies(stelle++, &c, 1))
                return false;
            if (c == 0)
                return true;
            ziel += static_cast<char>(c);
        }
        return false;
    };
    std::string name, typ;
    for (;;) {
        if (!text(name))
            return std::nullopt;
        if (name.empty())
            break;
        uint8_t l[4];
        if (!text(typ) || !lies(stelle, l, 4))
            return std::nullopt;
        stelle += 4;
        const uint64_t laenge = klein32Bei(l);
        if (laenge > groesse || stelle + laenge > groesse)
            return std::nullopt;
        if (name == "dataWindow" || name == "compression" || name == "tiles" || name == "channels") {
            // A list of channels takes a few dozen bytes each.
            if (laenge > kGroessteKanalliste)
                return std::nullopt;
            std::vector<uint8_t> wert(laenge);
            if (!wert.empty() && !lies(stelle, wert.data(), wert.size()))
                return std::nullopt;
            if (name == "dataWindow" && laenge == 16) {
                k.minX = kleinInt32Bei(wert.data());
                k.minY = kleinInt32Bei(wert.data() + 4);
                k.breite = int64_t{kleinInt32Bei(wert.data() + 8)} - k.minX + 1;
                k.hoehe = int64_t{kleinInt32Bei(wert.data() + 12)} - k.minY + 1;
                fenster = true;
            } else if (name == "compression" && laenge == 1) {
                k.compression = wert[0];
            } else if (name == "tiles" && laenge == 9) {
                k.kachelBreite = klein32Bei(wert.data());
                k.kachelHoehe = klein32Bei(wert.data() + 4);
            } else if (name == "channels") {
                // Each a name, its type (0 unsigned int, 1 half, 2 float), 4 bytes, and its sampling.
                for (size_t i = 0; i < wert.size() && wert[i] != 0;) {
                    const size_t ende = std::find(wert.begin() + static_cast<ptrdiff_t>(i), wert.end(), 0) - wert.begin();
                    if (wert.size() - ende < 17)
                        return std::nullopt;
                    const int32_t art = kleinInt32Bei(wert.data() + ende + 1);
                    if (kleinInt32Bei(wert.data() + ende + 9) == 1 && kleinInt32Bei(wert.data() + ende + 13) == 1)
                        k.bytesJePixel += art == 1 ? 2 : 4;
                    i = ende + 17;
                }
            }
        }
        stelle += laenge;
    }
    if (!fenster || k.breite < 1 || k.hoehe < 1 || k.compression < 0 || (k.kachelBreite == 0) != (k.kachelHoehe == 0))
        return std::nullopt;
    k.tabelle = stelle;
    return k;
}

// The most bytes of pixels one byte of a chunk gives at the compression, where it is one the
// decoder knows: as stored; OpenEXR's run lengths, 128 bytes from 2; zlib's 1032 (PXR24 stores a
// float in 3 bytes before it); PIZ's wavelets and run-length Huffman codes less than zlib's; B44's
// blocks of 16 halves in 3 bytes at the least; the DWA codecs' run lengths under zlib.
std::optional<uint64_t> exrVerhaeltnis(int compression)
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
uint64_t exrZeilenJeChunk(int compression)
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

}  // namespace

bool ExrDatenDa(const Kopfleser& lies, uint64_t groesse)
{
    uint8_t anfang[8];
    if (!lies(0, anfang, sizeof anfang) || klein32Bei(anfang) != 20000630)
        return false;
    // Several parts or deep data: not walked here.
    if ((klein32Bei(anfang + 4) & 0x1800) != 0)
        return true;
    const auto k = exrKopf(lies, groesse);
    const auto verhaeltnis = k ? exrVerhaeltnis(k->compression) : std::nullopt;
    if (!verhaeltnis)
        return false;
    const bool kacheln = k->kachelBreite > 0;
    const uint64_t zeilen = exrZeilenJeChunk(k->compression);
    // Scan lines: the chunks of `zeilen` lines from the top. Tiles: those of the full resolution
    // first, row by row.
    const uint64_t spalten = kacheln ? (uint64_t(k->breite) + k->kachelBreite - 1) / k->kachelBreite : 1;
    const uint64_t reihen = kacheln ? (uint64_t(k->hoehe) + k->kachelHoehe - 1) / k->kachelHoehe
                                    : (uint64_t(k->hoehe) + zeilen - 1) / zeilen;
    const uint64_t chunks = spalten * reihen;
    if (chunks > groesse / 8 || k->tabelle + chunks * 8 > groesse)
        return false;
    const size_t kopfBytes = kacheln ? 20 : 8;
    for (uint64_t i = 0; i < chunks; ++i) {
        uint8_t versatz[8], kopf[20];
        if (!lies(k->tabelle + i * 8, versatz, 8))
            return false;
        const uint64_t stelle = uint64_t{klein32Bei(versatz)} | uint64_t{klein32Bei(versatz + 4)} << 32;
        if (stelle < k->tabelle || stelle > groesse || groesse - stelle < kopfBytes || !lies(stelle, kopf, kopfBytes))
            return false;
        const uint64_t daten = klein32Bei(kopf + kopfBytes - 4);
        if (daten > groesse - stelle - kopfBytes)
            return false;
        uint64_t pixel = 0;
        if (kacheln) {
            const uint64_t x = i % spalten, y = i / spalten;
            if (kleinInt32Bei(kopf) != int32_t(x) || kleinInt32Bei(kopf + 4) != int32_t(y) || kleinInt32Bei(kopf + 8) != 0 ||
                kleinInt32Bei(kopf + 12) != 0)
                return false;
            pixel = std::min<uint64_t>(k->kachelBreite, uint64_t(k->breite) - x * k->kachelBreite) *
                    std::min<uint64_t>(k->kachelHoehe, uint64_t(k->hoehe) - y * k->kachelHoehe);
        } else {
            if (kleinInt32Bei(kopf) != k->minY + int64_t(i * zeilen))
                return false;
            pixel = uint64_t(k->breite) * std::min<uint64_t>(zeilen, uint64_t(k->hoehe) - i * zeilen);
        }
        if (pixel * k->bytesJePixel > daten * *verhaeltnis)
            return false;
    }
    return true;
}

bool IffDatenDa(const Kopfleser& lies, uint64_t groesse)
{
    uint8_t form[12];
    if (!lies(0, form, sizeof form) || std::memcmp(form, "FORM", 4) != 0)
        return false;
    const bool pbm = std::memcmp(form + 8, "PBM ", 4) == 0;
    if (!pbm && std::memcmp(form + 8, "ILBM", 4) != 0)
        return false;
    // The decoder's count of the FORM's bytes, in 32 bits as it keeps it: where it comes to 0
    // before the picture data, there is no picture. Its offsets are of 32 bits too.
    uint32_t rest = gross32Bei(form + 4) - 4;
    std::optional<Iffkopf> kopf;
    for (uint64_t stelle = sizeof form; rest != 0;) {
        uint8_t chunk[8];
        if (!lies(stelle, chunk, sizeof chunk))
            return false;
        uint64_t laenge = gross32Bei(chunk + 4);
        const uint64_t daten = stelle + sizeof chunk;
        if (laenge > groesse - daten || daten + laenge + 1 > UINT32_MAX)
            return false;
        if (std::memcmp(chunk, "BMHD", 4) == 0) {
            // Width, height, position, then planes, masking, compression.
            uint8_t b[20];
            if (!lies(daten, b, sizeof b))
                return false;
            const uint64_t ebenen = b[8] + (b[9] & 1);
            // Rows as they stand or in ByteRun1: no other compression exists.
            if ((ebenen > 8 && ebenen != 24) || b[10] > 1)
                return false;
            kopf = Iffkopf{uint64_t{b[0]} << 8 | b[1], uint64_t{b[2]} << 8 | b[3], ebenen, pbm ? b[10] == 1 : b[10] != 0};
        } else if (std::memcmp(chunk, "CMAP", 4) == 0 && !kopf) {
            return false;
        } else if (std::memcmp(chunk, "BODY", 4) == 0) {
            return kopf && mindestdaten(*kopf, pbm) <= laenge;
        }
        laenge += laenge & 1;
        stelle = daten + laenge;
        rest -= static_cast<uint32_t>(laenge + sizeof chunk);
    }
    return false;
}

bool MngDatenDa(const Kopfleser& lies, uint64_t groesse)
{
    // After the signature: the chunks, each of its length, type, data and check sum.
    for (uint64_t stelle = 8;;) {
        uint8_t chunk[8];
        if (!lies(stelle, chunk, sizeof chunk))
            return false;
        const uint64_t laenge = gross32Bei(chunk);
        if (laenge > groesse || stelle + 12 + laenge > groesse)
            return false;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0)
            return true;
        if (std::memcmp(chunk + 4, "MEND", 4) == 0)
            return false;
        stelle += 12 + laenge;
    }
}

}  // namespace imaging
