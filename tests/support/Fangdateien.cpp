/*
 * Builds pictures of many formats as bytes in memory, partly field by field and partly through
 * libjpeg, libwebp, giflib and zlib. The small writers at the top append numbers in either byte
 * order; on them stand the helpers for one format each (PNG chunks, TIFF directories, OpenEXR
 * headers, JPEG scans), and the public functions join those into whole files. Many headers state a
 * size, a count or an offset that the data behind them does not fill, and that mismatch is what
 * such a file is for. Offsets are worked out from the sizes of the parts before them, or reserved
 * and filled in later, so the order of appending is part of each format. Nothing is kept between
 * calls and the noise starts from fixed numbers. The functions that return a `Lochdatei` give
 * pieces with their places instead, which `SchreibeLochdatei` puts into a file with holes.
 */
#include "Fangdateien.h"

#include <gif_lib.h>
#include <webp/encode.h>
#include <zlib.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace fangdateien {

namespace {

// The list's element type is uint8_t, so a wider value that is no constant needs a cast at the
// call; the compiler refuses the narrowing otherwise.
void haenge(std::vector<uint8_t>& d, std::initializer_list<uint8_t> bytes) { d.insert(d.end(), bytes); }

// The number writers keep the low 16 or 32 bits and drop the rest without a word: gross16 of
// 0x12345 appends 0x23, 0x45. "gross" puts the high byte first (PNG, PSD, IFF, SGI, Sun raster),
// "klein" the low byte first (TIFF, RIFF, BMP, DDS, OpenEXR).
void gross16(std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v >> 8), uint8_t(v)}); }
void gross32(std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}); }
void klein16(std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v), uint8_t(v >> 8)}); }
void klein32(std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); }

// One entry of a little-endian TIFF directory: a SHORT of one value is held in the entry itself.
struct Tiffeintrag {
    // `wert` is the value itself where it fits into the entry's four bytes, and otherwise the
    // offset in the file at which the `anzahl` values stand. The caller decides which of the two
    // it passes.
    uint16_t marke, typ;
    uint32_t anzahl, wert;
};
// TIFF's own numbers for its field types: a SHORT has 16 bits, a LONG 32.
constexpr uint16_t kTiffShort = 3, kTiffLong = 4;

// A directory, then the offset of the page after it (0: none).
void tiffVerzeichnis(std::vector<uint8_t>& t, std::span<const Tiffeintrag> eintraege, uint32_t naechste = 0)
{
    // A directory takes 2 + 12 × entries + 4 bytes, which `TiffMitGeteiltemStreifen` relies on to
    // place its pages. The entries are written in the order given, and TIFF wants them by
    // ascending tag, so callers list them sorted.
    klein16(t, static_cast<uint32_t>(eintraege.size()));
    for (const Tiffeintrag& e : eintraege) {
        klein16(t, e.marke);
        klein16(t, e.typ);
        klein32(t, e.anzahl);
        // The value of a single SHORT stands in the first two of the entry's four bytes, and the
        // other two are filled up. Three SHORTs (the bits of red, green and blue) need six bytes,
        // so there `wert` is an offset and goes out whole.
        if (e.typ == kTiffShort && e.anzahl == 1) {
            klein16(t, e.wert);
            klein16(t, 0);
        } else {
            klein32(t, e.wert);
        }
    }
    klein32(t, naechste);
}

// Lets a caller write the entries in braces, which do not turn into a span by themselves. It goes
// to the version above with no page to follow.
void tiffVerzeichnis(std::vector<uint8_t>& t, std::initializer_list<Tiffeintrag> eintraege)
{
    tiffVerzeichnis(t, std::span(eintraege.begin(), eintraege.size()));
}

// A zlib stream of `zeilen` copies of `zeile`, made as it is packed: the picture is never held.
std::vector<uint8_t> gepackteZeilen(const std::vector<uint8_t>& zeile, uint32_t zeilen)
{
    // One deflate stream is fed the same row again and again, so memory holds one row, one piece
    // of 64 KiB and the packed result. Rows of one repeated colour shrink to a tiny part of their
    // size, which lets a small file stand for a huge picture.
    z_stream z{};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflateInit");
    std::vector<uint8_t> aus;
    std::vector<uint8_t> stueck(1 << 16);
    // A full output piece means that deflate may hold more, so it is called again until it leaves
    // room. By then it has taken in the whole row, and `next_in` may be set anew. The same test
    // serves Z_FINISH, after which the stream has its end and check sum.
    const auto pumpe = [&](int flush) {
        do {
            z.next_out = stueck.data();
            z.avail_out = static_cast<uInt>(stueck.size());
            deflate(&z, flush);
            aus.insert(aus.end(), stueck.data(), stueck.data() + (stueck.size() - z.avail_out));
        } while (z.avail_out == 0);
    };
    for (uint32_t y = 0; y < zeilen; ++y) {
        // zlib declares its input pointer without const unless told otherwise, but deflate does
        // not write through it.
        z.next_in = const_cast<Bytef*>(zeile.data());
        z.avail_in = static_cast<uInt>(zeile.size());
        pumpe(Z_NO_FLUSH);
    }
    pumpe(Z_FINISH);
    deflateEnd(&z);
    return aus;
}

// The segments of a grey baseline JPEG of breite × hoehe up to its scan's data: quantisation
// table 0 of all ones; the frame header (SOF0, 8 bits, one component); a DC and an AC table of one
// code of 1 bit each (difference 0, end of block), so that every block of zero bits is grey in
// two of them; and the scan header of the one component.
void grauesJpegBisZumScan(std::vector<uint8_t>& j, uint16_t breite, uint16_t hoehe)
{
    // The segment's length 0x43 is 67: the two length bytes, one byte for precision and table
    // number, and the 64 ones added next.
    haenge(j, {0xFF, 0xDB, 0x00, 0x43, 0x00});
    j.insert(j.end(), 64, 1);
    // Length 11: itself (2), the precision (1), height and width (2 each), the number of
    // components (1) and three bytes for the one component. JPEG has the height before the width,
    // hence the order of the next two calls.
    haenge(j, {0xFF, 0xC0, 0x00, 0x0B, 0x08});
    gross16(j, hoehe);
    gross16(j, breite);
    haenge(j, {0x01, 0x01, 0x11, 0x00});
    // Both tables go into one segment of length 38: 2 + 2 × (1 + 16 + 1), that is for each table
    // its class and number, the sixteen counts of codes by length, and its one symbol.
    haenge(j, {0xFF, 0xC4, 0x00, 0x26});
    for (const uint8_t klasse : {0x00, 0x10}) {
        j.push_back(klasse);
        // One code of length 1 and none of the fifteen longer lengths. The code is the bit 0 and
        // its symbol is 0, so a DC difference costs one bit and so does the end of block: two bits
        // for 8 × 8 pixels.
        j.push_back(1);
        j.insert(j.end(), 15, 0);
        j.push_back(0);
    }
    // The scan names component 1 with tables 0 and 0 and covers coefficients 0 to 63 (0x3F) in one
    // go, as a baseline scan must. Whatever the caller appends next is read as coded data.
    haenge(j, {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
}

// `typ` must have at least four characters. The length counts the data alone, while the check sum
// covers type and data, so `start` is taken after the length has been written. MNG and JNG files
// use the same layout, which is why their builders call this too.
void pngChunk(std::vector<uint8_t>& png, const char* typ, const std::vector<uint8_t>& daten)
{
    gross32(png, static_cast<uint32_t>(daten.size()));
    const size_t start = png.size();
    png.insert(png.end(), typ, typ + 4);
    png.insert(png.end(), daten.begin(), daten.end());
    gross32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// The headers of an OpenEXR (one part, or `form.teile` parts of the same picture) of half blue,
// green and red (at every pixel, or at every `form.abtastung`th pixel and line) of breite × hoehe
// in the compression, in tiles of kachelBreite × kachelHoehe of one level where they are not 0;
// the tables of their chunks follow them.
std::vector<uint8_t> exrKopf(const Exrform& form, uint32_t chunks)
{
    // The file starts with OpenEXR's magic number and a version word: version 2 plus flags. Bit
    // 0x200 marks a single part in tiles. With several parts 0x1000 stands alone, and the tiling
    // is told by each part's "type" attribute instead.
    std::vector<uint8_t> d;
    klein32(d, 20000630);
    klein32(d, 2 | (form.teile > 1 ? 0x1000 : form.kachelBreite > 0 ? 0x200 : 0));
    // An attribute is its name and its type, each ended by a zero byte, then the length of the
    // value and the value. The + 1 takes the string's own closing zero along.
    const auto attribut = [&d](const std::string& name, const std::string& typ, const std::vector<uint8_t>& wert) {
        d.insert(d.end(), name.c_str(), name.c_str() + name.size() + 1);
        d.insert(d.end(), typ.c_str(), typ.c_str() + typ.size() + 1);
        klein32(d, static_cast<uint32_t>(wert.size()));
        d.insert(d.end(), wert.begin(), wert.end());
    };
    std::vector<uint8_t> kanaele, fenster, eins, kacheln, anzahl;
    for (const char* k : {"B", "G", "R"}) {
        // The channels stand in alphabetical order, as OpenEXR keeps them. Each takes 18 bytes,
        // the name with its zero and four numbers, and one zero byte after the last ends the list:
        // 3 × 18 + 1 = 55 bytes.
        haenge(kanaele, {static_cast<uint8_t>(k[0]), 0});
        for (uint32_t v : {1u, 0u, form.abtastung, form.abtastung})  // half, not linear, its sampling
            klein32(kanaele, v);
    }
    kanaele.push_back(0);
    // OpenEXR's windows name the first and the last pixel, both included, so a picture 20 wide
    // ends at 19. Width and height must be at least 1 here.
    for (uint32_t v : {0u, 0u, form.breite - 1, form.hoehe - 1})
        klein32(fenster, v);
    // The bits of 1.0 as a 32-bit float, used for the pixel aspect ratio and the screen window's
    // width.
    klein32(eins, 0x3F800000);
    klein32(anzahl, chunks);
    for (uint32_t teil = 0; teil < form.teile; ++teil) {
        attribut("channels", "chlist", kanaele);
        attribut("compression", "compression", {form.compression});
        attribut("dataWindow", "box2i", fenster);
        attribut("displayWindow", "box2i", fenster);
        attribut("lineOrder", "lineOrder", {0});
        attribut("pixelAspectRatio", "float", eins);
        attribut("screenWindowCenter", "v2f", std::vector<uint8_t>(8));
        attribut("screenWindowWidth", "float", eins);
        if (form.kachelBreite > 0) {
            klein32(kacheln, form.kachelBreite);
            klein32(kacheln, form.kachelHoehe);
            kacheln.push_back(0);
            attribut("tiles", "tiledesc", kacheln);
        }
        // Extra attributes with the same type and value, their names made distinct by a number
        // from the second on: "x" three times gives "x", "x1", "x2". An empty name leaves them
        // out, however many are asked for.
        for (uint32_t i = 0; !form.zusatzName.empty() && i < form.zusatzAnzahl; ++i)
            attribut(i == 0 ? form.zusatzName : form.zusatzName + std::to_string(i), form.zusatzTyp, form.zusatzWert);
        // A file of several parts needs these three in each header: a name of its own (a, b, c,
        // …), what kind of part it is, and how many chunks it has.
        if (form.teile > 1) {
            attribut("name", "string", {static_cast<uint8_t>('a' + teil)});
            const std::string typ = form.kachelBreite > 0 ? "tiledimage" : "scanlineimage";
            attribut("type", "string", std::vector<uint8_t>(typ.begin(), typ.end()));
            attribut("chunkCount", "int", anzahl);
        }
        d.push_back(0);
    }
    // Each header ends with a zero byte of its own; in a file of several parts one more zero, an
    // empty header, ends the list of headers. The offset tables must follow directly.
    if (form.teile > 1)
        d.push_back(0);
    return d;
}

// The scan lines of a chunk at the compression.
uint32_t exrZeilen(uint8_t compression)
{
    // OpenEXR's numbers: ZIP (3) and PXR24 (5) pack 16 lines, PIZ, B44, B44A and DWAA (4, 6, 7, 8)
    // pack 32, DWAB (9) packs 256, and the others one line. Callers round up with it: 40 lines at
    // compression 4 are two chunks, at compression 3 three.
    return compression == 3 || compression == 5 ? 16 : compression == 4 || compression == 6 || compression == 7 || compression == 8 ? 32
           : compression == 9                  ? 256
                                               : 1;
}

}  // namespace

// Sets a reader that hops from length to length against one that searches for the next marker: the
// first finds a frame header of 8 × 8, the second the one of breite × hoehe. The file has 399
// bytes whatever the size.
std::vector<uint8_t> JpegMitKoeder(uint16_t breite, uint16_t hoehe)
{
    std::vector<uint8_t> j = {0xFF, 0xD8};
    // 0xFF 0x00 and a "length" of 6 that leads a walk from here onto the decoy; libjpeg passes over
    // these four bytes to the next 0xFF.
    haenge(j, {0xFF, 0x00, 0x00, 0x06});
    // APP1 holding the decoy frame header: SOF0, 8 bits, 8 × 8, one component.
    haenge(j, {0xFF, 0xE1, 0x00, 0x0F});
    // This header starts at byte 10: 2 for the start marker, 4 for the odd marker and its length,
    // 4 for APP1's own. A walk that takes the odd marker at byte 2 for a segment of length 6 goes
    // on at 2 + 2 + 6 = 10. Any byte added in between breaks that. APP1's length 15 is its own two
    // bytes and these 13.
    haenge(j, {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00});
    // The real picture, breite × hoehe, up to its scan.
    grauesJpegBisZumScan(j, breite, hoehe);
    // A scan of zeros (every block grey) that ends far too soon.
    j.insert(j.end(), 399 - 2 - j.size(), 0);
    // 155 bytes stand before the scan's data, so 242 zero bytes fill the file up to this marker.
    // At four blocks a byte they code 968 blocks, fewer than the 1,024 that 256 × 256 pixels need.
    haenge(j, {0xFF, 0xD9});
    return j;
}

// Many pages that all point at the same strip at offset 8: the file grows by one directory a page,
// while a reader that decodes page by page unpacks the whole picture each time. With
// `folgeseitenMarke` the later pages carry one more tag than the first.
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
    // Three SHORTs of two bytes each stand between the strip and the first directory. The header
    // can therefore name that directory before anything of it exists.
    const uint32_t ersteSeite = bitsStelle + 6;
    klein32(t, ersteSeite);
    t.insert(t.end(), streifen.begin(), streifen.end());
    klein16(t, 8);
    klein16(t, 8);
    klein16(t, 8);
    // Tag 278, the rows in a strip, equals the height, so there is exactly one strip and tags 273
    // and 279 hold its offset and length directly. Tag 258 has three values and thus holds an
    // offset.
    std::vector<Tiffeintrag> eintraege = {
        {256, kTiffLong, 1, breite}, {257, kTiffLong, 1, hoehe}, {258, kTiffShort, 3, bitsStelle},
        {259, kTiffShort, 1, 8},  // deflate
        {262, kTiffShort, 1, 2},  // RGB
        {273, kTiffLong, 1, 8},     {277, kTiffShort, 1, 3},  {278, kTiffLong, 1, hoehe},
        {279, kTiffLong, 1, static_cast<uint32_t>(streifen.size())}, {284, kTiffShort, 1, 1},
    };
    const size_t ohneMarke = eintraege.size();
    // Each page's directory, with the private tag after the others on the pages after the first.
    uint32_t naechste = ersteSeite;
    for (int s = 0; s < seiten; ++s) {
        // Back to the ten common entries before the private tag is added, so it never piles up
        // from page to page. Its number 40000 is above the others, which keeps the tags ascending.
        eintraege.resize(ohneMarke);
        if (folgeseitenMarke && s > 0)
            eintraege.push_back({40000, kTiffShort, 1, 7});
        // `naechste` moves to the end of the directory about to be written, which is where the
        // next one starts: 2 + 12 × 10 + 4 = 126 bytes without the private tag, 138 with it. The
        // last page gets 0 and closes the chain.
        naechste += static_cast<uint32_t>(2 + 12 * eintraege.size() + 4);
        tiffVerzeichnis(t, eintraege, s + 1 < seiten ? naechste : 0);
    }
    return t;
}

// The header always says `hoehe` rows, but no more than `zeilen` of them are packed. With fewer,
// the chunks, check sums and deflate stream are all complete and just the picture ends early.
std::vector<uint8_t> EinfarbigesPng(uint32_t breite, uint32_t hoehe, std::array<uint8_t, 3> farbe, uint32_t zeilen)
{
    std::vector<uint8_t> zeile(1 + size_t{3} * breite);  // filter type 0, then the pixels
    for (size_t x = 0; x + 1 < zeile.size(); ++x)
        zeile[x + 1] = farbe[x % 3];
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> kopf;
    gross32(kopf, breite);
    gross32(kopf, hoehe);
    // 8 bits a sample and colour type 2 (RGB), then the default compression and filter methods and
    // no interlacing.
    haenge(kopf, {8, 2, 0, 0, 0});
    pngChunk(png, "IHDR", kopf);
    pngChunk(png, "IDAT", gepackteZeilen(zeile, std::min(zeilen, hoehe)));
    pngChunk(png, "IEND", {});
    return png;
}

// An 8 × 8 grey picture behind `anzahl` equal zTXt chunks, each of which unpacks to `bytes` zeros.
// The cost lies in the texts: 100 chunks of 1,000,000 bytes unpack to 100 MB out of about 100 KB.
std::vector<uint8_t> PngMitTexten(int anzahl, size_t bytes)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> kopf;
    gross32(kopf, 8);
    gross32(kopf, 8);
    haenge(kopf, {8, 0, 0, 0, 0});
    pngChunk(png, "IHDR", kopf);
    // The two zeros are the end of the keyword and the compression method, deflate. The packed
    // text follows directly.
    std::vector<uint8_t> text = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    const std::vector<uint8_t> nullen(bytes, 0);
    // compressBound gives the largest size the result can have, so compress2 cannot run out of
    // room. `laenge` goes in as the room and comes back as the bytes used, and just those are
    // copied.
    uLongf laenge = compressBound(static_cast<uLong>(bytes));
    std::vector<uint8_t> gepackt(laenge);
    if (compress2(gepackt.data(), &laenge, nullen.data(), static_cast<uLong>(bytes), 9) != Z_OK)
        throw std::runtime_error("zlib");
    text.insert(text.end(), gepackt.begin(), gepackt.begin() + static_cast<std::ptrdiff_t>(laenge));
    for (int i = 0; i < anzahl; ++i)
        pngChunk(png, "zTXt", text);
    // Each of the eight rows is nine zero bytes, the filter byte and eight black pixels.
    pngChunk(png, "IDAT", gepackteZeilen(std::vector<uint8_t>(9, 0), 8));
    pngChunk(png, "IEND", {});
    return png;
}

