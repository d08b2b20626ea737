#include "Fangdateien.h"

#include <gif_lib.h>
#include <zlib.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace fangdateien {

namespace {

void haenge(std::vector<uint8_t>& d, std::initializer_list<uint8_t> bytes) { d.insert(d.end(), bytes); }

void gross16(std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v >> 8), uint8_t(v)}); }
void gross32(std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}); }
void klein16(std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v), uint8_t(v >> 8)}); }
void klein32(std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); }

// A zlib stream of `zeilen` copies of `zeile`, made as it is packed: the picture is never held.
std::vector<uint8_t> gepackteZeilen(const std::vector<uint8_t>& zeile, uint32_t zeilen)
{
    z_stream z{};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflateInit");
    std::vector<uint8_t> aus;
    std::vector<uint8_t> stueck(1 << 16);
    const auto pumpe = [&](int flush) {
        do {
            z.next_out = stueck.data();
            z.avail_out = static_cast<uInt>(stueck.size());
            deflate(&z, flush);
            aus.insert(aus.end(), stueck.data(), stueck.data() + (stueck.size() - z.avail_out));
        } while (z.avail_out == 0);
    };
    for (uint32_t y = 0; y < zeilen; ++y) {
        z.next_in = const_cast<Bytef*>(zeile.data());
        z.avail_in = static_cast<uInt>(zeile.size());
        pumpe(Z_NO_FLUSH);
    }
    pumpe(Z_FINISH);
    deflateEnd(&z);
    return aus;
}

void pngChunk(std::vector<uint8_t>& png, const char* typ, const std::vector<uint8_t>& daten)
{
    gross32(png, static_cast<uint32_t>(daten.size()));
    const size_t start = png.size();
    png.insert(png.end(), typ, typ + 4);
    png.insert(png.end(), daten.begin(), daten.end());
    gross32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

}  // namespace

