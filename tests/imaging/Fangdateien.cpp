/*
 * Builds picture files in memory as byte vectors. TurboJPEG, giflib and zlib make the compressed
 * data; the JNG, MNG, IFF and TIFF structure around it is appended by hand, big-endian except for
 * the TIFF. KurzesJpeg patches and cuts a small encoded picture, and the JNG and MNG makers wrap
 * what it returns. The builders share no state and return their own buffers, which Schreibe can
 * put on disk.
 */
#include "tests/imaging/Fangdateien.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <gif_lib.h>
#include <turbojpeg.h>
#include <zlib.h>

namespace fangdateien {

namespace {

using Bytes = std::vector<uint8_t>;

void gross32(Bytes& b, uint32_t v)
{
    b.insert(b.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

void gross16(Bytes& b, uint32_t v)
{
    // Only the low 16 bits are kept: 9000 is 0x2328 and becomes 23 28.
    b.insert(b.end(), {uint8_t(v >> 8), uint8_t(v)});
}

void klein32(Bytes& b, uint32_t v)
{
    b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
}

void klein16(Bytes& b, uint32_t v)
{
    b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)});
}

// A PNG-style chunk: length, type, data, CRC over type and data.
void chunk(Bytes& b, const char* typ, const Bytes& daten)
{
    // The length counts the data alone, not the type or the CRC.
    gross32(b, static_cast<uint32_t>(daten.size()));
    // Copies exactly four characters, so `typ` must have at least that many; the terminating zero
    // stays out.
    Bytes teil(typ, typ + 4);
    teil.insert(teil.end(), daten.begin(), daten.end());
    b.insert(b.end(), teil.begin(), teil.end());
    gross32(b, static_cast<uint32_t>(crc32(0, teil.data(), static_cast<uInt>(teil.size()))));
}

// An 8 × 8 baseline JPEG of one grey by TurboJPEG.
Bytes kleinesJpeg()
{
    tjhandle tj = tjInitCompress();
    const std::vector<unsigned char> grau(64 * 3, 128);
    // A null pointer with size 0 makes TurboJPEG allocate the output itself, which is why tjFree
    // has to release it after the copy.
    unsigned char* aus = nullptr;
    unsigned long groesse = 0;
    if (tjCompress2(tj, grau.data(), 8, 0, 8, TJPF_RGB, &aus, &groesse, TJSAMP_420, 75, 0) != 0)
        throw std::runtime_error("no JPEG");
    Bytes jpeg(aus, aus + groesse);
    tjFree(aus);
    tjDestroy(tj);
    return jpeg;
}

// The JNG chunks (JHDR 8 × 8, JDAT, IEND) around the JPEG.
void jngTeile(Bytes& b, const Bytes& jpeg)
{
    Bytes jhdr;
    gross32(jhdr, 8);
    gross32(jhdr, 8);
    // With the two 32-bit sizes these eight bytes bring JHDR to its 16 bytes.
    jhdr.insert(jhdr.end(), {10, 8, 8, 0, 0, 0, 0, 0});
    chunk(b, "JHDR", jhdr);
    chunk(b, "JDAT", jpeg);
    chunk(b, "IEND", {});
}

}  // namespace

Bytes KurzesJpeg(int breite, int hoehe)
{
    Bytes jpeg = kleinesJpeg();
    // The frame header's height and width, then the picture data cut to a few bytes.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        // Height starts five bytes after the marker's FF and width seven: two bytes of marker, two
        // of length and one of precision come first. The loop bound keeps i + 8 inside the vector.
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = uint8_t(hoehe >> 8), jpeg[i + 6] = uint8_t(hoehe);
            jpeg[i + 7] = uint8_t(breite >> 8), jpeg[i + 8] = uint8_t(breite);
        }
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
            // A segment's length includes its own two bytes but not the marker, so a length of 12
            // puts the picture data at i + 14.
            const size_t daten = i + 2 + (size_t{jpeg[i + 2]} << 8 | jpeg[i + 3]);
            // The min keeps resize from padding a shorter picture with zeros.
            jpeg.resize(std::min(jpeg.size(), daten + 8));
            jpeg.insert(jpeg.end(), {0xFF, 0xD9});
            break;
        }
    }
    return jpeg;
}