namespace {

// The JNG chunks (JHDR of breite × hoehe, JDAT, IEND) around the JPEG, split over two JDAT chunks
// after `teilung` bytes where that is not 0, a private chunk of `fuellung` bytes before the end.
void jngTeile(std::vector<uint8_t>& d, const std::vector<uint8_t>& jpeg, size_t teilung = 0, uint32_t breite = 8,
              uint32_t hoehe = 8, size_t fuellung = 0)
{
    // JHDR is 16 bytes: the size, then colour type 10 (colour without opacity), 8 bits, JPEG's
    // compression number 8, no interlacing, and four zeros for the opacity that is not there. The
    // size here is the caller's and need not be the JPEG's own.
    std::vector<uint8_t> jhdr;
    gross32(jhdr, breite);
    gross32(jhdr, hoehe);
    haenge(jhdr, {10, 8, 8, 0, 0, 0, 0, 0});
    pngChunk(d, "JHDR", jhdr);
    // A `teilung` of 0, or one at or past the end of the JPEG, leaves a single JDAT. Otherwise a
    // reader has to join the two chunks' data before it has a whole JPEG.
    const size_t erst = teilung == 0 ? jpeg.size() : std::min(teilung, jpeg.size());
    pngChunk(d, "JDAT", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(erst)));
    if (erst < jpeg.size())
        pngChunk(d, "JDAT", std::vector<uint8_t>(jpeg.begin() + static_cast<ptrdiff_t>(erst), jpeg.end()));
    // The small first letter of the type marks the chunk as one a reader may skip, so it lengthens
    // the file without changing the picture.
    if (fuellung > 0)
        pngChunk(d, "prVt", std::vector<uint8_t>(fuellung));
    pngChunk(d, "IEND", {});
}

}  // namespace

std::vector<uint8_t> JngUm(const std::vector<uint8_t>& jpeg, size_t teilung, uint32_t breite, uint32_t hoehe, size_t fuellung)
{
    std::vector<uint8_t> d = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    jngTeile(d, jpeg, teilung, breite, hoehe, fuellung);
    return d;
}

// The PNG needs at least 24 bytes: its size is read from offset 16, behind the signature (8) and
// IHDR's length and type (4 each), and copied as it stands, since both formats have the high byte
// first.
std::vector<uint8_t> MngUmPng(const std::vector<uint8_t>& png)
{
    std::vector<uint8_t> d = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> mhdr(png.begin() + 16, png.begin() + 24);  // the PNG's width and height
    // One tick a second, then zeros for the counts of layers and frames, the play time and the
    // profile. With width and height MHDR has its 28 bytes.
    for (uint32_t v : {1u, 0u, 0u, 0u, 0u})
        gross32(mhdr, v);
    pngChunk(d, "MHDR", mhdr);
    // The chunks from IHDR to IEND without the PNG's signature; inside an MNG the signature at the
    // top of the file stands for the whole.
    d.insert(d.end(), png.begin() + 8, png.end());
    pngChunk(d, "MEND", {});
    return d;
}

// `fehlend` takes bytes off the end of the unpacked opacity, not off the packed data, and the
// deflate stream is closed properly all the same. It must not be greater than the size of all
// rows, because it is subtracted without a sign.
std::vector<uint8_t> JngMitDeckung(const std::vector<uint8_t>& jpeg, uint32_t breite, uint32_t hoehe, bool verschraenkt,
                                   uint64_t fehlend)
{
    std::vector<uint8_t> d = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> jhdr;
    gross32(jhdr, breite);
    gross32(jhdr, hoehe);
    // Colour with an opacity of 8 bits in PNG's rows, filtered and interlaced as said.
    haenge(jhdr, {14, 8, 8, 0, 8, 0, 0, uint8_t(verschraenkt ? 1 : 0)});
    pngChunk(d, "JHDR", jhdr);
    pngChunk(d, "JDAT", jpeg);
    // The rows of each pass (Adam7's seven, or one), each its filter byte (none) and its opacity,
    // deflated as they come, `fehlend` bytes short of their end.
    static constexpr uint32_t kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    // Each line of both tables is a pass: first column, first row, step between columns, step
    // between rows. Without interlacing the one pass takes every pixel, so the code below needs no
    // second path.
    static constexpr uint32_t kGanz[1][4] = {{0, 0, 1, 1}};
    uint64_t alle = 0;
    const auto plan = verschraenkt ? std::span<const uint32_t[4]>(kAdam7) : std::span<const uint32_t[4]>(kGanz);
    // Adds up the bytes before packing: for each pass its rows times a filter byte and its pixels,
    // both rounded up. An 8 × 8 picture gives 2 + 2 + 3 + 6 + 10 + 20 + 36 = 79 bytes in Adam7 and
    // 8 × 9 = 72 without. A pass that starts outside a tiny picture has no rows and is left out;
    // the subtraction would wrap there.
    for (const auto& p : plan)
        if (breite > p[0] && hoehe > p[1])
            alle += ((hoehe - p[1] + p[3] - 1) / p[3]) * (1 + (breite - p[0] + p[2] - 1) / p[2]);
    z_stream z{};
    deflateInit(&z, 6);
    std::vector<uint8_t> idat, aus(1 << 16);
    uint64_t geschrieben = 0;
    // zlib is left pointing into `zeile`, which dies with the call, so the loop must not end
    // before the row is taken in: with Z_NO_FLUSH that holds as soon as room is left in the
    // output. The last call goes on until the stream reports its end or an error.
    const auto gib = [&](std::vector<uint8_t> zeile, bool letzte) {
        z.next_in = zeile.data();
        z.avail_in = static_cast<uInt>(zeile.size());
        for (int stand = Z_OK;;) {
            z.next_out = aus.data();
            z.avail_out = static_cast<uInt>(aus.size());
            stand = deflate(&z, letzte ? Z_FINISH : Z_NO_FLUSH);
            idat.insert(idat.end(), aus.data(), z.next_out);
            if (letzte ? stand == Z_STREAM_END || stand < 0 : z.avail_out > 0)
                break;
        }
    };
    for (const auto& p : plan) {
        const uint32_t b = breite > p[0] ? (breite - p[0] + p[2] - 1) / p[2] : 0;
        // Goes down the picture in the pass's own steps and stops once the bytes allowed are
        // written. As `geschrieben` runs across the passes, a large `fehlend` can drop whole late
        // passes, not just the last rows.
        for (uint32_t y = p[1]; b > 0 && y < hoehe && geschrieben < alle - fehlend; y += p[3]) {
            std::vector<uint8_t> zeile(1 + b);
            for (uint32_t x = 0; x < b; ++x)
                zeile[1 + x] = static_cast<uint8_t>(x + y);
            // Cuts the row in which the limit falls. With 72 bytes in all and 5 missing, seven
            // rows of 9 go out whole and the eighth keeps 4 bytes: its filter byte and three
            // pixels.
            zeile.resize(static_cast<size_t>(std::min<uint64_t>(zeile.size(), alle - fehlend - geschrieben)));
            geschrieben += zeile.size();
            gib(std::move(zeile), false);
        }
    }
    gib({}, true);
    deflateEnd(&z);
    pngChunk(d, "IDAT", idat);
    pngChunk(d, "IEND", {});
    return d;
}

// The MNG header says 8 × 8 at one tick a second, and the embedded JNG takes its default size, 8 ×
// 8 too, without a signature of its own. The JPEG goes in unchanged and may have another size.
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

// Two BMHD headers in one ILBM, first 8 × 8 and then 9000 × 9000. Readers differ in which one they
// go by, so a size taken from the one does not have to fit a decoder that uses the other.
std::vector<uint8_t> IffMitZweiKoepfen()
{
    const auto bmhd = [](uint32_t seite) {
        std::vector<uint8_t> k = {'B', 'M', 'H', 'D', 0, 0, 0, 20};
        gross16(k, seite);
        gross16(k, seite);
        // With the four bytes of size before and after, these twelve make the 20 bytes the chunk
        // states: the position, 8 planes, no mask, compression 1, a filler, the transparent colour
        // and the pixel aspect.
        haenge(k, {0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1});
        gross16(k, seite);
        gross16(k, seite);
        return k;
    };
    std::vector<uint8_t> inhalt = {'I', 'L', 'B', 'M'};
    // The body is two runs of 128 zeros (0x81 means 257 - 129 copies), 256 bytes in all. The small
    // header needs 8 rows × 8 planes × 2 bytes = 128 of them, while a single row of the large one
    // needs 9,008.
    for (const auto& teil : {bmhd(8), bmhd(9000), std::vector<uint8_t>{'B', 'O', 'D', 'Y', 0, 0, 0, 4, 0x81, 0, 0x81, 0}})
        inhalt.insert(inhalt.end(), teil.begin(), teil.end());
    std::vector<uint8_t> d = {'F', 'O', 'R', 'M'};
    gross32(d, static_cast<uint32_t>(inhalt.size()));
    d.insert(d.end(), inhalt.begin(), inhalt.end());
    return d;
}

// Lists nested `ebenen` deep, each holding nothing but the next, so a reader that calls itself for
// a list goes that deep for 12 bytes a level.
std::vector<uint8_t> RiffMitListen(int ebenen)
{
    std::vector<uint8_t> d;
    const auto chunk = [&d](const char* art, size_t rest, const char* form) {
        d.insert(d.end(), art, art + 4);
        klein32(d, static_cast<uint32_t>(rest));
        d.insert(d.end(), form, form + 4);
    };
    // Each level is 12 bytes: its name, its length and its form. A chunk's length counts
    // everything after its first 8 bytes up to the end of the file: with two levels the file has
    // 36 bytes and the lengths are 28, 16 and 4, the innermost covering just its form.
    const auto ganz = 12 * (static_cast<size_t>(ebenen) + 1);
    chunk("RIFF", ganz - 8, "WEBP");
    for (int i = 1; i <= ebenen; ++i)
        chunk("LIST", ganz - 12 * static_cast<size_t>(i) - 8, "INFO");
    return d;
}