std::vector<uint8_t> JpegMitKoeder(uint16_t breite, uint16_t hoehe)
{
    std::vector<uint8_t> j = {0xFF, 0xD8};
    // 0xFF 0x00 and a "length" of 6 that leads a walk from here onto the decoy; libjpeg passes over
    // these four bytes to the next 0xFF.
    haenge(j, {0xFF, 0x00, 0x00, 0x06});
    // APP1 holding the decoy frame header: SOF0, 8 bits, 8 × 8, one component.
    haenge(j, {0xFF, 0xE1, 0x00, 0x0F});
    haenge(j, {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00});
    // DQT: table 0, all ones.
    haenge(j, {0xFF, 0xDB, 0x00, 0x43, 0x00});
    j.insert(j.end(), 64, 1);
    // The real frame header: SOF0, 8 bits, hoehe × breite, one component.
    haenge(j, {0xFF, 0xC0, 0x00, 0x0B, 0x08});
    gross16(j, hoehe);
    gross16(j, breite);
    haenge(j, {0x01, 0x01, 0x11, 0x00});
    // DHT: a DC and an AC table of one code of 1 bit each (difference 0, end of block).
    haenge(j, {0xFF, 0xC4, 0x00, 0x26});
    for (const uint8_t klasse : {0x00, 0x10}) {
        j.push_back(klasse);
        j.push_back(1);
        j.insert(j.end(), 15, 0);
        j.push_back(0);
    }
    // SOS of the one component, then a scan of zeros (every block grey) that ends far too soon.
    haenge(j, {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
    j.insert(j.end(), 399 - 2 - j.size(), 0);
    haenge(j, {0xFF, 0xD9});
    return j;
}

std::vector<uint8_t> TiffMitGeteiltemStreifen(int seiten, uint32_t breite, uint32_t hoehe, std::array<uint8_t, 3> farbe,
                                              bool folgeseitenMarke)
{
    std::vector<uint8_t> zeile(size_t{3} * breite);
    for (size_t x = 0; x < zeile.size(); ++x)
        zeile[x] = farbe[x % 3];
    const std::vector<uint8_t> streifen = gepackteZeilen(zeile, hoehe);
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    // The strip from offset 8, then the bits a sample (8, 8, 8), then the pages' directories.
    const auto bitsStelle = static_cast<uint32_t>(8 + streifen.size());
    const uint32_t ersteSeite = bitsStelle + 6;
    klein32(t, ersteSeite);
    t.insert(t.end(), streifen.begin(), streifen.end());
    klein16(t, 8);
    klein16(t, 8);
    klein16(t, 8);
    struct Eintrag {
        uint16_t marke, typ;
        uint32_t anzahl, wert;
    };
    constexpr uint16_t kShort = 3, kLong = 4;
    const Eintrag eintraege[] = {
        {256, kLong, 1, breite}, {257, kLong, 1, hoehe}, {258, kShort, 3, bitsStelle},
        {259, kShort, 1, 8},  // deflate
        {262, kShort, 1, 2},  // RGB
        {273, kLong, 1, 8},     {277, kShort, 1, 3},  {278, kLong, 1, hoehe},
        {279, kLong, 1, static_cast<uint32_t>(streifen.size())}, {284, kShort, 1, 1},
    };
    // Each page's directory, with the private tag after the others on the pages after the first.
    const auto verzeichnis = [&](int s) { return 2 + 12 * (std::size(eintraege) + (folgeseitenMarke && s > 0)) + 4; };
    uint32_t naechste = ersteSeite;
    for (int s = 0; s < seiten; ++s) {
        naechste += static_cast<uint32_t>(verzeichnis(s));
        const bool marke = folgeseitenMarke && s > 0;
        klein16(t, static_cast<uint32_t>(std::size(eintraege) + marke));
        for (const Eintrag& e : eintraege) {
            klein16(t, e.marke);
            klein16(t, e.typ);
            klein32(t, e.anzahl);
            if (e.typ == kShort && e.anzahl == 1) {
                klein16(t, e.wert);
                klein16(t, 0);
            } else {
                klein32(t, e.wert);
            }
        }
        if (marke) {
            klein16(t, 40000);
            klein16(t, kShort);
            klein32(t, 1);
            klein32(t, 7);
        }
        klein32(t, s + 1 < seiten ? naechste : 0);
    }
    return t;
}

std::vector<uint8_t> EinfarbigesPng(uint32_t breite, uint32_t hoehe, std::array<uint8_t, 3> farbe)
{
    std::vector<uint8_t> zeile(1 + size_t{3} * breite);  // filter type 0, then the pixels
    for (size_t x = 0; x + 1 < zeile.size(); ++x)
        zeile[x + 1] = farbe[x % 3];
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> kopf;
    gross32(kopf, breite);
    gross32(kopf, hoehe);
    haenge(kopf, {8, 2, 0, 0, 0});
    pngChunk(png, "IHDR", kopf);
    pngChunk(png, "IDAT", gepackteZeilen(zeile, hoehe));
    pngChunk(png, "IEND", {});
    return png;
}

namespace {

// The JNG chunks (JHDR of 8 × 8, JDAT, IEND) around the JPEG, split over two JDAT chunks after
// `teilung` bytes where that is not 0.
void jngTeile(std::vector<uint8_t>& d, const std::vector<uint8_t>& jpeg, size_t teilung = 0)
{
    std::vector<uint8_t> jhdr;
    gross32(jhdr, 8);
    gross32(jhdr, 8);
    haenge(jhdr, {10, 8, 8, 0, 0, 0, 0, 0});
    pngChunk(d, "JHDR", jhdr);
    const size_t erst = teilung == 0 ? jpeg.size() : std::min(teilung, jpeg.size());
    pngChunk(d, "JDAT", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(erst)));
    if (erst < jpeg.size())
        pngChunk(d, "JDAT", std::vector<uint8_t>(jpeg.begin() + static_cast<ptrdiff_t>(erst), jpeg.end()));
    pngChunk(d, "IEND", {});
}

}  // namespace

std::vector<uint8_t> JngUm(const std::vector<uint8_t>& jpeg, size_t teilung)
{
    std::vector<uint8_t> d = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    jngTeile(d, jpeg, teilung);
    return d;
}

std::vector<uint8_t> MngUm(const std::vector<uint8_t>& jpeg)
{
    std::vector<uint8_t> d = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> mhdr;
    for (uint32_t v : {8u, 8u, 1u, 0u, 0u, 0u, 0u})
        gross32(mhdr, v);
    pngChunk(d, "MHDR", mhdr);
    jngTeile(d, jpeg);
    pngChunk(d, "MEND", {});
    return d;
}

std::vector<uint8_t> IffMitZweiKoepfen()
{
    const auto bmhd = [](uint32_t seite) {
        std::vector<uint8_t> k = {'B', 'M', 'H', 'D', 0, 0, 0, 20};
        gross16(k, seite);
        gross16(k, seite);
        haenge(k, {0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1});
        gross16(k, seite);
        gross16(k, seite);
        return k;
    };
    std::vector<uint8_t> inhalt = {'I', 'L', 'B', 'M'};
    for (const auto& teil : {bmhd(8), bmhd(9000), std::vector<uint8_t>{'B', 'O', 'D', 'Y', 0, 0, 0, 4, 0x81, 0, 0x81, 0}})
        inhalt.insert(inhalt.end(), teil.begin(), teil.end());
    std::vector<uint8_t> d = {'F', 'O', 'R', 'M'};
    gross32(d, static_cast<uint32_t>(inhalt.size()));
    d.insert(d.end(), inhalt.begin(), inhalt.end());
    return d;
}

std::vector<uint8_t> GifVolleFrames(int seite, int frames)
{
    std::vector<uint8_t> d;
    int fehler = 0;
    GifFileType* gif = EGifOpen(&d, [](GifFileType* g, const GifByteType* daten, int n) {
        auto* ziel = static_cast<std::vector<uint8_t>*>(g->UserData);
        ziel->insert(ziel->end(), daten, daten + n);
        return n;
    }, &fehler);
    if (!gif)
        throw std::runtime_error("EGifOpen");
    const GifColorType farben[2] = {{200, 30, 30}, {30, 30, 200}};
    ColorMapObject* palette = GifMakeMapObject(2, farben);
    EGifPutScreenDesc(gif, seite, seite, 1, 0, palette);
    std::vector<GifPixelType> zeile(static_cast<size_t>(seite));
    for (int f = 0; f < frames; ++f) {
        std::fill(zeile.begin(), zeile.end(), static_cast<GifPixelType>(f & 1));
        EGifPutImageDesc(gif, 0, 0, seite, seite, false, nullptr);
        for (int y = 0; y < seite; ++y)
            EGifPutLine(gif, zeile.data(), seite);
    }
    EGifCloseFile(gif, &fehler);
    GifFreeMapObject(palette);
    return d;
}

}  // namespace fangdateien