Bytes JpegMitKoeder()
{
    const Bytes echt = KurzesJpeg(9000, 9000);
    // SOI; FF 00 and a "length" of 10 that a walk takes for a segment; libjpeg skips it as fill and
    // reads an APP1 segment whose data hold the decoy frame header the walk lands on.
    Bytes b = {0xFF, 0xD8, 0xFF, 0x00, 0x00, 0x0A, 0xFF, 0xE1, 0x00, 0x19, 0x00, 0x00};
    b.insert(b.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x08, 0x03, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    // Skips the first two bytes of `echt`, its SOI, because `b` already begins with one.
    b.insert(b.end(), echt.begin() + 2, echt.end());
    return b;
}

Bytes JngUm(const Bytes& jpeg)
{
    Bytes b = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    jngTeile(b, jpeg);
    return b;
}

Bytes JngMitGrossemJpeg()
{
    return JngUm(KurzesJpeg(9000, 9000));
}

Bytes MngMitGrossemJpeg()
{
    Bytes b = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes mhdr;
    for (uint32_t v : {8u, 8u, 1u, 0u, 0u, 0u, 0u})
        gross32(mhdr, v);
    chunk(b, "MHDR", mhdr);
    // The IEND written here closes only the embedded picture; MEND must still follow to end the
    // MNG.
    jngTeile(b, KurzesJpeg(9000, 9000));
    chunk(b, "MEND", {});
    return b;
}

Bytes IffMitZweiKoepfen()
{
    const auto bmhd = [](uint32_t seite) {
        Bytes k = {'B', 'M', 'H', 'D', 0, 0, 0, 20};
        gross16(k, seite);
        gross16(k, seite);
        // These 12 bytes and the four 16-bit sizes make up the 20 that the chunk length declares.
        k.insert(k.end(), {0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1});
        gross16(k, seite);
        gross16(k, seite);
        return k;
    };
    Bytes inhalt = {'I', 'L', 'B', 'M'};
    for (const Bytes& teil : {bmhd(8), bmhd(9000), Bytes{'B', 'O', 'D', 'Y', 0, 0, 0, 4, 0x81, 0, 0x81, 0}})
        inhalt.insert(inhalt.end(), teil.begin(), teil.end());
    Bytes b = {'F', 'O', 'R', 'M'};
    // Counts the ILBM tag and the chunks, but not FORM or this field: 4 + 28 + 28 + 12 = 72.
    gross32(b, static_cast<uint32_t>(inhalt.size()));
    b.insert(b.end(), inhalt.begin(), inhalt.end());
    return b;
}

Bytes GifVolleFrames(int seite, int frames)
{
    Bytes bytes;
    int fehler = 0;
    // giflib hands the pointer to `bytes` back as UserData; returning n reports the whole block as
    // written.
    GifFileType* gif = EGifOpen(&bytes, [](GifFileType* g, const GifByteType* d, int n) {
        auto* ziel = static_cast<Bytes*>(g->UserData);
        ziel->insert(ziel->end(), d, d + n);
        return n;
    }, &fehler);
    const GifColorType farben[2] = {{200, 30, 30}, {30, 30, 200}};
    ColorMapObject* palette = GifMakeMapObject(2, farben);
    EGifPutScreenDesc(gif, seite, seite, 1, 0, palette);
    std::vector<GifPixelType> zeile(static_cast<size_t>(seite));
    for (int f = 0; f < frames; ++f) {
        // Frames alternate between palette entries 0 and 1, so neighbouring frames differ in every
        // pixel.
        std::fill(zeile.begin(), zeile.end(), static_cast<GifPixelType>(f & 1));
        EGifPutImageDesc(gif, 0, 0, seite, seite, false, nullptr);
        for (int y = 0; y < seite; ++y)
            EGifPutLine(gif, zeile.data(), seite);
    }
    // Closing still writes the GIF trailer through the callback, so `bytes` is complete only after
    // this call.
    EGifCloseFile(gif, &fehler);
    GifFreeMapObject(palette);
    return bytes;
}

Bytes TiffGeteilterStreifen(int seite, int seiten)
{
    // One strip of deflated grey, made a row at a time.
    Bytes streifen;
    z_stream z{};
    deflateInit(&z, 9);
    const std::vector<uint8_t> zeile(static_cast<size_t>(seite), 90);
    std::vector<uint8_t> aus(1 << 16);
    for (int y = 0; y < seite; ++y) {
        z.next_in = const_cast<Bytef*>(zeile.data());
        z.avail_in = static_cast<uInt>(zeile.size());
        // Only the last row finishes the stream; earlier rows may leave output buffered inside
        // zlib.
        const int art = y + 1 == seite ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = aus.data();
            z.avail_out = static_cast<uInt>(aus.size());
            deflate(&z, art);
            // A completely filled buffer may mean more output is waiting, so the loop calls
            // deflate again until some space is left over.
            streifen.insert(streifen.end(), aus.data(), aus.data() + (aus.size() - z.avail_out));
        } while (z.avail_out == 0 || (art == Z_FINISH && z.avail_in > 0));
    }
    deflateEnd(&z);
    // Header, the strip, then the directories one after another, each naming the same strip.
    Bytes b = {'I', 'I', 42, 0};
    const uint32_t streifenStelle = 8;
    // Rounds up to an even offset, as TIFF asks of directories: a strip of 101 bytes puts the
    // first one at 8 + 102 = 110. The padding byte below must match this.
    const uint32_t ersteRichtung = streifenStelle + static_cast<uint32_t>(streifen.size() + (streifen.size() & 1));
    klein32(b, ersteRichtung);
    b.insert(b.end(), streifen.begin(), streifen.end());
    if (streifen.size() & 1)
        b.push_back(0);
    // Tags must stay in ascending order. Tag 278, rows per strip, equals the page height, which
    // makes the page a single strip.
    const std::vector<std::pair<uint16_t, uint32_t>> marken = {
        {256, uint32_t(seite)}, {257, uint32_t(seite)}, {258, 8}, {259, 8}, {262, 1}, {273, streifenStelle},
        {277, 1}, {278, uint32_t(seite)}, {279, uint32_t(streifen.size())}};
    // Entry count, nine entries of 12 bytes and the next offset: 2 + 108 + 4 = 114.
    const uint32_t richtungsGroesse = static_cast<uint32_t>(2 + 12 * marken.size() + 4);
    for (int s = 0; s < seiten; ++s) {
        klein16(b, static_cast<uint32_t>(marken.size()));
        for (const auto& [marke, wert] : marken) {
            const bool lang = marke == 256 || marke == 257 || marke == 273 || marke == 278 || marke == 279;
            // Type 4 is a 32-bit value and 3 a 16-bit one; the short one is filled up with two
            // zero bytes because the value field always takes four.
            klein16(b, marke), klein16(b, lang ? 4 : 3), klein32(b, 1);
            if (lang)
                klein32(b, wert);
            else
                klein16(b, wert), klein16(b, 0);
        }
        // With the first directory at 110, page one points to 224; an offset of 0 ends the chain.
        klein32(b, s + 1 == seiten ? 0 : ersteRichtung + static_cast<uint32_t>(s + 1) * richtungsGroesse);
    }
    return b;
}

void Schreibe(const std::string& pfad, const std::vector<uint8_t>& bytes)
{
    // Binary mode prevents newline translation, and the temporary stream flushes and closes at the
    // end of the statement. An existing file is replaced.
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fangdateien