// `frames` pictures that each cover the whole canvas, so none can be drawn as a small change of
// the one before. Each has one colour and packs well: the file stays small beside the pixels it
// unpacks to.
std::vector<uint8_t> GifVolleFrames(int seite, int frames)
{
    std::vector<uint8_t> d;
    int fehler = 0;
    // giflib hands its output to this function, which finds the vector through `UserData`. `d`
    // must stay where it is until the file is closed, and the return value tells giflib that all n
    // bytes were taken.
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
        // The frames alternate between the two colours of the palette, so neighbouring frames
        // differ in every pixel.
        std::fill(zeile.begin(), zeile.end(), static_cast<GifPixelType>(f & 1));
        EGifPutImageDesc(gif, 0, 0, seite, seite, false, nullptr);
        for (int y = 0; y < seite; ++y)
            EGifPutLine(gif, zeile.data(), seite);
    }
    // Closing writes the GIF's trailer and frees `gif`, so `d` is complete from here on. The
    // palette was made here and is freed here.
    EGifCloseFile(gif, &fehler);
    GifFreeMapObject(palette);
    return d;
}

namespace {

// A JPEG of breite × hoehe in colour (4:2:0) or grey, progressive by `skript`, its pixels from
// `pixel(x, y, rgb)`, written by libjpeg into memory.
template <class Pixel>
std::vector<uint8_t> progressiv(uint32_t breite, uint32_t hoehe, bool farbe, const std::vector<jpeg_scan_info>& skript,
                                Pixel pixel, bool arithmetisch = false, unsigned neustart = 0)
{
    // The order of the set-up matters to libjpeg: the error handler before jpeg_create_compress,
    // the size and colour space before jpeg_set_defaults, and the quality, the scans and the rest
    // after it, because the defaults overwrite them. The standard error handler ends the program
    // on an error, so nothing is checked here.
    jpeg_compress_struct c{};
    jpeg_error_mgr fehler{};
    c.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&c);
    // With a null pointer and a length of 0 libjpeg allocates the buffer itself and may move it as
    // it grows. Both variables are final after jpeg_finish_compress; the buffer is the caller's to
    // free and is not released by jpeg_destroy_compress.
    unsigned char* puffer = nullptr;
    unsigned long laenge = 0;
    jpeg_mem_dest(&c, &puffer, &laenge);
    c.image_width = breite;
    c.image_height = hoehe;
    c.input_components = farbe ? 3 : 1;
    c.in_color_space = farbe ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    // Without a script libjpeg writes its default sequential file. With one, the scans decide:
    // bands of coefficients make it progressive, while scans over 0 to 63 keep it sequential.
    // libjpeg holds the pointer, so `skript` must outlive the compression.
    c.scan_info = skript.empty() ? nullptr : skript.data();
    c.num_scans = static_cast<int>(skript.size());
    c.arith_code = arithmetisch ? TRUE : FALSE;
    // Counted in MCUs, not in rows; 0 writes no restart markers.
    c.restart_interval = neustart;
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> zeile(size_t{breite} * static_cast<size_t>(c.input_components));
    JSAMPROW z = zeile.data();
    // jpeg_write_scanlines moves `next_scanline` on, so the loop and the `y` given to `pixel`
    // follow libjpeg's own count. One row buffer is filled anew for each line.
    while (c.next_scanline < c.image_height) {
        for (uint32_t x = 0; x < breite; ++x)
            pixel(x, c.next_scanline, zeile.data() + static_cast<size_t>(c.input_components) * x);
        jpeg_write_scanlines(&c, &z, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<uint8_t> jpeg(puffer, puffer + laenge);
    std::free(puffer);
    return jpeg;
}

// The components are indices from 0 (Y, Cb, Cr), at most four of them. `ss` to `se` is the band of
// coefficients; `ah` and `al` are the bit position before and after this scan, with an `ah` of 0
// for the first scan of a band.
jpeg_scan_info scan(std::initializer_list<int> komponenten, int ss, int se, int ah, int al)
{
    jpeg_scan_info s{};
    s.comps_in_scan = static_cast<int>(komponenten.size());
    int i = 0;
    for (const int k : komponenten)
        s.component_index[i++] = k;
    s.Ss = ss;
    s.Se = se;
    s.Ah = ah;
    s.Al = al;
    return s;
}

// The scans of `JpegMitScans`: the DC scan, then three rounds (the first scan of the coefficients'
// high bits, then a refinement of each of the two low bits), each round for each component, the 63
// AC coefficients in as many bands as `scans` allows. Each round of a component's bands goes over
// its blocks once a band: a band of luminance over 4 sixths of the picture's blocks, of each colour
// over 1 sixth, so each band of the three components together makes one pass.
std::vector<jpeg_scan_info> vieleScans(int scans, double* durchgaenge = nullptr)
{
    // Nine scans for each band (three rounds of three components) and one for DC: 100 scans asked
    // for give 99 / 9 = 11 bands and exactly 100 scans, 50 give 5 bands and 46. The result is
    // never below 10 nor above 568, since there are just 63 AC coefficients to divide.
    const int baender = std::clamp((scans - 1) / 9, 1, 63);
    std::vector<jpeg_scan_info> s = {scan({0, 1, 2}, 0, 0, 0, 0)};
    for (int runde = 0; runde < 3; ++runde)
        for (int k = 0; k < 3; ++k)
            for (int b = 0; b < baender; ++b) {
                // The bands meet without gap or overlap: two bands are 1 to 31 and 32 to 63. The
                // rounds give the bit positions (0, 2), (2, 1) and (1, 0). A refinement must find
                // the position its forerunner left, so the rounds have to be the outermost loop.
                const int von = 1 + 63 * b / baender, bis = 63 * (b + 1) / baender;
                s.push_back(scan({k}, von, bis, runde == 0 ? 0 : 3 - runde, 2 - runde));
            }
    // With 100 scans this is 1 + 3 × 11 = 34 passes over the picture, far fewer than the scans,
    // because most of them touch one component alone.
    if (durchgaenge)
        *durchgaenge = 1 + 3.0 * baender;
    return s;
}

}  // namespace

// A picture whose values change from pixel to pixel, so that the many scans have coefficients to
// code. The products and sums wrap at 256, which adds hard edges.
std::vector<uint8_t> JpegMitScans(uint32_t breite, uint32_t hoehe, int scans)
{
    return progressiv(breite, hoehe, true, vieleScans(scans), [](uint32_t x, uint32_t y, uint8_t* p) {
        p[0] = static_cast<uint8_t>(x * 7 + y * 3 + ((x * y) >> 3));
        p[1] = static_cast<uint8_t>((x ^ y) * 5);
        p[2] = static_cast<uint8_t>(x * y + (x >> 2));
    });
}

// A restart marker after every `mcus` MCUs, in one sequential scan or, with `gestuft`, in ten
// progressive ones. In a scan of a single component an MCU is one block, so there the same number
// gives many more markers.
std::vector<uint8_t> JpegMitNeustarts(uint32_t breite, uint32_t hoehe, unsigned mcus, bool gestuft)
{
    return progressiv(breite, hoehe, true, gestuft ? vieleScans(10) : std::vector<jpeg_scan_info>{},
                      [](uint32_t x, uint32_t y, uint8_t* p) {
        p[0] = static_cast<uint8_t>(x * 5 + y * 9);
        p[1] = static_cast<uint8_t>((x ^ y) * 3);
        p[2] = static_cast<uint8_t>(x * y);
    }, false, mcus);
}

// Runs the same planning as `JpegMitScans` and drops the script, so the number always belongs to
// the file made with the same `scans`: 10 gives 4.
double DurchgaengeVon(int scans)
{
    double d = 0;
    (void)vieleScans(scans, &d);
    return d;
}

// A grey progressive JPEG whose AC scan stands 1 + `wiederholungen` times. Each copy makes a
// decoder go over all blocks again, so the work grows with the file while the picture's size stays
// the same.
std::vector<uint8_t> JpegMitWiederholtemScan(uint32_t breite, uint32_t hoehe, int wiederholungen)
{
    const std::vector<jpeg_scan_info> skript = {scan({0}, 0, 0, 0, 0), scan({0}, 1, 63, 0, 0)};
    std::vector<uint8_t> jpeg = progressiv(breite, hoehe, false, skript, [](uint32_t, uint32_t, uint8_t* p) { *p = 128; });
    // The second SOS and its data, up to the next marker (0xFF followed by neither 0x00 nor a restart).
    size_t sos = 0;
    // The search can go by the two bytes alone: within coded data a 0xFF is followed by a zero or
    // a restart number, never by 0xDA.
    for (int gefunden = 0, i = 2; i + 1 < static_cast<int>(jpeg.size()); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA && ++gefunden == 2) {
            sos = static_cast<size_t>(i);
            break;
        }
    // The scan header's length stands right after the marker and counts its own two bytes, so
    // adding it leads to the first byte of coded data. The loop below then walks to the marker
    // that ends the scan.
    size_t ende = sos + 2;
    ende += static_cast<size_t>(jpeg[ende] << 8 | jpeg[ende + 1]);
    while (ende + 1 < jpeg.size() &&
           !(jpeg[ende] == 0xFF && jpeg[ende + 1] != 0x00 && (jpeg[ende + 1] < 0xD0 || jpeg[ende + 1] > 0xD7)))
        ++ende;
    const std::vector<uint8_t> teil(jpeg.begin() + static_cast<ptrdiff_t>(sos), jpeg.begin() + static_cast<ptrdiff_t>(ende));
    std::vector<uint8_t> aus(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(ende));
    // The copies go in between the original scan and the marker after it, each complete with its
    // own header. With 0 the file comes out as libjpeg wrote it.
    for (int i = 0; i < wiederholungen; ++i)
        aus.insert(aus.end(), teil.begin(), teil.end());
    aus.insert(aus.end(), jpeg.begin() + static_cast<ptrdiff_t>(ende), jpeg.end());
    return aus;
}

// One tile as large as the whole picture, whose data unpacks to 1024 × 256 = 262,144 zeros
// whatever `seite` is. A tile of 512 × 512 in RGB would need 786,432 bytes, so a large one runs
// out early.
std::vector<uint8_t> TiffMitLeererKachel(uint32_t seite, bool rgba16)
{
    // Deflated zeros: a few hundred bytes.
    const std::vector<uint8_t> daten = gepackteZeilen(std::vector<uint8_t>(1024), 256);
    const uint16_t proPixel = rgba16 ? 4 : 3, bits = rgba16 ? 16 : 8;
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    // The samples' bits stand at offset 8 as three or four SHORTs, so the packed data starts at 14
    // for RGB and at 16 for RGBA.
    const uint32_t bitsStelle = 8, datenStelle = bitsStelle + 2 * proPixel;
    const uint32_t verzeichnis = datenStelle + static_cast<uint32_t>(daten.size());
    klein32(t, verzeichnis);
    for (int i = 0; i < proPixel; ++i)
        klein16(t, bits);
    t.insert(t.end(), daten.begin(), daten.end());
    struct Eintrag {
        uint16_t tag, typ;
        uint32_t anzahl, wert;
    };
    std::vector<Eintrag> e = {
        {256, 4, 1, seite}, {257, 4, 1, seite}, {258, 3, proPixel, bitsStelle}, {259, 3, 1, 8}, {262, 3, 1, 2},
        {277, 3, 1, proPixel}, {284, 3, 1, 1}, {322, 4, 1, seite}, {323, 4, 1, seite}, {324, 4, 1, datenStelle},
        {325, 4, 1, static_cast<uint32_t>(daten.size())},
    };
    // Four samples in an RGB picture need this tag to say what the fourth is: 2 means opacity that
    // is not multiplied into the colours.
    if (rgba16)
        e.push_back({338, 3, 1, 2});
    // TIFF wants the tags ascending. Sorting keeps that true wherever an entry is added above.
    std::sort(e.begin(), e.end(), [](const Eintrag& a, const Eintrag& b) { return a.tag < b.tag; });
    klein16(t, static_cast<uint32_t>(e.size()));
    for (const Eintrag& x : e) {
        klein16(t, x.tag);
        klein16(t, x.typ);
        klein32(t, x.anzahl);
        if (x.typ == 3 && x.anzahl == 1) {
            klein16(t, x.wert);
            klein16(t, 0);
        } else {
            klein32(t, x.wert);
        }
    }
    klein32(t, 0);
    return t;
}

// A header of any size with exactly `bytes` bytes of packed rows behind it. The IDAT chunk has a
// valid check sum, but the deflate stream in it breaks off without an end. With 0 bytes the chunk
// is empty.
std::vector<uint8_t> PngMitWenigDaten(uint32_t breite, uint32_t hoehe, bool bits16, bool verschraenkt, size_t bytes)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> kopf;
    gross32(kopf, breite);
    gross32(kopf, hoehe);
    haenge(kopf, {static_cast<uint8_t>(bits16 ? 16 : 8), 2, 0, 0, static_cast<uint8_t>(verschraenkt ? 1 : 0)});
    pngChunk(png, "IHDR", kopf);
    // Zero rows (filter 0) deflated until the stream holds `bytes`; never finished.
    z_stream z{};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflateInit");
    // Zeros are rows of any width: filter byte 0 and black pixels. So it does not matter where a
    // piece of 1 MiB ends within a row.
    const std::vector<uint8_t> nullen(1 << 20);
    std::vector<uint8_t> daten(bytes);
    z.next_out = daten.data();
    z.avail_out = static_cast<uInt>(daten.size());
    // The output has the wanted size from the start and the loop ends when it is full. The flush
    // pushes each round's result out at once, so every round makes progress. Input left over in
    // the last round is dropped, as is whatever deflate still holds.
    while (z.avail_out > 0) {
        z.next_in = const_cast<Bytef*>(nullen.data());
        z.avail_in = static_cast<uInt>(nullen.size());
        deflate(&z, Z_FULL_FLUSH);
    }
    deflateEnd(&z);
    pngChunk(png, "IDAT", daten);
    pngChunk(png, "IEND", {});
    return png;
}

namespace {

// The colour of row `y` of the striped pictures, blue, green, red.
std::array<uint8_t, 3> streifen(uint32_t y)
{
    // The sums wrap at 256: row 100 gives blue 300 - 256 = 44, green 155 and red 3. The colour is
    // the same along a row, which makes the longest runs the formats allow.
    return {static_cast<uint8_t>(y * 3), static_cast<uint8_t>(255 - y), static_cast<uint8_t>(y >> 5)};
}

}  // namespace

// A run-length coded true-colour TGA (type 10), its pixels in the order blue, green, red, which is
// the order `streifen` returns.
std::vector<uint8_t> RleTga(uint16_t breite, uint16_t hoehe)
{
    std::vector<uint8_t> t = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    klein16(t, breite);
    klein16(t, hoehe);
    haenge(t, {24, 0x20});  // 24 bits, rows from the top
    for (uint32_t y = 0; y < hoehe; ++y) {
        const auto f = streifen(y);
        // A packet holds at most 128 pixels, and its first byte is 0x80 plus the count less one: a
        // row of 300 becomes runs of 128, 128 and 44, with the bytes 0xFF, 0xFF and 0xAB. Runs
        // start anew with each row.
        for (uint32_t x = 0; x < breite; x += 128) {
            const uint32_t n = std::min<uint32_t>(128, breite - x);
            haenge(t, {static_cast<uint8_t>(0x80 | (n - 1)), f[0], f[1], f[2]});
        }
    }
    return t;
}

std::vector<uint8_t> RlePcx(uint16_t breite, uint16_t hoehe)
{
    // PCX rows have an even number of bytes in each plane. The runs below cover that padding too,
    // so an odd width gets one byte more of the same colour.
    const uint16_t zeilenBytes = static_cast<uint16_t>((breite + 1) & ~1);
    std::vector<uint8_t> p = {10, 5, 1, 8};
    klein16(p, 0);
    klein16(p, 0);
    // The header holds the last column and row, not the size, after the first ones (0, 0). Both
    // sizes must be at least 1.
    klein16(p, breite - 1u);
    klein16(p, hoehe - 1u);
    klein16(p, 72);
    klein16(p, 72);
    p.insert(p.end(), 48, 0);
    haenge(p, {0, 3});
    klein16(p, zeilenBytes);
    klein16(p, 1);
    // The fields so far take 70 bytes; the header is 128 long and the pixels start right behind
    // it.
    p.resize(128, 0);
    for (uint32_t y = 0; y < hoehe; ++y) {
        const auto f = streifen(y);
        for (int ebene = 0; ebene < 3; ++ebene) {
            const uint8_t wert = f[static_cast<size_t>(2 - ebene)];  // red, green, blue planes
            // The top two bits of a byte mark a run and leave six for the count, hence at most 63:
            // 100 bytes become 0xFF with 63 and 0xE5 with 37.
            for (uint32_t x = 0; x < zeilenBytes; x += 63) {
                const uint32_t n = std::min<uint32_t>(63, zeilenBytes - x);
                haenge(p, {static_cast<uint8_t>(0xC0 | n), wert});
            }
        }
    }
    return p;
}

std::vector<uint8_t> Ras(uint32_t breite, uint32_t hoehe)
{
    std::vector<uint8_t> r;
    // Sun raster rows are padded to an even length: 3 pixels are 9 bytes and take 10.
    const uint32_t zeile = (breite * 3 + 1) & ~1u;
    // The eight numbers of the header: the magic number, width, height, 24 bits, the bytes of
    // data, type 1 (not packed), and no colour map of length 0.
    for (const uint32_t wert : {0x59a66a95u, breite, hoehe, 24u, zeile * hoehe, 1u, 0u, 0u})
        gross32(r, wert);
    for (uint32_t y = 0; y < hoehe; ++y) {
        for (uint32_t x = 0; x < breite; ++x)
            haenge(r, {static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(x + y)});
        r.resize(r.size() + zeile - breite * 3, 0);
    }
    return r;
}

// Raw and packed files show different pictures: the raw one varies along x and y, while the packed
// one has a single value in each row and channel, so that its rows are pure runs.
std::vector<uint8_t> Psd(uint32_t breite, uint32_t hoehe, bool gepackt)
{
    std::vector<uint8_t> p = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
    gross16(p, 3);
    // The height comes first, at offset 14, and the width at 18. `PsdKopf` overwrites both by
    // these offsets, so nothing may move in front of them.
    gross32(p, hoehe);
    gross32(p, breite);
    gross16(p, 8);
    gross16(p, 3);  // RGB
    gross32(p, 0);  // colour mode data
    gross32(p, 0);  // image resources
    gross32(p, 0);  // layers and masks
    gross16(p, gepackt ? 1 : 0);
    if (!gepackt) {
        // PSD keeps the channels apart: all rows of red, then of green, then of blue.
        for (int kanal = 0; kanal < 3; ++kanal)
            for (uint32_t y = 0; y < hoehe; ++y)
                for (uint32_t x = 0; x < breite; ++x)
                    p.push_back(static_cast<uint8_t>(kanal == 0 ? x * 9 : kanal == 1 ? y * 5 : x + y));
        return p;
    }
    // Every row's length first, then the rows: runs of up to 128 (a header 257 - n, the byte), a
    // last single byte as a literal of one.
    const auto zeile = [breite](uint8_t wert) {
        std::vector<uint8_t> z;
        // A row of 300 becomes 128, 128 and 44 copies with the headers 129, 129 and 213. For n = 1
        // the formula would give 256, which does not fit a byte, so a single pixel becomes a
        // literal (header 0).
        for (uint32_t rest = breite; rest > 0;) {
            const uint32_t n = std::min<uint32_t>(rest, 128);
            z.push_back(static_cast<uint8_t>(n == 1 ? 0 : 257 - n));
            z.push_back(wert);
            rest -= n;
        }
        return z;
    };
    std::vector<uint8_t> daten;
    for (int kanal = 0; kanal < 3; ++kanal)
        for (uint32_t y = 0; y < hoehe; ++y) {
            const auto z = zeile(static_cast<uint8_t>(y * (kanal + 3)));
            // The lengths go straight into the file while the packed rows gather in `daten`. The
            // table must be complete for all three channels before the first row.
            gross16(p, static_cast<uint32_t>(z.size()));
            daten.insert(daten.end(), z.begin(), z.end());
        }
    p.insert(p.end(), daten.begin(), daten.end());
    return p;
}

// A raw 2 × 2 picture with the same thumbnail resource `anzahl` times over. The thumbnail claims
// 64 × 48 pixels whatever the JPEG in it really measures.
std::vector<uint8_t> PsdMitVorschau(const std::vector<uint8_t>& jpeg, int anzahl)
{
    std::vector<uint8_t> d = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 3};
    gross32(d, 2);
    gross32(d, 2);
    haenge(d, {0, 8, 0, 3});
    gross32(d, 0);  // no colour mode data
    // The thumbnail resource: its format (JPEG), size, row bytes, bytes, bytes packed, bits, planes, the JPEG.
    std::vector<uint8_t> vorschau;
    // Format 1 is JPEG. The sizes agree among themselves: 64 × 3 = 192 bytes a row, and 192 × 48 =
    // 9216 in all.
    for (const uint32_t v : {1u, 64u, 48u, 192u, 9216u, static_cast<uint32_t>(jpeg.size())})
        gross32(vorschau, v);
    haenge(vorschau, {0, 24, 0, 1});
    vorschau.insert(vorschau.end(), jpeg.begin(), jpeg.end());
    // Resources start at even offsets. The padding is added before the length is taken, so the
    // next resource begins right where the stated length ends.
    if (vorschau.size() % 2)
        vorschau.push_back(0);
    std::vector<uint8_t> quellen;
    for (int i = 0; i < anzahl; ++i) {
        haenge(quellen, {'8', 'B', 'I', 'M', 0x04, 0x0C, 0, 0});
        gross32(quellen, static_cast<uint32_t>(vorschau.size()));
        quellen.insert(quellen.end(), vorschau.begin(), vorschau.end());
    }
    gross32(d, static_cast<uint32_t>(quellen.size()));
    d.insert(d.end(), quellen.begin(), quellen.end());
    gross32(d, 0);  // no layers
    haenge(d, {0, 0});  // raw
    // Four bytes for each of the three channels, the 2 × 2 pixels of one plane, all alike.
    for (const uint8_t wert : {200, 40, 90})
        d.insert(d.end(), 4, wert);
    return d;
}

// Takes the packed 1 × 1 file and writes another size over its header, high byte first. The row
// lengths and rows behind it remain those of 1 × 1, so any larger size promises data that is not
// there.
std::vector<uint8_t> PsdKopf(uint32_t breite, uint32_t hoehe)
{
    auto p = Psd(1, 1, true);
    for (int i = 0; i < 4; ++i) {
        p[14 + static_cast<size_t>(i)] = static_cast<uint8_t>(hoehe >> (24 - 8 * i));
        p[18 + static_cast<size_t>(i)] = static_cast<uint8_t>(breite >> (24 - 8 * i));
    }
    return p;
}

// An empty script and arithmetic coding in place of Huffman's: a sequential JPEG that needs a
// decoder with that support.
std::vector<uint8_t> ArithmetischesJpeg(uint32_t breite, uint32_t hoehe)
{
    return progressiv(breite, hoehe, true, {}, [](uint32_t x, uint32_t y, uint8_t* rgb) {
        rgb[0] = static_cast<uint8_t>(x * 5);
        rgb[1] = static_cast<uint8_t>(y * 3);
        rgb[2] = static_cast<uint8_t>((x ^ y) * 7);
    }, true);
}

std::vector<uint8_t> TiffMitJpegKacheln(uint32_t seite, uint32_t kachel, int wiederholungen)
{
    const std::vector<uint8_t> jpeg = JpegMitWiederholtemScan(kachel, kachel, wiederholungen);
    // Tiles are counted with the broken ones at the edge: 1000 pixels in tiles of 256 make 4 each
    // way, 16 in all.
    const uint32_t kacheln = ((seite + kachel - 1) / kachel) * ((seite + kachel - 1) / kachel);
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    // The stream from offset 8, then the tiles' offsets and byte counts, then the directory.
    const uint32_t stellen = 8 + static_cast<uint32_t>(jpeg.size());
    // Two tables of one LONG for each tile follow the stream, first the offsets, then the lengths.
    // All offsets are 8 and all lengths equal, so every tile decodes the same stream and the file
    // hardly grows with their number.
    const uint32_t laengen = stellen + 4 * kacheln;
    klein32(t, laengen + 4 * kacheln);
    t.insert(t.end(), jpeg.begin(), jpeg.end());
    for (uint32_t i = 0; i < kacheln; ++i)
        klein32(t, 8);
    for (uint32_t i = 0; i < kacheln; ++i)
        klein32(t, static_cast<uint32_t>(jpeg.size()));
    tiffVerzeichnis(t, {{256, kTiffLong, 1, seite}, {257, kTiffLong, 1, seite}, {258, kTiffShort, 1, 8},
                        {259, kTiffShort, 1, 7},  // JPEG
                        {262, kTiffShort, 1, 1}, {277, kTiffShort, 1, 1}, {322, kTiffLong, 1, kachel},
                        {323, kTiffLong, 1, kachel}, {324, kTiffLong, kacheln, stellen}, {325, kTiffLong, kacheln, laengen}});
    return t;
}

std::vector<uint8_t> PcxMitLangenZeilen(uint16_t breite, uint16_t hoehe, uint16_t zeilenBytes)
{
    std::vector<uint8_t> d(128, 0);
    d[0] = 10, d[1] = 5, d[2] = 1, d[3] = 8;  // version 5, run-length coded, 8 bits
    // The last column and row, low byte first, at offsets 8 and 10. The first ones stay 0.
    d[8] = static_cast<uint8_t>(breite - 1), d[9] = static_cast<uint8_t>((breite - 1) >> 8);
    d[10] = static_cast<uint8_t>(hoehe - 1), d[11] = static_cast<uint8_t>((hoehe - 1) >> 8);
    // One plane of 8 bits; the bytes of a row, at 66, are the caller's number and may be far above
    // the width.
    d[65] = 1;
    d[66] = static_cast<uint8_t>(zeilenBytes), d[67] = static_cast<uint8_t>(zeilenBytes >> 8);
    for (uint16_t y = 0; y < hoehe; ++y) {
        // The visible bytes, then the padding in runs of 63.
        for (uint16_t x = 0; x < breite; ++x)
            d.insert(d.end(), {0xC1, static_cast<uint8_t>(x * 16 + y)});
        // A row of 200 bytes for 10 visible pixels has 190 bytes of padding, in runs of 63, 63, 63
        // and 1. Each visible byte is written as a run of one because a plain byte from 0xC0 up
        // would be read as a run's header. Nothing is padded if the row is no longer than the
        // width.
        for (int rest = zeilenBytes - breite; rest > 0; rest -= 63)
            d.insert(d.end(), {static_cast<uint8_t>(0xC0 + std::min(rest, 63)), 0});
    }
    return d;
}

// A fax picture whose strip has the line ends and no pixels between them. A decoder has to find
// its way through `hoehe` lines without a single run.
std::vector<uint8_t> G3NurZeilenenden(uint32_t breite, uint32_t hoehe)
{
    // Two codes of 12 bits fill three bytes, so the loop goes on by two lines. An odd height gets
    // one code more than it has lines: 5 lines give 9 bytes and 6 codes.
    std::vector<uint8_t> enden;
    for (uint32_t y = 0; y < hoehe; y += 2)
        enden.insert(enden.end(), {0x00, 0x10, 0x01});  // two codes 000000000001
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    klein32(t, 8 + static_cast<uint32_t>(enden.size()));
    t.insert(t.end(), enden.begin(), enden.end());
    tiffVerzeichnis(t, {{256, kTiffLong, 1, breite}, {257, kTiffLong, 1, hoehe}, {258, kTiffShort, 1, 1},
                        {259, kTiffShort, 1, 3},  // G3
                        {262, kTiffShort, 1, 0}, {273, kTiffLong, 1, 8}, {277, kTiffShort, 1, 1},
                        {278, kTiffLong, 1, hoehe}, {279, kTiffLong, 1, static_cast<uint32_t>(enden.size())}});
    return t;
}

// The side is written twice, for the canvas and for the frame, low byte first. The image data is
// the same short block for any side, so the file has 35 bytes however large the frame claims to
// be.
std::vector<uint8_t> GifMitLeeremFrame(uint16_t seite)
{
    const uint8_t b = static_cast<uint8_t>(seite), h = static_cast<uint8_t>(seite >> 8);
    return {'G', 'I', 'F', '8', '9', 'a', b, h, b, h, 0x80, 0, 0, 0, 0, 0, 255, 255, 255,
            0x2C, 0, 0, 0, 0, b, h, b, h, 0, 2, 2, 0x4C, 0x01, 0, 0x3B};
}

// Puts `segmente` tiny APP2 segments (length 4: itself and two letters) between the start marker
// and the rest of the JPEG. The JPEG's own start marker is skipped, so it must have at least those
// two bytes.
std::vector<uint8_t> JpegMitVielenSegmenten(int segmente, const std::vector<uint8_t>& jpeg)
{
    std::vector<uint8_t> d = {0xFF, 0xD8};
    for (int i = 0; i < segmente; ++i)
        d.insert(d.end(), {0xFF, 0xE2, 0x00, 0x04, 'I', 'C'});
    d.insert(d.end(), jpeg.begin() + 2, jpeg.end());
    return d;
}

std::vector<uint8_t> IffSchleife()
{
    return {0x46, 0x4f, 0x52, 0x4d, 0x00, 0x00, 0x00, 0x48, 0x49, 0x4c, 0x42, 0x4d, 0x42, 0x4d, 0x48, 0x44,
            0x00, 0x00, 0x00, 0x14, 0x00, 0x08, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00,
            0x00, 0x08, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x08, 0x00, 0x08, 0x42, 0x4d, 0x48,
            0x44, 0x00, 0x00, 0x00, 0x14, 0x23, 0x28, 0x23, 0x28, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x01,
            0x00, 0x00, 0x00, 0x01, 0x01, 0x23, 0x28, 0x23, 0x28, 0x42, 0x4f, 0x44, 0x59, 0x00, 0x00, 0x00};
}

// A 16 × 1 picture with a byte for each pixel, whose body is nothing but the code 0x80. In
// ByteRun1 that code does nothing, so the body's two bytes give no pixel and a decoder must notice
// the end of the data itself.
std::vector<uint8_t> IffMitLeerlauf()
{
    std::vector<uint8_t> inhalt = {'P', 'B', 'M', ' ', 'B', 'M', 'H', 'D', 0, 0, 0, 20};
    gross16(inhalt, 16);
    gross16(inhalt, 1);
    haenge(inhalt, {0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1});
    gross16(inhalt, 16);
    gross16(inhalt, 1);
    haenge(inhalt, {'B', 'O', 'D', 'Y', 0, 0, 0, 2, 0x80, 0x80});
    std::vector<uint8_t> d = {'F', 'O', 'R', 'M'};
    gross32(d, static_cast<uint32_t>(inhalt.size()));
    d.insert(d.end(), inhalt.begin(), inhalt.end());
    return d;
}

// A complete header and offset table, then just `bytes` zeros where the chunks should be. `bytes`
// must be at least 8.
std::vector<uint8_t> ExrOhneChunks(uint32_t breite, uint32_t hoehe, size_t bytes)
{
    const uint32_t chunks = (hoehe + 15) / 16;
    std::vector<uint8_t> d = exrKopf(Exrform{breite, hoehe, 3}, chunks);
    const uint64_t daten = d.size() + uint64_t{chunks} * 8;
    for (uint32_t i = 0; i < chunks; ++i) {
        // The offsets advance by 8, the size of a chunk's header, and stay at the last place where
        // one still fits: with 24 bytes they are 0, 8, 16, 16, … from the start of the data. So
        // all of them point into the file.
        const uint64_t stelle = daten + std::min<uint64_t>(uint64_t{i} * 8, bytes - 8);
        klein32(d, static_cast<uint32_t>(stelle));
        klein32(d, static_cast<uint32_t>(stelle >> 32));
    }
    d.resize(d.size() + bytes);
    return d;
}

// A picture of 20 × 12 in tiles of 16 × 8, so that the right column is 4 wide and the lower row 4
// high. It is unpacked and complete, two tiles each way.
std::vector<uint8_t> GekacheltesExr()
{
    Exrform form{20, 12, 0};
    form.kachelBreite = 16;
    form.kachelHoehe = 8;
    std::vector<uint8_t> d = exrKopf(form, 4);
    const size_t tabelle = d.size();
    // The table is reserved first and filled as each tile is placed, because a tile's offset is
    // the size of the file at that moment.
    d.resize(tabelle + 4 * 8);
    for (uint32_t ky = 0; ky < 2; ++ky)
        for (uint32_t kx = 0; kx < 2; ++kx) {
            const uint64_t stelle = d.size();
            for (size_t i = 0; i < 8; ++i)
                d[tabelle + (ky * 2 + kx) * 8 + i] = static_cast<uint8_t>(stelle >> (8 * i));
            const uint32_t breite = kx == 0 ? 16 : 4, hoehe = ky == 0 ? 8 : 4;
            // A tile's header: its column and row, its level in both directions (0), and its bytes
            // at three channels of two bytes a pixel: 768 for the full tile, 96 for the corner of
            // 4 × 4.
            for (uint32_t v : {kx, ky, 0u, 0u, breite * hoehe * 3 * 2})
                klein32(d, v);
            // Each row of the tile: its blues, greens and reds.
            for (uint32_t y = 0; y < hoehe; ++y)
                for (uint32_t kanal = 0; kanal < 3; ++kanal)
                    for (uint32_t x = 0; x < breite; ++x)
                        klein16(d, 0x3000 + 0x100 * kanal + 16 * (ky * 8 + y) + kx * 16 + x);
        }
    return d;
}

std::vector<uint8_t> SchwarzesExr(uint32_t breite, uint32_t hoehe)
{
    // A chunk of 16 black lines as OpenEXR's ZIP stores it: its bytes split into halves (all 0),
    // each byte then as its difference to the one before plus 128, deflated.
    const uint32_t chunks = (hoehe + 15) / 16;
    std::vector<uint8_t> d = exrKopf(Exrform{breite, hoehe, 3}, chunks);
    const auto gepackt = [breite](uint32_t zeilen) {
        // Six bytes a pixel, three halves. The first byte has none before it and stands as it is,
        // 0; from then on a difference of 0 is written as 128.
        std::vector<uint8_t> roh(size_t{zeilen} * breite * 6, 128);
        roh[0] = 0;
        std::vector<uint8_t> z(compressBound(static_cast<uLong>(roh.size())));
        uLongf laenge = static_cast<uLongf>(z.size());
        compress(z.data(), &laenge, roh.data(), static_cast<uLong>(roh.size()));
        z.resize(laenge);
        return z;
    };
    // Two packed chunks serve for the whole picture, however high: one of 16 lines and one for the
    // remainder. With 40 lines there are three chunks and the last has 8 lines; with 32 the last
    // is a full one.
    const std::vector<uint8_t> voll = gepackt(16), rest = hoehe % 16 != 0 ? gepackt(hoehe % 16) : voll;
    const size_t tabelle = d.size();
    d.resize(tabelle + size_t{chunks} * 8);
    for (uint32_t i = 0; i < chunks; ++i) {
        const uint64_t stelle = d.size();
        for (size_t b = 0; b < 8; ++b)
            d[tabelle + size_t{i} * 8 + b] = static_cast<uint8_t>(stelle >> (8 * b));
        const std::vector<uint8_t>& daten = i + 1 == chunks ? rest : voll;
        // A chunk starts with its first line and the length of its data.
        klein32(d, i * 16);
        klein32(d, static_cast<uint32_t>(daten.size()));
        d.insert(d.end(), daten.begin(), daten.end());
    }
    return d;
}

// Valid headers and offset tables around chunks of noise: a reader comes as far as unpacking, and
// there the data makes no sense. All chunks hold the same bytes.
std::vector<uint8_t> ExrMitChunks(const Exrform& form, size_t datenJeChunk)
{
    const uint32_t zeilen = exrZeilen(form.compression), chunks = (form.hoehe + zeilen - 1) / zeilen;
    std::vector<uint8_t> d = exrKopf(form, chunks);
    // In a file of several parts each chunk begins with the number of its part, 4 bytes more than
    // the line and the length.
    const size_t tabellen = d.size(), kopf = form.teile > 1 ? 12 : 8;
    d.resize(tabellen + size_t{form.teile} * chunks * 8);
    const std::vector<uint8_t> muell = Rauschen(datenJeChunk);
    for (uint32_t teil = 0; teil < form.teile; ++teil)
        for (uint32_t i = 0; i < chunks; ++i) {
            // Moves the first chunk of the first part back into the offset table: its offset
            // points `ueberlappung` bytes before the table's end, and that many bytes of its
            // header are left out, as the table's last bytes stand in their place. The number must
            // not exceed the header's 8 or 12 bytes.
            const uint32_t ueber = teil == 0 && i == 0 ? form.ueberlappung : 0;
            const uint64_t stelle = d.size() - ueber;
            for (size_t b = 0; b < 8; ++b)
                d[tabellen + (size_t{teil} * chunks + i) * 8 + b] = static_cast<uint8_t>(stelle >> (8 * b));
            std::vector<uint8_t> chunkkopf;
            if (kopf == 12)
                klein32(chunkkopf, teil);
            klein32(chunkkopf, i * zeilen);
            klein32(chunkkopf, static_cast<uint32_t>(datenJeChunk));
            d.insert(d.end(), chunkkopf.begin() + ueber, chunkkopf.end());
            d.insert(d.end(), muell.begin(), muell.end());
        }
    return d;
}

std::vector<uint8_t> HdrKopf(uint32_t breite, uint32_t hoehe)
{
    // The size line "-Y height +X width" means rows from the top, each from the left. The empty
    // line before it ends the header.
    const std::string kopf = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(hoehe) + " +X " +
                             std::to_string(breite) + "\n";
    std::vector<uint8_t> d(kopf.begin(), kopf.end());
    // A row's run-length start, then runs of one value.
    d.insert(d.end(), {2, 2, static_cast<uint8_t>(breite >> 8), static_cast<uint8_t>(breite), 0xFF, 0x80, 0xFF, 0x80,
                       0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80, 0xFF, 0x80});
    // Each pair 0xFF, 0x80 is a run of 127 equal bytes, so the six pairs give 762 bytes, where a
    // row needs four times its width. Zeros then fill the file up to at least 69 bytes.
    d.resize(std::max<size_t>(d.size(), 69), 0);
    return d;
}

std::vector<uint8_t> WebpKopf(uint32_t breite, uint32_t hoehe)
{
    // VP8L: its signature, then width - 1 and height - 1 in 14 bits each, no alpha, version 0.
    const uint32_t masse = ((breite - 1) & 0x3FFF) | (((hoehe - 1) & 0x3FFF) << 14);
    std::vector<uint8_t> vp8l = {0x2F};
    klein32(vp8l, masse);
    // Sixteen zero bytes in place of the coded picture, so that the header is not the end of the
    // file.
    vp8l.insert(vp8l.end(), 16, 0);
    std::vector<uint8_t> d = {'R', 'I', 'F', 'F'};
    klein32(d, static_cast<uint32_t>(4 + 8 + vp8l.size()));
    d.insert(d.end(), {'W', 'E', 'B', 'P', 'V', 'P', '8', 'L'});
    klein32(d, static_cast<uint32_t>(vp8l.size()));
    d.insert(d.end(), vp8l.begin(), vp8l.end());
    return d;
}

// An xorshift generator from a fixed start: the same `n` always gives the same bytes, and a longer
// result begins with the shorter one. The state can never become 0, at which it would stay,
// because the start is not 0. The highest byte of each state is taken.
std::vector<uint8_t> Rauschen(size_t n)
{
    std::vector<uint8_t> bytes(n);
    uint32_t zustand = 2463534242u;
    for (uint8_t& b : bytes) {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 17;
        zustand ^= zustand << 5;
        b = static_cast<uint8_t>(zustand >> 24);
    }
    return bytes;
}

// A valid frame header, lossless or lossy, before data of the caller's choice, so a decoder
// accepts the size and then meets that data.
std::vector<uint8_t> WebpMitDaten(bool verlustfrei, uint32_t breite, uint32_t hoehe, const std::vector<uint8_t>& daten)
{
    std::vector<uint8_t> bild;
    if (verlustfrei) {
        // Its signature, then width - 1 and height - 1 in 14 bits each, no alpha, version 0.
        bild = {0x2F};
        // 640 × 480 becomes 639 + 479 × 16384 = 7848575. Anything above 14 bits is cut off, so
        // sizes go from 1 to 16384.
        klein32(bild, ((breite - 1) & 0x3FFF) | (((hoehe - 1) & 0x3FFF) << 14));
    } else {
        // The frame tag: a key frame of version 0, shown, its first partition's length in 19 bits;
        // the start code, then width and height in 14 bits each, unscaled.
        const auto erste = static_cast<uint32_t>(daten.size() / 2);
        // The first partition is said to be half of the data. For 1,000 bytes: 500 × 32 + 16 =
        // 16016, written as 0x90, 0x3E, 0x00. The length has room for 19 bits.
        const uint32_t marke = 0x10 | (erste << 5);
        bild = {static_cast<uint8_t>(marke), static_cast<uint8_t>(marke >> 8), static_cast<uint8_t>(marke >> 16), 0x9D, 0x01, 0x2A};
        klein16(bild, breite & 0x3FFF);
        klein16(bild, hoehe & 0x3FFF);
    }
    bild.insert(bild.end(), daten.begin(), daten.end());
    // RIFF chunks have an even length. The filler is added before the lengths are written, so both
    // of them count it.
    if (bild.size() % 2)
        bild.push_back(0);
    std::vector<uint8_t> d = {'R', 'I', 'F', 'F'};
    klein32(d, static_cast<uint32_t>(4 + 8 + bild.size()));
    d.insert(d.end(), {'W', 'E', 'B', 'P', 'V', 'P', '8', static_cast<uint8_t>(verlustfrei ? 'L' : ' ')});
    klein32(d, static_cast<uint32_t>(bild.size()));
    d.insert(d.end(), bild.begin(), bild.end());
    return d;
}

// `bgra` must hold breite × hoehe × 4 bytes without gaps between the rows. Lossy files get quality
// 90. If libwebp fails it returns 0 bytes, and the result is empty. The buffer is libwebp's and
// goes back through WebPFree.
std::vector<uint8_t> WebpAus(const std::vector<uint8_t>& bgra, int breite, int hoehe, bool verlustfrei)
{
    uint8_t* kodiert = nullptr;
    const size_t n = verlustfrei ? WebPEncodeLosslessBGRA(bgra.data(), breite, hoehe, breite * 4, &kodiert)
                                 : WebPEncodeBGRA(bgra.data(), breite, hoehe, breite * 4, 90, &kodiert);
    std::vector<uint8_t> d(kodiert, kodiert + n);
    WebPFree(kodiert);
    return d;
}

std::vector<uint8_t> WebpMitStreifen()
{
    std::vector<uint8_t> streifen;
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x) {
            // Columns alternate between black and white, the finest pattern there is: any
            // averaging of neighbouring pixels turns it grey, which a test can see.
            const uint8_t wert = x % 2 ? 255 : 0;
            streifen.insert(streifen.end(), {wert, wert, wert, 255});
        }
    return WebpAus(streifen, 1600, 1200, true);
}

// Shortens the first partition of a real lossy file to `bytes` and mends the lengths around it, so
// the container is sound and the coded header data ends too early. An empty result means that the
// file had another layout or a first partition no longer than `bytes`.
std::vector<uint8_t> WebpMitKurzerErsterPartition(int breite, int hoehe, uint32_t bytes)
{
    std::vector<uint8_t> bgra;
    for (int i = 0; i < breite * hoehe; ++i)
        bgra.insert(bgra.end(), {90, 140, 200, 255});
    std::vector<uint8_t> d = WebpAus(bgra, breite, hoehe, false);
    // A simple file: "RIFF", its length, "WEBP", the chunk "VP8 " and its length, then the frame
    // tag, the start code and the size (10 bytes), then the first partition.
    if (d.size() < 30 || std::memcmp(d.data() + 12, "VP8 ", 4) != 0)
        return {};
    // The frame tag stands at 20, behind the RIFF header (12) and the chunk's own (8). Its low
    // five bits are flags and the 19 above them are the first partition's length.
    const uint32_t marke = d[20] | d[21] << 8 | d[22] << 16;
    const uint32_t erste = marke >> 5;
    if (erste <= bytes)
        return {};
    // Cuts out the partition's tail and leaves what follows it, which moves up. The flags are then
    // put back unchanged with the new length, so a decoder finds the next partition where it
    // expects it.
    d.erase(d.begin() + 30 + bytes, d.begin() + 30 + erste);
    const uint32_t neu = (marke & 0x1F) | bytes << 5;
    d[20] = static_cast<uint8_t>(neu), d[21] = static_cast<uint8_t>(neu >> 8), d[22] = static_cast<uint8_t>(neu >> 16);
    // The chunk's data keep an even length.
    const size_t chunk = d.size() - 20;
    const size_t gerade = chunk + (chunk & 1);
    d.resize(20 + gerade, 0);
    // The chunk's length leaves out the filler byte, as RIFF wants, while the file's length counts
    // it: data of 101 bytes gives 101 at offset 16 and 122 - 8 = 114 at offset 4.
    for (size_t i = 0; i < 4; ++i) {
        d[16 + i] = static_cast<uint8_t>(chunk >> (8 * i));
        d[4 + i] = static_cast<uint8_t>((d.size() - 8) >> (8 * i));
    }
    return d;
}

// Canvas, frame size, place and picture are all the caller's and are not checked against each
// other, so a frame can reach over the canvas or differ from the picture in it.
std::vector<uint8_t> WebpAnimation(std::array<uint32_t, 2> leinwand, std::array<uint32_t, 2> frame, uint32_t x, uint32_t y,
                                   const std::vector<uint8_t>& bild)
{
    const auto klein24 = [](std::vector<uint8_t>& d, uint32_t v) { haenge(d, {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16)}); };
    const auto chunk = [](std::vector<uint8_t>& d, const char* art, const std::vector<uint8_t>& daten) {
        d.insert(d.end(), art, art + 4);
        klein32(d, static_cast<uint32_t>(daten.size()));
        d.insert(d.end(), daten.begin(), daten.end());
        // The filler for an odd length is not counted in the length, which was written before.
        if (daten.size() % 2)
            d.push_back(0);
    };
    // The flag for an animation and three reserved bytes. Widths and heights are stored less one
    // in 24 bits, for the canvas as for the frame.
    std::vector<uint8_t> x8 = {0x02, 0, 0, 0};
    klein24(x8, leinwand[0] - 1);
    klein24(x8, leinwand[1] - 1);
    // The frame: its place in units of 2 pixels, its size, its time, then the file's chunks.
    std::vector<uint8_t> anmf;
    // An odd place loses its last bit: 5 is stored as 2 and read back as 4.
    klein24(anmf, x / 2);
    klein24(anmf, y / 2);
    klein24(anmf, frame[0] - 1);
    klein24(anmf, frame[1] - 1);
    haenge(anmf, {100, 0, 0, 0});
    // Skips "RIFF", the length and "WEBP" of a whole WebP file and takes its chunks. A picture of
    // 12 bytes or fewer gives a frame without any.
    if (bild.size() > 12)
        anmf.insert(anmf.end(), bild.begin() + 12, bild.end());
    std::vector<uint8_t> chunks;
    chunk(chunks, "VP8X", x8);
    chunk(chunks, "ANIM", {0, 0, 0, 0, 0, 0});
    chunk(chunks, "ANMF", anmf);
    std::vector<uint8_t> d = {'R', 'I', 'F', 'F'};
    klein32(d, static_cast<uint32_t>(4 + chunks.size()));
    haenge(d, {'W', 'E', 'B', 'P'});
    d.insert(d.end(), chunks.begin(), chunks.end());
    return d;
}

// The JDAT chunk states a length of 2^31, one more than PNG's chunks may have, and the file ends
// soon after. Read as a signed number the length would be negative.
std::vector<uint8_t> JngMitLangemJdat()
{
    std::vector<uint8_t> d = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> jhdr;
    gross32(jhdr, 8);
    gross32(jhdr, 8);
    haenge(jhdr, {10, 8, 8, 0, 0, 0, 0, 0});
    pngChunk(d, "JHDR", jhdr);
    gross32(d, 0x80000000u);
    haenge(d, {'J', 'D', 'A', 'T'});
    const std::vector<uint8_t> jpeg = JpegMitScans(8, 8, 10);
    // 44 bytes stand before the JPEG, so at most 71 of it are taken and the file ends at 115,
    // without check sum or end chunk.
    d.insert(d.end(), jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(std::min<size_t>(jpeg.size(), 115 - d.size())));
    return d;
}

std::vector<uint8_t> JpegJeKomponenteEinScan(uint32_t breite, uint32_t hoehe)
{
    // Three scans over all 64 coefficients, one for each component. There are no bands and no
    // refinements, so this is a sequential JPEG although it has several scans.
    return progressiv(breite, hoehe, true, {scan({0}, 0, 63, 0, 0), scan({1}, 0, 63, 0, 0), scan({2}, 0, 63, 0, 0)},
                      [](uint32_t x, uint32_t y, uint8_t* p) {
                          p[0] = static_cast<uint8_t>(x * 5);
                          p[1] = static_cast<uint8_t>(y * 9);
                          p[2] = static_cast<uint8_t>(x + y);
                      });
}

// `scan` counts from 1. The zeros go directly in front of that scan's marker, where a decoder that
// has finished the previous scan looks for the next one. If the JPEG has fewer scans it comes back
// unchanged.
std::vector<uint8_t> MitBytesVorScan(std::vector<uint8_t> jpeg, int scan, size_t bytes)
{
    for (size_t i = 2, scans = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA && ++scans == static_cast<size_t>(scan)) {
            jpeg.insert(jpeg.begin() + static_cast<ptrdiff_t>(i), bytes, 0);
            break;
        }
    return jpeg;
}

// The strips differ only in how often their scan is repeated, so `scans` says for each strip how
// much work it takes. A number below 1 counts as 1.
std::vector<uint8_t> TiffMitJpegStreifen(uint32_t breite, uint32_t streifenHoehe, const std::vector<int>& scans)
{
    // Each strip its own grey baseline JPEG, its one scan standing as often as asked.
    std::vector<std::vector<uint8_t>> stroeme;
    const std::vector<uint8_t> jpeg =
        progressiv(breite, streifenHoehe, false, {}, [](uint32_t x, uint32_t y, uint8_t* p) { *p = static_cast<uint8_t>(x * 7 + y * 3); });
    size_t sos = 2;
    while (sos + 1 < jpeg.size() && !(jpeg[sos] == 0xFF && jpeg[sos + 1] == 0xDA))
        ++sos;
    // Head and scan are cut off before the end marker, the extra copies from `sos` on are added,
    // and the marker is put back last. The copies then belong to the same picture.
    const size_t ende = jpeg.size() - 2;  // the end marker follows the one scan's data
    for (const int n : scans) {
        std::vector<uint8_t> strom(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(ende));
        for (int i = 1; i < n; ++i)
            strom.insert(strom.end(), jpeg.begin() + static_cast<ptrdiff_t>(sos), jpeg.begin() + static_cast<ptrdiff_t>(ende));
        strom.insert(strom.end(), {0xFF, 0xD9});
        stroeme.push_back(std::move(strom));
    }
    const auto streifen = static_cast<uint32_t>(stroeme.size());
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    uint32_t stelle = 8;
    for (const auto& s : stroeme)
        stelle += static_cast<uint32_t>(s.size());
    const uint32_t stellen = stelle, laengen = stellen + 4 * streifen;
    klein32(t, laengen + 4 * streifen);
    for (const auto& s : stroeme)
        t.insert(t.end(), s.begin(), s.end());
    // The step adds the length of the current stream before `i` moves on, so each offset is the
    // start of its own stream. Turned round, it would add the wrong stream's length and read past
    // the last one.
    for (uint32_t i = 0, anfang = 8; i < streifen; anfang += static_cast<uint32_t>(stroeme[i].size()), ++i)
        klein32(t, anfang);
    for (const auto& s : stroeme)
        klein32(t, static_cast<uint32_t>(s.size()));
    // With a single strip tags 273 and 279 have one LONG each, which TIFF keeps in the entry
    // itself: then the offset 8 and the length stand there directly. With more strips they point
    // to the two tables.
    tiffVerzeichnis(t, {{256, kTiffLong, 1, breite}, {257, kTiffLong, 1, streifenHoehe * streifen}, {258, kTiffShort, 1, 8},
                        {259, kTiffShort, 1, 7},  // JPEG
                        {262, kTiffShort, 1, 1}, {273, kTiffLong, streifen, streifen == 1 ? 8 : stellen},
                        {277, kTiffShort, 1, 1}, {278, kTiffLong, 1, streifenHoehe},
                        {279, kTiffLong, streifen, streifen == 1 ? static_cast<uint32_t>(stroeme[0].size()) : laengen}});
    return t;
}

// The smallest coded data a picture can have with these tables. `bloecke` is how many blocks are
// really there and need not match the size; 256 × 256 pixels have 1,024.
std::vector<uint8_t> JpegMitZweiBitJeBlock(uint16_t breite, uint16_t hoehe, uint64_t bloecke)
{
    std::vector<uint8_t> j = {0xFF, 0xD8};
    grauesJpegBisZumScan(j, breite, hoehe);
    // Four blocks a byte of zero bits; the last byte filled up with ones.
    j.insert(j.end(), static_cast<size_t>(bloecke / 4), 0);
    // 1,022 blocks are 255 zero bytes and two blocks more, four zero bits, so the last byte is
    // 0xFF >> 4 = 0x0F. It can never be 0xFF, which would need a zero byte behind it.
    if (const uint64_t rest = bloecke % 4; rest != 0)
        j.push_back(static_cast<uint8_t>(0xFF >> (2 * rest)));
    haenge(j, {0xFF, 0xD9});
    return j;
}

// Writes the start of another file over the middle of the third scan's data, so that a start
// marker and segments stand where coded bits belong. `jpeg` must have at least three scans, as the
// progressive ones made here do.
std::vector<uint8_t> JpegMitFremdemKopfImScan(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& kopf)
{
    // The third scan's data: from the end of its header to the next marker.
    size_t anfang = 0;
    for (int gefunden = 0, i = 2; i + 3 < static_cast<int>(jpeg.size()); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA && ++gefunden == 3) {
            anfang = static_cast<size_t>(i) + 2 + static_cast<size_t>(jpeg[i + 2] << 8 | jpeg[i + 3]);
            break;
        }
    size_t ende = anfang;
    while (ende + 1 < jpeg.size() && !(jpeg[ende] == 0xFF && jpeg[ende + 1] != 0x00 && (jpeg[ende + 1] < 0xD0 || jpeg[ende + 1] > 0xD7)))
        ++ende;
    std::vector<uint8_t> aus = jpeg;
    const size_t mitte = anfang + (ende - anfang) / 2;
    // The bytes are replaced, not inserted, so the length stays the same. A long `kopf` can run
    // beyond the third scan into what follows and is cut at the end of the file.
    const size_t n = std::min(kopf.size(), aus.size() - mitte);
    std::copy_n(kopf.begin(), n, aus.begin() + static_cast<ptrdiff_t>(mitte));
    return aus;
}

namespace {

// Noise in colour, so that every block's codes take bits.
void rauschen(uint32_t x, uint32_t y, uint8_t* p)
{
    // The start depends on the place alone, so the same pixel has the same colour in every picture
    // and every run. The three channels are successive states of one generator and thus differ
    // from each other.
    uint32_t z = x * 2654435761u ^ (y + 1) * 2246822519u;
    for (int k = 0; k < 3; ++k) {
        z ^= z << 13;
        z ^= z >> 17;
        z ^= z << 5;
        p[k] = static_cast<uint8_t>(z >> 24);
    }
}

}  // namespace

std::vector<uint8_t> JpegAusRauschen(uint32_t breite, uint32_t hoehe)
{
    return progressiv(breite, hoehe, true, {}, rauschen);
}

// Each case has a name, a file and whether the picture in it is complete and undamaged. All of
// them come from a few base files, by cutting, inserting or swapping, so a case can be compared
// with its whole counterpart.
std::vector<Jpegfall> Jpegfaelle()
{
    const std::vector<uint8_t> ganz = JpegAusRauschen(640, 480);
    const std::vector<uint8_t> gestuft = progressiv(640, 480, true, vieleScans(10), rauschen);
    const auto teil = [](const std::vector<uint8_t>& b, size_t n) { return std::vector<uint8_t>(b.begin(), b.begin() + static_cast<ptrdiff_t>(n)); };
    // Cut within the data of its only scan, at `anteil`, and closed with an end marker.
    const auto geschlossen = [&teil](const std::vector<uint8_t>& b, double anteil) {
        auto g = teil(b, static_cast<size_t>(static_cast<double>(b.size()) * anteil));
        haenge(g, {0xFF, 0xD9});
        return g;
    };
    // 65,535 zeros after the end marker. They belong to no picture, so the case counts as
    // complete, though the file does not end with the marker.
    auto mitAnhang = ganz;
    mitAnhang.resize(ganz.size() + 65535, 0);
    // 256 × 256 grey: 1,024 blocks.
    const auto zweiBit = [](uint64_t bloecke) { return JpegMitZweiBitJeBlock(256, 256, bloecke); };
    // 160 × 48: 30 MCUs, a restart marker after each but the last, RST0 to RST7 over again.
    const std::vector<uint8_t> neustarts = JpegMitNeustarts(160, 48, 1);
    // Colour at 4:2:0 has MCUs of 16 × 16: 10 across and 3 down are 30, and between 30 intervals
    // stand 29 markers. The check stops the tests if libjpeg ever lays them out differently, since
    // the places used below would then be others.
    std::vector<size_t> nummern;  // where the restart markers' numbers stand
    for (size_t i = 0; i + 1 < neustarts.size(); ++i)
        if (neustarts[i] == 0xFF && neustarts[i + 1] >= 0xD0 && neustarts[i + 1] <= 0xD7)
            nummern.push_back(i + 1);
    if (nummern.size() != 29)
        throw std::logic_error("the restart markers of 30 intervals");
    auto vertauscht = neustarts;
    // The third and fourth markers, RST2 and RST3, change places. No byte is lost, so the order of
    // the numbers is the one sign of the damage.
    std::swap(vertauscht[nummern[2]], vertauscht[nummern[3]]);
    // The number of the last marker is at `back()`, its 0xFF one byte before. Cutting there
    // removes the marker and the whole last interval, and the end marker is put back so that the
    // file looks finished.
    auto ohneLetztesIntervall = teil(neustarts, nummern.back() - 1);
    haenge(ohneLetztesIntervall, {0xFF, 0xD9});
    return {
        {"ganz", ganz, true},
        {"progressiv", gestuft, true},
        {"mit Anhang", mitAnhang, true},
        {"ohne Endmarke", teil(ganz, ganz.size() - 2), false},
        {"in den Daten", teil(ganz, ganz.size() * 3 / 5), false},
        {"progressiv in den Daten", teil(gestuft, gestuft.size() / 2), false},
        {"im Kopf", teil(ganz, 40), false},
        {"zwei Bit je Block, ganz", zweiBit(1024), true},
        {"zwei Bit je Block, vier Bloecke zu wenig", zweiBit(1020), false},
        {"zwei Bit je Block, die Haelfte", zweiBit(512), false},
        {"ein fremder Kopf in den Daten", JpegMitFremdemKopfImScan(gestuft, teil(ganz, 600)), false},
        {"ein Byte vor dem zweiten Scan", MitBytesVorScan(gestuft, 2, 1), false},
        {"5000 Bytes vor dem zweiten Scan", MitBytesVorScan(gestuft, 2, 5000), false},
        {"je Komponente ein Scan", JpegJeKomponenteEinScan(64, 48), true},
        {"ein Byte vor dem zweiten Komponentenscan", MitBytesVorScan(JpegJeKomponenteEinScan(64, 48), 2, 1), false},
        {"viele Segmente vor dem Bild", JpegMitVielenSegmenten(5000, ganz), true},
        {"in den Daten geschlossen", geschlossen(ganz, 0.6), false},
        {"kurz vor dem Ende geschlossen", geschlossen(ganz, 0.98), false},
        {"dreissig Neustartintervalle", neustarts, true},
        {"progressiv, dreissig Neustartintervalle", JpegMitNeustarts(160, 48, 1, true), true},
        {"Neustartmarken vertauscht", vertauscht, false},
        {"das letzte Neustartintervall fehlt", ohneLetztesIntervall, false},
    };
}

// A GIF header with a palette of two colours, and then, where its first block should begin, a RIFF
// file. The first bytes say GIF while a search further in finds a WebP.
std::vector<uint8_t> GifMitWebp(uint16_t seite)
{
    std::vector<uint8_t> g = {'G', 'I', 'F', '8', '9', 'a'};
    klein16(g, seite);
    klein16(g, seite);
    haenge(g, {0x80, 0, 0, 0, 0, 0, 255, 255, 255});
    // The start of a lossless WebP.
    haenge(g, {'R', 'I', 'F', 'F', 26, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L', 13, 0, 0, 0,
               0x2F, 0, 0, 0, 0x10, 0x07, 0x10, 0x11, 0x11, 0x88, 0x88, 0xFE, 0x07, 0});
    return g;
}

// An 8-bit bitmap with header and palette but no pixels; `mitEnde` adds the code for the end of
// the bitmap, so the data is then finished though empty. A negative height passes through the cast
// as two's complement, BMP's sign for rows from the top.
std::vector<uint8_t> Rle8BmpOhneDaten(int32_t breite, int32_t hoehe, bool mitEnde)
{
    // 14 bytes of file header, 40 of picture header and 256 colours of 4 bytes: the pixels would
    // start at 1078.
    const uint32_t daten = 14 + 40 + 4 * 256;
    std::vector<uint8_t> b = {'B', 'M'};
    klein32(b, daten + (mitEnde ? 2 : 0));
    klein32(b, 0);
    klein32(b, daten);
    klein32(b, 40);
    klein32(b, static_cast<uint32_t>(breite));
    klein32(b, static_cast<uint32_t>(hoehe));
    klein16(b, 1);
    klein16(b, 8);
    klein32(b, 1);  // RLE8
    // The size of the data, the two resolutions and the two counts of colours. A count of 0 means
    // the full palette for the bit depth.
    for (int i = 0; i < 5; ++i)
        klein32(b, 0);
    for (uint32_t i = 0; i < 256; ++i)
        haenge(b, {uint8_t(i), uint8_t(i), uint8_t(i), 0});
    if (mitEnde)
        haenge(b, {0, 1});
    return b;
}

std::vector<uint8_t> RleBmpMitLangenLaeufen(bool vier, size_t bytes)
{
    const uint32_t farben = vier ? 16 : 256, daten = 14 + 40 + 4 * farben;
    // A run is two bytes and stands in both rows, hence the division by 4: 5,086 bytes at 8 bits
    // leave 5,086 - 1,078 - 8 = 4,000 and give 1,000 runs in each row. If `bytes` is too small for
    // the headers there are no runs.
    const size_t laeufe = bytes > daten + 8 ? (bytes - daten - 8) / 4 : 0;  // of each row
    std::vector<uint8_t> b = {'B', 'M'};
    klein32(b, static_cast<uint32_t>(daten + 8 + 4 * laeufe));
    klein32(b, 0);
    klein32(b, daten);
    klein32(b, 40);
    klein32(b, 1);
    klein32(b, 2);
    klein16(b, 1);
    klein16(b, vier ? 4 : 8);
    klein32(b, vier ? 2 : 1);  // RLE4, RLE8
    for (int i = 0; i < 5; ++i)
        klein32(b, 0);
    for (uint32_t i = 0; i < farben; ++i)
        haenge(b, {uint8_t(i * 16), uint8_t(i), uint8_t(255 - i), 0});
    // The picture is one pixel wide and two rows high, but each run claims 255 pixels, so nearly
    // all of them fall outside the row. The code 0, 0 ends the first row and 0, 1 the bitmap.
    for (const uint8_t ende : {0, 1}) {
        b.reserve(b.size() + 2 * laeufe + 2);
        for (size_t i = 0; i < laeufe; ++i)
            haenge(b, {255, 0x12});
        haenge(b, {0, ende});
    }
    return b;
}

// `eintraege` entries that all point at the same bitmap: 16 bytes for each, and one picture of
// 1,384 bytes. A reader that decodes them all does the same work again and again.
std::vector<uint8_t> IconMitVielenEintraegen(uint16_t eintraege)
{
    // One bitmap of 16 × 16 at 8 bits: its header (the height counting the mask), 256 colours,
    // the rows, the mask.
    std::vector<uint8_t> bild;
    klein32(bild, 40);
    klein32(bild, 16);
    klein32(bild, 32);
    klein16(bild, 1);
    klein16(bild, 8);
    for (int i = 0; i < 6; ++i)
        klein32(bild, 0);
    for (uint32_t i = 0; i < 256; ++i)
        haenge(bild, {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0});
    // 256 bytes of pixels and a mask of 16 rows, each of 2 bytes padded to 4, all filled with one
    // value.
    bild.resize(bild.size() + 16 * 16 + 16 * 4, 0x21);
    std::vector<uint8_t> ico = {0, 0, 1, 0};
    klein16(ico, eintraege);
    // The bitmap follows the whole directory, 6 bytes and 16 for each entry, in 32 bits because
    // 65,535 entries already take more than a megabyte.
    const uint32_t stelle = 6 + 16 * uint32_t{eintraege};
    for (uint32_t i = 0; i < eintraege; ++i) {
        haenge(ico, {16, 16, 0, 0});
        klein16(ico, 1);
        klein16(ico, 8);
        klein32(ico, static_cast<uint32_t>(bild.size()));
        klein32(ico, stelle);
    }
    ico.insert(ico.end(), bild.begin(), bild.end());
    return ico;
}

std::vector<uint8_t> IconMitPng(uint32_t seite)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> kopf;
    gross32(kopf, seite);
    gross32(kopf, seite);
    haenge(kopf, {1, 0, 0, 0, 0});
    pngChunk(png, "IHDR", kopf);
    // At one bit a pixel a row is the filter byte and the pixels rounded up to bytes: 126 bytes
    // for a side of 1000. This keeps a very large picture tiny once packed.
    pngChunk(png, "IDAT", gepackteZeilen(std::vector<uint8_t>(1 + (size_t{seite} + 7) / 8, 0), seite));
    pngChunk(png, "IEND", {});
    // ICONDIR, one entry (0 stands for 256 and more), then the PNG.
    std::vector<uint8_t> ico = {0, 0, 1, 0, 1, 0};
    haenge(ico, {uint8_t(seite >= 256 ? 0 : seite), uint8_t(seite >= 256 ? 0 : seite), 0, 0});
    klein16(ico, 1);
    klein16(ico, 32);
    klein32(ico, static_cast<uint32_t>(png.size()));
    // The PNG starts behind the directory's 6 bytes and its one entry of 16.
    klein32(ico, 22);
    ico.insert(ico.end(), png.begin(), png.end());
    return ico;
}

namespace {

// An IFF's FORM of the type: its BMHD of seite × seite at `ebenen` planes and the compression, a
// grey colour map, and ByteRun1 rows of one colour of `zeile` bytes each, each row's runs of 128.
std::vector<uint8_t> iffForm(const char* typ, uint16_t seite, uint8_t ebenen, uint8_t kompression, size_t zeile)
{
    // `kompression` is written into the header as given, while the rows are packed in any case.
    // With another number than 1 a reader would take the codes for raw bytes.
    std::vector<uint8_t> inhalt(typ, typ + 4);
    haenge(inhalt, {'B', 'M', 'H', 'D', 0, 0, 0, 20});
    gross16(inhalt, seite);
    gross16(inhalt, seite);
    haenge(inhalt, {0, 0, 0, 0, ebenen, 0, kompression, 0, 0, 0, 1, 1});
    gross16(inhalt, seite);
    gross16(inhalt, seite);
    haenge(inhalt, {'C', 'M', 'A', 'P', 0, 0, 3, 0});
    for (int i = 0; i < 256; ++i)
        haenge(inhalt, {uint8_t(i), uint8_t(i), uint8_t(i)});
    std::vector<uint8_t> reihe;
    // 300 bytes become runs of 128, 128 and 44. A remainder of 1 gives 257 - 1 = 256, which the
    // cast turns into 0, the code for one literal byte, so the result is right there too.
    for (size_t rest = zeile; rest > 0; rest -= std::min<size_t>(rest, 128))
        haenge(reihe, {static_cast<uint8_t>(257 - std::min<size_t>(rest, 128)), 0x5A});
    haenge(inhalt, {'B', 'O', 'D', 'Y'});
    // One packed row is repeated for every line, so the body's length is a plain product. It is
    // always even, as each run takes two bytes.
    gross32(inhalt, static_cast<uint32_t>(reihe.size() * seite));
    for (uint16_t y = 0; y < seite; ++y)
        inhalt.insert(inhalt.end(), reihe.begin(), reihe.end());
    std::vector<uint8_t> d = {'F', 'O', 'R', 'M'};
    gross32(d, static_cast<uint32_t>(inhalt.size()));
    d.insert(d.end(), inhalt.begin(), inhalt.end());
    return d;
}

// An SGI's header of 512 bytes: run-length coded or not, bytes a channel, breite × hoehe × kanaele.
std::vector<uint8_t> sgiKopf(bool rle, uint8_t bytes, uint16_t breite, uint16_t hoehe, uint16_t kanaele)
{
    // The magic number, the storage form, bytes a channel and the dimension 3 (several channels).
    // The smallest and largest value follow the size, and zeros fill up to 512, where the data or
    // the tables start.
    std::vector<uint8_t> d = {0x01, 0xDA, static_cast<uint8_t>(rle), bytes, 0, 3};
    gross16(d, breite);
    gross16(d, hoehe);
    gross16(d, kanaele);
    gross32(d, 0);
    gross32(d, bytes == 1 ? 255 : 65535);
    d.resize(512, 0);
    return d;
}

// A DDS's header of seite × seite: the pixel format's flags, its four characters, bits and masks.
std::vector<uint8_t> ddsKopf(uint32_t seite, uint32_t formatFlags, const char* vier, uint32_t bits, uint32_t linear)
{
    std::vector<uint8_t> d = {'D', 'D', 'S', ' '};
    klein32(d, 124);
    // The first four flags are those a DDS header must have. The last says what `linear` means:
    // the size of all blocks for a format with a four-character code (0x4), and otherwise the
    // bytes of one row.
    klein32(d, 0x1 | 0x2 | 0x4 | 0x1000 | (formatFlags & 0x4 ? 0x80000 : 0x8));
    klein32(d, seite);
    klein32(d, seite);
    klein32(d, linear);
    // The pixel format has its fixed place at offset 76, and the end of the header at 128. The
    // masks are filled in just for plain RGB (0x40), with one for opacity at 32 bits.
    d.resize(76, 0);
    klein32(d, 32);
    klein32(d, formatFlags);
    d.insert(d.end(), vier, vier + 4);
    klein32(d, bits);
    for (const uint32_t maske : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, bits == 32 ? 0xFF000000u : 0u})
        klein32(d, formatFlags & 0x40 ? maske : 0);
    klein32(d, 0x1000);
    d.resize(128, 0);
    return d;
}

}  // namespace

std::vector<uint8_t> Ilbm(uint16_t seite, uint8_t kompression)
{
    // A plane's row is padded to 16 pixels and eight planes follow each other: a side of 100 gives
    // 7 × 2 × 8 = 112 bytes a row.
    return iffForm("ILBM", seite, 8, kompression, (seite + 15) / 16 * 2 * 8);
}

std::vector<uint8_t> Pbm(uint16_t seite)
{
    // One byte a pixel, padded to an even length: 101 pixels take 102 bytes.
    return iffForm("PBM ", seite, 8, 1, (seite + 1) / 2 * 2);
}

std::vector<uint8_t> SgiRle(uint16_t breite, uint16_t hoehe)
{
    std::vector<uint8_t> d = sgiKopf(true, 1, breite, hoehe, 3);
    const size_t zeilen = size_t{hoehe} * 3;
    // Every row of a channel and stripe the same code: runs of 127 of its value, then the end.
    std::vector<std::vector<uint8_t>> codes;
    // Eight ready codes with the values 0, 36 to 252, one of which serves each row. A count
    // without its top bit set means a run, so 127 is the longest, and a zero ends the row.
    for (int wert = 0; wert < 8; ++wert) {
        std::vector<uint8_t> c;
        for (size_t rest = breite; rest > 0; rest -= std::min<size_t>(rest, 127))
            haenge(c, {static_cast<uint8_t>(std::min<size_t>(rest, 127)), static_cast<uint8_t>(wert * 36)});
        c.push_back(0);
        codes.push_back(c);
    }
    // `z` counts the rows of all channels through. At a height of 128 row 200 is in the second
    // channel: 200 / 64 + 200 / 128 = 3 + 1 = 4, the value 144. The offsets, the lengths and the
    // data below must all ask this same function.
    const auto code = [&](size_t z) -> const std::vector<uint8_t>& { return codes[(z / 64 + z / hoehe) % codes.size()]; };
    // Behind the header stand two tables of 4 bytes a row, the offsets and then the lengths; the
    // first code starts after both.
    uint32_t stelle = static_cast<uint32_t>(512 + 8 * zeilen);
    for (size_t z = 0; z < zeilen; ++z) {
        gross32(d, stelle);
        stelle += static_cast<uint32_t>(code(z).size());
    }
    for (size_t z = 0; z < zeilen; ++z)
        gross32(d, static_cast<uint32_t>(code(z).size()));
    for (size_t z = 0; z < zeilen; ++z)
        d.insert(d.end(), code(z).begin(), code(z).end());
    return d;
}

// All rows share one code of six bytes, which yields five pixels whatever the width, so a wider
// row ends too early. Zeros then bring the file up to `bytes`, which makes it as long as a test
// wants.
std::vector<uint8_t> Sgi16MitKurzenZeilen(uint16_t breite, uint16_t hoehe, uint16_t kanaele, size_t bytes)
{
    std::vector<uint8_t> d = sgiKopf(true, 2, breite, hoehe, kanaele);
    const size_t zeilen = size_t{hoehe} * kanaele;
    const uint32_t code = static_cast<uint32_t>(512 + 8 * zeilen);
    for (size_t z = 0; z < zeilen; ++z)
        gross32(d, code);
    for (size_t z = 0; z < zeilen; ++z)
        gross32(d, 6);
    haenge(d, {0x00, 0x05, 0x12, 0x34, 0x00, 0x00});  // a run of 5, then the row's end
    d.resize(std::max(bytes, d.size()), 0);
    return d;
}

std::vector<uint8_t> DdsDxt1(uint32_t seite)
{
    const uint64_t bloecke = uint64_t{(seite + 3) / 4} * ((seite + 3) / 4);
    std::vector<uint8_t> d = ddsKopf(seite, 0x4, "DXT1", 0, static_cast<uint32_t>(8 * bloecke));
    d.reserve(d.size() + 8 * bloecke);
    for (uint64_t b = 0; b < bloecke; ++b) {
        // The colour depends on the row of blocks alone. The first colour has its top bit set and
        // the second has not, so the first is always the greater, which in DXT1 selects four
        // colours without a transparent one.
        const auto farbe = static_cast<uint16_t>(((b / ((seite + 3) / 4)) * 2654435761u) >> 16);
        klein16(d, farbe | 0x8000);
        klein16(d, farbe & 0x7FFF);
        klein32(d, 0x1B1B1B1Bu);
    }
    return d;
}

// `bytes` zeros as pixels, whatever the size in the header calls for, so the file can be complete,
// short or too long. Opacity is flagged at 32 bits only.
std::vector<uint8_t> DdsRoh(uint32_t seite, uint32_t bits, size_t bytes)
{
    std::vector<uint8_t> d = ddsKopf(seite, 0x40 | (bits == 32 ? 0x1 : 0), "\0\0\0\0", bits, seite * (bits / 8));
    d.resize(d.size() + bytes, 0);
    return d;
}

// Seeking past the end and writing there leaves a gap that reads as zeros, which file systems with
// sparse files do not store. A file of gigabytes thus takes a few kilobytes of disk.
bool SchreibeLochdatei(const std::string& pfad, const Lochdatei& teile)
{
    FILE* datei = std::fopen(pfad.c_str(), "wb");
    bool gut = datei != nullptr;
    // Once a step has failed the others are skipped, so a null `datei` is never used. Later pieces
    // overwrite earlier ones where they overlap.
    for (const Dateiteil& t : teile)
        gut = gut && fseeko(datei, static_cast<off_t>(t.stelle), SEEK_SET) == 0 &&
              std::fwrite(t.bytes.data(), 1, t.bytes.size(), datei) == t.bytes.size();
    if (datei)
        gut = std::fclose(datei) == 0 && gut;
    return gut;
}

Lochdatei TiffMitBlock(uint32_t verzeichnis, uint16_t tag, uint32_t bytes)
{
    constexpr uint32_t kBlock = 8192;
    // The directory's place by default is right behind the header and the 4,096 grey pixels, at
    // 4104. Its at most 126 bytes then end well before the block at 8192.
    if (verzeichnis == 0)
        verzeichnis = 8 + 64 * 64;
    std::vector<uint8_t> vorn = {'I', 'I', 42, 0};
    klein32(vorn, verzeichnis);
    vorn.resize(8 + 64 * 64, 0x80);
    struct Eintrag {
        uint16_t tag, typ;
        uint32_t anzahl, wert;
    };
    std::vector<Eintrag> e = {{256, 3, 1, 64}, {257, 3, 1, 64}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
                              {273, 4, 1, 8},  {277, 3, 1, 1},  {278, 3, 1, 64}, {279, 4, 1, 64 * 64}};
    // Type 7 is bytes without a meaning of their own, so a block of any length fits any tag. The
    // sort below puts the tag where its number belongs.
    if (bytes > 0)
        e.push_back({tag, 7, bytes, kBlock});
    std::sort(e.begin(), e.end(), [](const Eintrag& a, const Eintrag& b) { return a.tag < b.tag; });
    std::vector<uint8_t> ifd;
    klein16(ifd, static_cast<uint16_t>(e.size()));
    // A single SHORT is written here as a 32-bit number. With the low byte first its two bytes
    // stand in the same place, and the rest is zero.
    for (const Eintrag& x : e) {
        klein16(ifd, x.tag);
        klein16(ifd, x.typ);
        klein32(ifd, x.anzahl);
        klein32(ifd, x.wert);
    }
    klein32(ifd, 0);
    Lochdatei teile = {{0, vorn}, {verzeichnis, ifd}};
    // Writing the block's last byte alone makes the file long enough for the whole block; what
    // lies before it is a hole. Without it the entry would point beyond the end of the file.
    if (bytes > 0)
        teile.push_back({uint64_t{kBlock} + bytes - 1, {0}});
    return teile;
}

// A 64 × 64 picture behind an iTXt chunk of `bytes` bytes that are nearly all a hole. `bytes`
// counts the keyword part and must be at least its 22.
Lochdatei PngMitLangemText(uint32_t bytes)
{
    std::vector<uint8_t> vorn = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    gross32(ihdr, 64);
    gross32(ihdr, 64);
    ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0});
    pngChunk(vorn, "IHDR", ihdr);
    // The text chunk's type and keyword, then zeros (the hole) to its length; its check sum over
    // them all.
    std::vector<uint8_t> kopf;
    haenge(kopf, {'i', 'T', 'X', 't'});
    // 17 letters and five zeros: the end of the keyword, the flag and method of compression, and
    // an empty language and translated keyword. The explicit length keeps the zeros in.
    const std::string_view schluessel("XML:com.adobe.xmp\0\0\0\0\0", 22);
    kopf.insert(kopf.end(), schluessel.begin(), schluessel.end());
    gross32(vorn, bytes);
    vorn.insert(vorn.end(), kopf.begin(), kopf.end());
    uLong pruef = crc32(0, kopf.data(), static_cast<uInt>(kopf.size()));
    const std::vector<uint8_t> null(1 << 20);
    // The check sum is carried on in pieces of 1 MiB, so the text is never in memory as a whole.
    // It begins with type and keyword; the 4 taken off are the type, which the chunk's length does
    // not count.
    for (uint64_t rest = bytes - (kopf.size() - 4); rest > 0;) {
        const auto n = static_cast<uInt>(std::min<uint64_t>(rest, null.size()));
        pruef = crc32(pruef, null.data(), n);
        rest -= n;
    }
    std::vector<uint8_t> hinten;
    gross32(hinten, static_cast<uint32_t>(pruef));
    std::vector<uint8_t> roh;
    for (int y = 0; y < 64; ++y) {
        roh.push_back(0);
        roh.resize(roh.size() + 64, 0x80);
    }
    std::vector<uint8_t> gepackt(compressBound(static_cast<uLong>(roh.size())));
    uLongf laenge = gepackt.size();
    compress(gepackt.data(), &laenge, roh.data(), static_cast<uLong>(roh.size()));
    gepackt.resize(laenge);
    pngChunk(hinten, "IDAT", gepackt);
    pngChunk(hinten, "IEND", {});
    // The second piece starts with the check sum, `bytes` after the start of the chunk's data. The
    // first piece already ends with 22 of those bytes: it has 63, so for a text of 1,000,000 the
    // place is 63 - 22 + 1,000,000 = 1,000,041.
    return {{0, vorn}, {vorn.size() - (kopf.size() - 4) + bytes, hinten}};
}

Lochdatei PsdMitXmp(uint32_t bytes)
{
    std::vector<uint8_t> vorn;
    haenge(vorn, {'8', 'B', 'P', 'S'});
    gross16(vorn, 1);
    vorn.resize(vorn.size() + 6);
    gross16(vorn, 3);
    gross32(vorn, 64);
    gross32(vorn, 64);
    gross16(vorn, 8);
    gross16(vorn, 3);
    gross32(vorn, 0);                      // no colour mode data
    // The section's length is the resource's header, 12 bytes, and its data rounded up to even: 5
    // bytes of XMP give 18. The resource itself states the true length below.
    gross32(vorn, 4 + 2 + 2 + 4 + ((bytes + 1) & ~uint32_t{1}));  // the resources: the XMP's alone
    haenge(vorn, {'8', 'B', 'I', 'M'});
    gross16(vorn, 1060);
    gross16(vorn, 0);
    gross32(vorn, bytes);
    std::vector<uint8_t> hinten;
    gross32(hinten, 0);  // no layers
    gross16(hinten, 0);  // raw rows
    hinten.resize(hinten.size() + 3 * 64 * 64, 0x80);
    // The place of the second piece uses the same rounding as the length above, in 64 bits. Were
    // the two to differ, a reader would look for the layers within the hole.
    return {{0, vorn}, {vorn.size() + ((uint64_t{bytes} + 1) & ~uint64_t{1}), hinten}};
}

// Puts `anzahl` APP2 segments of the greatest length, each marked as a piece of an ICC profile,
// between the start marker and the picture. Each adds 65,537 bytes to the file.
std::vector<uint8_t> JpegMitProfilstuecken(int anzahl)
{
    const std::vector<uint8_t> bild = JpegAusRauschen(64, 64);
    std::vector<uint8_t> b(bild.begin(), bild.begin() + 2);
    for (int i = 0; i < anzahl; ++i) {
        b.insert(b.end(), {0xFF, 0xE2, 0xFF, 0xFF});
        const std::string_view kennung("ICC_PROFILE\0", 12);
        b.insert(b.end(), kennung.begin(), kennung.end());
        // The piece's number and the count of pieces have one byte each. The number runs from 1 to
        // 255 and then starts again, and the count stops at 255, so with more pieces the numbers
        // repeat.
        b.insert(b.end(), {uint8_t(i % 255 + 1), uint8_t(std::min(anzahl, 255))});
        // The stated length 65,535 counts its own two bytes and the 14 of name and numbers, which
        // leaves 65,519 for the data.
        b.resize(b.size() + 65535 - 2 - 14, uint8_t(i));
    }
    b.insert(b.end(), bild.begin() + 2, bild.end());
    return b;
}

}  // namespace fangdateien
