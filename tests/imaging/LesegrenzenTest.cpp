// The bounds of the picture reading, each at its bound and one past it, and the one stop that ends
// a read inside its decoder: a file made to cost a reader dearly is refused by its one decoder and
// never tried another way; a read stopped gives no picture and no judgement.

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <tiffio.h>

#include "album/Nebenlauf.h"
#include "imaging/Bildkopf.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "imaging/Nebenlesung.h"
#include "imaging/PngDatei.h"
#include "imaging/TiffDatei.h"
#include "imaging/cDIBSection.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Baender.h"
#include "platform/Lesehalt.h"
#include "platform/GifDatei.h"
#include "support/Bildwerkkopf.h"
#include "support/Fadenzahl.h"
#include "support/Fangdateien.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "tests/controls/GifSchreiber.h"

namespace {

using imaging::leser::Bildlesefehler;

class Lesegrenzen : public testhilfe::AlbumTest {
protected:
    // The picture of the file as a page reads it, and whether it came whole.
    std::pair<platform::PicturePtr, bool> lies(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        testhilfe::SchreibeBytes(pfad(name), bytes);
        imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(name), {});
        return {std::move(gelesen.bild), gelesen.ausgang == imaging::Leseausgang::Bild};
    }
};

// A scan repeated costs a pass over the picture each: the work its picture is worth is 16 passes.
// A grey picture's DC scan and first AC scan make two; 14 repeats reach the bound, 15 pass it. The
// walk over its scans' markers refuses it before its decoder allocates a block's coefficients or
// its section is made: a section that held a picture keeps it.
TEST_F(Lesegrenzen, EinJpegDarfSeinBildSechzehnmalDurchgehen)
{
    const struct {
        int wiederholungen;
        bool gelesen;
    } faelle[] = {{0, true}, {14, true}, {15, false}, {2000, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wiederholungen);
        const auto jpeg = fangdateien::JpegMitWiederholtemScan(64, 48, f.wiederholungen);
        // Under any name: the one decoder's verdict is final (no second reader shows it grey).
        for (const char* name : {"w.jpg", "w.png", "w.bmp", "w.dat"}) {
            SCOPED_TRACE(name);
            const auto [bild, ganz] = lies(name, jpeg);
            EXPECT_EQ(bild != nullptr, f.gelesen);
            EXPECT_EQ(ganz, f.gelesen);
            EXPECT_EQ(imaging::IstGanzesBild(pfad(name)), f.gelesen);
        }
        imaging::cDIBSection dib;
        ASSERT_TRUE(dib.Create(5, 5));
        EXPECT_EQ(imaging::LoadJPG(dib, pfad("w.jpg")), f.gelesen);
        EXPECT_EQ(dib.Width(), f.gelesen ? 64 : 5);
    }
    // An honest progression of many scans, within the bound, comes whole.
    ASSERT_EQ(fangdateien::DurchgaengeVon(46), 16);
    const auto [bild, ganz] = lies("ehrlich.jpg", fangdateien::JpegMitScans(96, 64, 46));
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(ganz);
    EXPECT_EQ(bild->Breite(), 96);
    ASSERT_GT(fangdateien::DurchgaengeVon(55), 16);
    EXPECT_EQ(lies("zuviel.jpg", fangdateien::JpegMitScans(96, 64, 55)).first, nullptr);
}

// A side of a bitmap at most: libpng refuses a longer one as it reads the header, before it
// allocates its rows, whatever the file's bytes could hold.
TEST_F(Lesegrenzen, EinPngSeiteHoechstensSoLangWieEineBitmap)
{
    const struct {
        uint32_t breite, hoehe;
        bool kopf;
    } faelle[] = {{65535, 1, true}, {65536, 1, false}, {1, 65535, true}, {1, 65536, false}, {67108864, 1, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " x " + std::to_string(f.hoehe));
        for (const bool bits16 : {false, true})
            for (const bool verschraenkt : {false, true}) {
                testhilfe::SchreibeBytes(pfad("s.png"), fangdateien::PngMitWenigDaten(f.breite, f.hoehe, bits16, verschraenkt));
                const int fd = ::open(pfad("s.png").c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                Bildlesefehler fehler = Bildlesefehler::Keiner;
                EXPECT_EQ(imaging::LiesPngKopf(fd, &fehler).has_value(), f.kopf);
                // libpng itself refuses the side as it reads the header.
                EXPECT_EQ(fehler, f.kopf ? Bildlesefehler::Keiner : Bildlesefehler::Beschaedigt);
                ::close(fd);
                // Its data end long before its rows: refused either way.
                EXPECT_EQ(imaging::LadeBildDatei(pfad("s.png"), {}).bild, nullptr);
            }
    }
}

// No more pixels than the file's bytes can give at the picture's bits a pixel (deflate gives at
// most 1032 bytes a byte): a file of 1,000 bytes holds 344,000 pixels of 8-bit RGB, 172,000 of
// 16-bit RGB.
TEST_F(Lesegrenzen, EinPngHoechstensSovielePixelWieSeineBytesGeben)
{
    const struct {
        uint32_t breite;
        bool bits16;
        bool kopf;
    } faelle[] = {{43000, false, true}, {43001, false, false}, {21500, true, true}, {21501, true, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + (f.bits16 ? " x 8 at 16 bits" : " x 8 at 8 bits"));
        const auto png = fangdateien::PngMitWenigDaten(f.breite, 8, f.bits16, false, 943);
        ASSERT_EQ(png.size(), 1000u);
        testhilfe::SchreibeBytes(pfad("b.png"), png);
        const int fd = ::open(pfad("b.png").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        Bildlesefehler fehler = Bildlesefehler::Keiner;
        EXPECT_EQ(imaging::LiesPngKopf(fd, &fehler).has_value(), f.kopf);
        EXPECT_EQ(fehler, f.kopf ? Bildlesefehler::Keiner : Bildlesefehler::ZuGross);
        ::close(fd);
    }
}

// Chunks the program does not use are neither kept nor inflated: a PNG of 8 × 8 with many texts of
// a megabyte packed into a kilobyte each, or one of more than libpng keeps of a chunk, reads whole
// and libpng has nothing to say of them (no chunk cache filled, no chunk too large).
TEST_F(Lesegrenzen, EinPngsTexteWerdenNichtEntpackt)
{
    const struct {
        int anzahl;
        size_t bytes;
    } faelle[] = {{70, size_t{1} << 20}, {1, size_t{8} << 20}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.anzahl) + " x " + std::to_string(f.bytes));
        testhilfe::SchreibeBytes(pfad("t.png"), fangdateien::PngMitTexten(f.anzahl, f.bytes));
        const int fd = ::open(pfad("t.png").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        std::vector<std::string> meldungen;
        Bildlesefehler fehler = Bildlesefehler::Keiner;
        EXPECT_NE(imaging::LadePng(fd, fehler, [&](const std::string& zeile) { meldungen.push_back(zeile); }), nullptr);
        ::close(fd);
        EXPECT_EQ(meldungen, std::vector<std::string>{});
    }
}

void klein(std::vector<uint8_t>& d, uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        d.push_back(static_cast<uint8_t>(wert >> (8 * i)));
}

// A little-endian TIFF of breite × hoehe (8-bit RGB) in one strip, or one tile of 16 × 16, its
// directory first and its data last, so that the file ends with them: uncompressed, or with another
// compression and `daten` bytes of data (whose contents a look at the header passes over).
struct Tiffart {
    uint32_t breite = 12, hoehe = 10;
    bool kachel = false;
    uint16_t kompression = 1;
    uint32_t daten = 0;  // 0: as many as uncompressed pixels take
    uint32_t kachelBreite = 16, kachelHoehe = 16;
    uint32_t verschoben = 0;  // bytes the strip's or tile's offset points past its data
};
std::vector<uint8_t> tiffMitDatenAmEnde(const Tiffart& art)
{
    const uint32_t breite = art.breite, hoehe = art.hoehe;
    const uint32_t daten = art.daten > 0 ? art.daten : art.kachel ? art.kachelBreite * art.kachelHoehe * 3 : breite * hoehe * 3;
    std::vector<std::array<uint32_t, 4>> eintraege = {
        {256, 4, 1, breite}, {257, 4, 1, hoehe}, {258, 3, 3, 0}, {259, 3, 1, art.kompression}, {262, 3, 1, 2}, {277, 3, 1, 3}};
    if (art.kachel)
        eintraege.insert(eintraege.end(), {{322, 4, 1, art.kachelBreite}, {323, 4, 1, art.kachelHoehe}, {324, 4, 1, 0}, {325, 4, 1, daten}});
    else
        eintraege.insert(eintraege.end(), {{273, 4, 1, 0}, {278, 4, 1, hoehe}, {279, 4, 1, daten}});
    const uint32_t bits = 8 + 2 + 12 * static_cast<uint32_t>(eintraege.size()) + 4;
    const uint32_t anfang = bits + 6;
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    klein(t, 8, 4);
    klein(t, static_cast<uint32_t>(eintraege.size()), 2);
    for (auto e : eintraege) {
        if (e[0] == 258)
            e[3] = bits;
        if (e[0] == 273 || e[0] == 324)
            e[3] = anfang + art.verschoben;
        klein(t, e[0], 2);
        klein(t, e[1], 2);
        klein(t, e[2], 4);
        klein(t, e[3], e[1] == 3 && e[2] == 1 ? 2 : 4);
        if (e[1] == 3 && e[2] == 1)
            klein(t, 0, 2);
    }
    klein(t, 0, 4);
    for (int i = 0; i < 3; ++i)
        klein(t, 8, 2);
    for (uint32_t i = 0; i < daten; ++i)
        t.push_back(static_cast<uint8_t>(i * 7));
    return t;
}

// Whether the header of the TIFF is taken, and why not.
std::pair<bool, Bildlesefehler> tiffKopf(const std::string& pfad, const std::vector<uint8_t>& bytes)
{
    testhilfe::SchreibeBytes(pfad, bytes);
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    Bildlesefehler fehler = Bildlesefehler::Keiner;
    const bool kopf = fd >= 0 && imaging::LiesTiffKopf(fd, &fehler).has_value();
    if (fd >= 0)
        ::close(fd);
    return {kopf, fehler};
}

// A page whose strips or tiles need more bytes than the file holds, or than their bytes can give
// under their compression, is refused by its header before anything is allocated for it: one byte
// short is too short. And a side of a bitmap at most.
TEST_F(Lesegrenzen, EineTiffSeiteBrauchtDieBytesIhrerStreifen)
{
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool kopf;
        Bildlesefehler fehler;
    } faelle[] = {
        {"strip", tiffMitDatenAmEnde({}), true, Bildlesefehler::Keiner},
        {"strip one byte short", [] { auto b = tiffMitDatenAmEnde({}); b.pop_back(); return b; }(), false, Bildlesefehler::Abgeschnitten},
        {"tile", tiffMitDatenAmEnde({.kachel = true}), true, Bildlesefehler::Keiner},
        {"tile one byte short", [] { auto b = tiffMitDatenAmEnde({.kachel = true}); b.pop_back(); return b; }(), false, Bildlesefehler::Abgeschnitten},
        // Deflate gives at most 1032 bytes a byte: 3 bytes for a row of 1,032 pixels of 3 bytes.
        {"Deflate at its bound", tiffMitDatenAmEnde({.breite = 1032, .hoehe = 1, .kompression = 8, .daten = 3}), true, Bildlesefehler::Keiner},
        {"Deflate one byte short", tiffMitDatenAmEnde({.breite = 1032, .hoehe = 1, .kompression = 8, .daten = 2}), false, Bildlesefehler::Abgeschnitten},
        // Only what a strip holds within the file counts: one byte of Deflate in the file's last
        // byte gives a row of 344 pixels, a strip at the file's end or past it nothing.
        {"Deflate strip in the last byte", tiffMitDatenAmEnde({.breite = 344, .hoehe = 1, .kompression = 8, .daten = 1}), true, Bildlesefehler::Keiner},
        {"Deflate strip at the end", tiffMitDatenAmEnde({.breite = 344, .hoehe = 1, .kompression = 8, .daten = 1, .verschoben = 1}), false, Bildlesefehler::Abgeschnitten},
        {"Deflate strip past the end", tiffMitDatenAmEnde({.breite = 344, .hoehe = 1, .kompression = 8, .daten = 1, .verschoben = 2}), false, Bildlesefehler::Abgeschnitten},
        // A tile no larger than its page can need at 8 bytes a pixel beyond the directory's 64 MB:
        // a tile of 4224 × 5296 (67,110,912 bytes) on a page of 16 × 16 pixels, not on 15 × 17.
        {"Deflate tile at the decode limit", tiffMitDatenAmEnde({.breite = 16, .hoehe = 16, .kachel = true, .kompression = 8, .daten = 65030, .kachelBreite = 4224, .kachelHoehe = 5296}), true, Bildlesefehler::Keiner},
        {"Deflate tile one page pixel past it", tiffMitDatenAmEnde({.breite = 15, .hoehe = 17, .kachel = true, .kompression = 8, .daten = 65030, .kachelBreite = 4224, .kachelHoehe = 5296}), false, Bildlesefehler::ZuGross},
        {"65535 pixels wide", tiffMitDatenAmEnde({.breite = 65535, .hoehe = 1}), true, Bildlesefehler::Keiner},
        {"65536 pixels wide", tiffMitDatenAmEnde({.breite = 65536, .hoehe = 1}), false, Bildlesefehler::ZuGross},
        {"65536 pixels high", tiffMitDatenAmEnde({.breite = 1, .hoehe = 65536}), false, Bildlesefehler::ZuGross},
        // JPEG strips go over the page at most 16 times in all, their scans counted across the
        // strips: two grey strips take 32 scans, however they share them.
        {"JPEG strips of 31 and 1 scans", fangdateien::TiffMitJpegStreifen(16, 16, {31, 1}), true, Bildlesefehler::Keiner},
        {"JPEG strips of 1 and 31 scans", fangdateien::TiffMitJpegStreifen(16, 16, {1, 31}), true, Bildlesefehler::Keiner},
        {"JPEG strips of 32 and 1 scans", fangdateien::TiffMitJpegStreifen(16, 16, {32, 1}), false, Bildlesefehler::Beschaedigt},
        {"JPEG strips of 1 and 32 scans", fangdateien::TiffMitJpegStreifen(16, 16, {1, 32}), false, Bildlesefehler::Beschaedigt},
        {"a tile of 8192 x 8192 from a few hundred bytes of Deflate", fangdateien::TiffMitLeererKachel(8192), false, Bildlesefehler::Abgeschnitten},
        {"the same at 16-bit RGBA", fangdateien::TiffMitLeererKachel(8192, true), false, Bildlesefehler::Abgeschnitten},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(tiffKopf(pfad("k.tif"), f.bytes), std::pair(f.kopf, f.fehler));
        if (std::string_view(f.name).find("Deflate") == std::string_view::npos &&
            std::string_view(f.name).find("JPEG") == std::string_view::npos) {
            EXPECT_EQ(imaging::LadeBildDatei(pfad("k.tif"), {}).bild != nullptr, f.kopf);
        }
    }
}

// A G3 fax page of breite × hoehe in one strip, white, written by libtiff at `pfad`; with
// `nurZeilenenden` its strip holds nothing but end-of-line codes, on which libtiff's decoder warns
// of each row ended early and fills it white.
void g3Tiff(const std::string& pfad, uint32_t breite, uint32_t hoehe, bool nurZeilenenden)
{
    TIFF* t = TIFFOpen(pfad.c_str(), "w");
    ASSERT_NE(t, nullptr);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, breite);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, hoehe);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX3);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, hoehe);
    if (nurZeilenenden) {
        // Two codes 000000000001 in three bytes, one for each row.
        std::vector<uint8_t> enden;
        for (uint32_t y = 0; y < hoehe; y += 2)
            enden.insert(enden.end(), {0x00, 0x10, 0x01});
        TIFFWriteRawStrip(t, 0, enden.data(), static_cast<tmsize_t>(enden.size()));
    } else {
        std::vector<uint8_t> zeile((breite + 7) / 8, 0);
        for (uint32_t y = 0; y < hoehe; ++y)
            TIFFWriteScanline(t, zeile.data(), y, 0);
    }
    TIFFClose(t);
}

// A page whose decoder warns that its data are damaged or missing is not whole: a fax page of
// nothing but row ends is refused, an honest one of the same size comes.
TEST_F(Lesegrenzen, EineTiffSeiteMitWarnungenDesDecodersIstNichtGanz)
{
    for (const bool nurZeilenenden : {false, true}) {
        SCOPED_TRACE(nurZeilenenden ? "row ends" : "honest");
        g3Tiff(pfad("fax.tif"), 256, 64, nurZeilenenden);
        const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad("fax.tif"), {});
        EXPECT_EQ(gelesen.bild != nullptr, !nurZeilenenden);
        EXPECT_EQ(gelesen.ausgang == imaging::Leseausgang::Bild, !nurZeilenenden);
        EXPECT_EQ(imaging::IstGanzesBild(pfad("fax.tif")), !nurZeilenenden);
    }
}

// JPEG inside a TIFF: progressive tiles, which TIFF does not allow, are refused by the header
// already, before any is decoded (one stream of many scans that every tile points at would go over
// the page again and again), as by the read, where libtiff warns of them.
TEST_F(Lesegrenzen, ProgressiveJpegKachelnEinesTiffWerdenNichtGelesen)
{
    for (const int wiederholungen : {0, 97}) {
        SCOPED_TRACE(wiederholungen);
        const auto tiff = fangdateien::TiffMitJpegKacheln(64, 32, wiederholungen);
        EXPECT_EQ(tiffKopf(pfad("j.tif"), tiff), std::pair(false, Bildlesefehler::Beschaedigt));
        EXPECT_EQ(imaging::LadeBildDatei(pfad("j.tif"), {}).bild, nullptr);
    }
}

// A JPEG declares no more pixels than its bytes can hold (512 a byte): 1,024 bytes hold 1024 × 512.
TEST_F(Lesegrenzen, EinJpegHoechstensSovielePixelWieSeineBytesHalten)
{
    const struct {
        size_t bytes;
        bool kopf;
    } faelle[] = {{1024, true}, {1023, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bytes);
        // The header up to the first scan's, then zeros: what the header read takes.
        auto jpeg = fangdateien::JpegMitWiederholtemScan(1024, 512, 0);
        size_t sos = 2;
        while (sos + 3 < jpeg.size() && !(jpeg[sos] == 0xFF && jpeg[sos + 1] == 0xDA))
            ++sos;
        jpeg.resize(sos + 2 + (jpeg[sos + 2] << 8 | jpeg[sos + 3]));
        ASSERT_LT(jpeg.size(), f.bytes);
        jpeg.resize(f.bytes, 0);
        testhilfe::SchreibeBytes(pfad("k.jpg"), jpeg);
        int32_t breite = 0, hoehe = 0;
        EXPECT_EQ(imaging::LiesJpegGroesse(pfad("k.jpg"), breite, hoehe), f.kopf);
    }
}

// One pixel limit for every format: 16384 × 16384 (268,435,456 pixels) is a size the readers take,
// 16385 × 16384 one they refuse as too large, telling its size, a format read only in the helper
// too. A JPEG's reader refuses it by its header, however many bytes the file holds.
TEST_F(Lesegrenzen, EinePixelgrenzeFuerJedesFormat)
{
    const auto bmp = [](int32_t breite, int32_t hoehe) {
        std::vector<uint8_t> b = {'B', 'M'};
        b.resize(54, 0);
        b[14] = 40;
        for (int i = 0; i < 4; ++i) {
            b[18 + static_cast<size_t>(i)] = static_cast<uint8_t>(breite >> (8 * i));
            b[22 + static_cast<size_t>(i)] = static_cast<uint8_t>(hoehe >> (8 * i));
        }
        b[26] = 1, b[28] = 24;
        return b;
    };
    const auto gif = [](int breite, int hoehe) {
        const QByteArray g = testhilfe::SchreibeGif(breite, hoehe, {{0, 0, 1, 1, {1}}});
        return std::vector<uint8_t>(g.begin(), g.end());
    };
    // A small JPEG whose frame header is made to say the size, and bytes enough for its pixels.
    const auto jpeg = [](uint16_t breite, uint16_t hoehe) {
        auto j = fangdateien::JpegMitWiederholtemScan(16, 16, 0);
        for (size_t i = 2; i + 9 < j.size(); i += 2 + (j[i + 2] << 8 | j[i + 3]))
            if (j[i + 1] == 0xC2) {
                j[i + 5] = static_cast<uint8_t>(hoehe >> 8), j[i + 6] = static_cast<uint8_t>(hoehe);
                j[i + 7] = static_cast<uint8_t>(breite >> 8), j[i + 8] = static_cast<uint8_t>(breite);
                break;
            }
        j.resize(size_t{600} << 10, 0);
        return j;
    };
    for (const int32_t hoehe : {16384, 16385}) {
        SCOPED_TRACE(hoehe);
        const bool zuGross = hoehe > 16384;
        const struct {
            const char* name;
            std::vector<uint8_t> bytes;
        } faelle[] = {
            {"a.png", fangdateien::PngMitWenigDaten(16384, static_cast<uint32_t>(hoehe), false, false)},
            {"a.jpg", jpeg(16384, static_cast<uint16_t>(hoehe))},
            {"a.tif", tiffMitDatenAmEnde({.breite = 16384, .hoehe = static_cast<uint32_t>(hoehe), .kompression = 8, .daten = 10})},
            {"a.gif", gif(16384, hoehe)},
            {"a.bmp", bmp(16384, hoehe)},
            {"a.psd", fangdateien::PsdKopf(16384, static_cast<uint32_t>(hoehe))},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.name);
            testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
            const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(f.name), {});
            EXPECT_EQ(gelesen.ausgang == imaging::Leseausgang::ZuGross, zuGross);
            if (zuGross) {
                EXPECT_EQ(gelesen.groesse, (platform::Bildgroesse{16384, hoehe}));
            }
        }
        int32_t breite = 0, h = 0;
        EXPECT_EQ(imaging::LiesJpegGroesse(pfad("a.jpg"), breite, h), !zuGross);
    }
}

// A GIF's logical screen stays within the readers' pixel limit: 16384 × 16384 is taken,
// 16384 × 16385 is not, before anything is allocated for it; a screen of no width is damaged.
TEST_F(Lesegrenzen, EinGifBildschirmInDerPixelgrenze)
{
    // Beside the program's bound a bound of 12 pixels, where one pixel more shows.
    const struct {
        int breite, hoehe;
        int64_t grenze;
        platform::GifFehler zustand;
    } faelle[] = {
        {16384, 16384, platform::kGroesstePixelzahl, platform::GifFehler::Keiner},
        {16384, 16385, platform::kGroesstePixelzahl, platform::GifFehler::ZuGross},
        {4, 3, 12, platform::GifFehler::Keiner},
        {13, 1, 12, platform::GifFehler::ZuGross},
        {0, 1, 12, platform::GifFehler::Beschaedigt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " x " + std::to_string(f.hoehe));
        QByteArray gif = testhilfe::SchreibeGif(std::max(f.breite, 1), f.hoehe, {{0, 0, 1, 1, {1}}});
        ASSERT_FALSE(gif.isEmpty());
        gif[6] = static_cast<char>(f.breite & 0xFF);  // the screen's width as the file says it
        gif[7] = static_cast<char>(f.breite >> 8);
        const platform::GifLeser leser(gif, {.screenPixel = f.grenze});
        EXPECT_EQ(leser.Zustand(), f.zustand);
    }
}

// A frame holds no more pixels than the bytes after its code size can give (LZW: 4096 pixels for a
// code of 12 bits, 2,731 a byte): a frame of 2,731 × 29 on 29 bytes is decoded (and found damaged),
// one of 2,731 × 30 is refused as too large before anything is allocated for it.
TEST_F(Lesegrenzen, EinGifFrameHoechstensSovielePixelWieSeineBytesGeben)
{
    const auto gif = [](uint16_t breite, uint16_t hoehe) {
        std::vector<uint8_t> g = {'G', 'I', 'F', '8', '9', 'a', static_cast<uint8_t>(breite), static_cast<uint8_t>(breite >> 8),
                                  static_cast<uint8_t>(hoehe), static_cast<uint8_t>(hoehe >> 8), 0x80, 0, 0, 0, 0, 0, 255, 255, 255};
        g.insert(g.end(), {0x2C, 0, 0, 0, 0, static_cast<uint8_t>(breite), static_cast<uint8_t>(breite >> 8),
                           static_cast<uint8_t>(hoehe), static_cast<uint8_t>(hoehe >> 8), 0});
        // The code size, then 29 bytes: a block of 26 bytes, its end and the trailer.
        g.insert(g.end(), {2, 26});
        g.insert(g.end(), 26, 0x4C);
        g.insert(g.end(), {0, 0x3B});
        return QByteArray(reinterpret_cast<const char*>(g.data()), static_cast<qsizetype>(g.size()));
    };
    for (const uint16_t hoehe : {29, 30}) {
        SCOPED_TRACE(hoehe);
        platform::GifLeser leser(gif(2731, hoehe));
        ASSERT_EQ(leser.Zustand(), platform::GifFehler::Keiner);
        platform::GifFrame frame;
        EXPECT_EQ(leser.NaechsterFrame(frame) == platform::GifFehler::ZuGross, hoehe == 30);
    }
}

// A file its format's decoder refuses is refused, under any name, and a damaged JPEG gives no part
// of itself.
TEST_F(Lesegrenzen, EineVerweigerteDateiWirdNichtAndersGelesen)
{
    const auto png6 = std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n'};
    auto jpeg = fangdateien::JpegMitScans(64, 48, 10);
    jpeg.resize(jpeg.size() * 2 / 3);
    for (const auto& [bytes, name] : {std::pair{png6, "p.png"}, {png6, "p.tif"}, {jpeg, "j.jpg"}, {jpeg, "j.psd"}, {jpeg, "j.bmp"}}) {
        SCOPED_TRACE(name);
        const auto [bild, ganz] = lies(name, bytes);
        EXPECT_EQ(bild, nullptr);
        EXPECT_FALSE(ganz);
    }
}

// An arithmetic-coded JPEG is not read, whole or cut short and closed with its end marker: its
// decoder fills what is missing without a word. The same picture Huffman-coded is.
TEST_F(Lesegrenzen, EinArithmetischKodiertesJpegWirdNichtGelesen)
{
    const auto ganz = fangdateien::ArithmetischesJpeg(64, 48);
    auto halb = std::vector<uint8_t>(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(ganz.size() * 2 / 3));
    halb.insert(halb.end(), {0xFF, 0xD9});
    for (const auto& [name, bytes] : {std::pair{"ganz.jpg", ganz}, {"halb.jpg", halb}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(lies(name, bytes).first, nullptr);
        EXPECT_FALSE(imaging::IstGanzesBild(pfad(name)));
    }
    EXPECT_NE(lies("huffman.jpg", fangdateien::JpegMitScans(64, 48, 10)).first, nullptr);
}

// A picture the helper decodes whose data end before its rows is not whole: one byte short, or cut
// in half.
TEST_F(Lesegrenzen, EinAbgeschnittenesBildDesHelfersIstNichtGanz)
{
    for (const auto& [name, bytes] : {std::pair{"a.ras", fangdateien::Ras(40, 30)}, {"a.psd", fangdateien::Psd(40, 30)}}) {
        const struct {
            size_t weniger;
            bool ganz;
        } faelle[] = {{0, true}, {1, false}, {bytes.size() / 2, false}};
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(f.weniger) + " bytes short");
            testhilfe::SchreibeBytes(pfad(name), std::vector<uint8_t>(bytes.begin(), bytes.end() - static_cast<ptrdiff_t>(f.weniger)));
            EXPECT_EQ(imaging::IstGanzesBild(pfad(name)), f.ganz);
            EXPECT_EQ(imaging::LadeBildDatei(pfad(name), {}).bild != nullptr, f.ganz);
        }
    }
}

// A PSD holds what its header and its sections' lengths say follows them, or its header is refused
// before its decoder allocates the picture: raw rows to their last byte; in PackBits the rows'
// lengths, each at least what a row takes, and the data they add up to; sections within the file.
TEST_F(Lesegrenzen, EinKurzesPsdWirdAmKopfAbgelehnt)
{
    const auto roh = fangdateien::Psd(300, 200), gepackt = fangdateien::Psd(300, 200, true);
    const auto gekuerzt = [](std::vector<uint8_t> b, size_t weniger) {
        b.resize(b.size() - weniger);
        return b;
    };
    // Byte 40 is the first row's length (two bytes), 38 the packing, 34 the length of the layers.
    const auto gesetzt = [](std::vector<uint8_t> b, size_t stelle, std::initializer_list<uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<ptrdiff_t>(stelle));
        return b;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool bild;
    } faelle[] = {
        {"raw, whole", roh, true},
        {"raw, a byte short", gekuerzt(roh, 1), false},
        {"PackBits, whole", gepackt, true},
        {"PackBits, cut in half", gekuerzt(gepackt, gepackt.size() / 2), false},
        {"PackBits, a byte short", gekuerzt(gepackt, 1), false},
        {"PackBits, a row longer than the data", gesetzt(gepackt, 40, {0x7F, 0xFF}), false},
        {"PackBits, a row shorter than a row takes", gesetzt(gepackt, 40, {0x00, 0x03}), false},
        // 300 bytes take 6 at the least: 3 runs of up to 128, each in 2.
        {"PackBits, a row a byte short of the least a row takes", gesetzt(gepackt, 40, {0x00, 0x05}), false},
        {"layers past the end", gesetzt(roh, 34, {0x7F, 0xFF, 0xFF, 0xFF}), false},
        {"packing unknown", gesetzt(roh, 38, {0x00, 0x09}), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad("a.psd"), f.bytes);
        imaging::VergissBildurteile();  // rows of one size may share the file's times
        EXPECT_EQ(testhilfe::BildwerkNimmtKopf(pfad("a.psd")), f.bild);
        EXPECT_EQ(imaging::IstGanzesBild(pfad("a.psd")), f.bild);
        EXPECT_EQ(imaging::LadeBildDatei(pfad("a.psd"), {}).bild != nullptr, f.bild);
    }
}

// The walk over a JPEG's segments finds where its scan stands as libjpeg does, each of its rules at
// its bound and one past: a stuffed byte or fill bytes where a marker is expected are passed over,
// a segment's length is at least 2 and ends within the file, and the walk passes over fewer bytes
// than its steps, however many segments and markers without one it meets.
TEST_F(Lesegrenzen, DerGangUeberDieJpegSegmente)
{
    using imaging::Jpegweg;
    const auto mitScan = [](std::vector<uint8_t> davor, uint16_t laenge = 8, size_t danach = 6) {
        std::vector<uint8_t> j = {0xFF, 0xD8};
        j.insert(j.end(), davor.begin(), davor.end());
        j.insert(j.end(), {0xFF, 0xDA, static_cast<uint8_t>(laenge >> 8), static_cast<uint8_t>(laenge)});
        j.resize(j.size() + danach, 0);
        return j;
    };
    const std::vector<uint8_t> app0 = {0xFF, 0xE0, 0x00, 0x04, 1, 2};
    // Bytes passed over: 4,095 at most.
    const std::vector<uint8_t> schritte(4095, 0x00), einMehr(4096, 0x00);
    const auto mal = [](const std::vector<uint8_t>& teil, size_t n) {
        std::vector<uint8_t> v;
        for (size_t i = 0; i < n; ++i)
            v.insert(v.end(), teil.begin(), teil.end());
        return v;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> jpeg;
        Jpegweg weg;
        size_t scan;  // where the scan's length stands, when the walk reaches it
    } faelle[] = {
        {"plain", mitScan(app0), Jpegweg::Angehalten, 10},
        {"stuffed byte where a marker is expected", mitScan({0xFF, 0x00}), Jpegweg::Angehalten, 6},
        {"fill bytes", mitScan({0xFF, 0xFF, 0xFF}), Jpegweg::Angehalten, 7},
        {"a byte but 0xFF", mitScan({0x12}), Jpegweg::Angehalten, 5},
        {"restart marker without a segment", mitScan({0xFF, 0xD3}), Jpegweg::Angehalten, 6},
        {"length 2", mitScan({0xFF, 0xE1, 0x00, 0x02}), Jpegweg::Angehalten, 8},
        {"length 1", mitScan({0xFF, 0xE1, 0x00, 0x01}), Jpegweg::KeinJpeg, 0},
        {"segment up to the end", mitScan(app0, 8, 6), Jpegweg::Angehalten, 10},
        {"segment one past the end", mitScan(app0, 9, 6), Jpegweg::Abgeschnitten, 0},
        {"end marker", mitScan({0xFF, 0xD9}), Jpegweg::KeinJpeg, 0},
        {"steps up to the bound", mitScan(schritte), Jpegweg::Angehalten, 2 + schritte.size() + 2},
        {"one step past it", mitScan(einMehr), Jpegweg::Aufgegeben, 0},
        {"5,000 segments", mitScan(mal(app0, 5000)), Jpegweg::Angehalten, 2 + 6 * 5000 + 2},
        {"5,000 restart markers", mitScan(mal({0xFF, 0xD0}, 5000)), Jpegweg::Angehalten, 2 + 2 * 5000 + 2},
        {"no start marker", std::vector<uint8_t>{0xFF, 0xD9, 0xFF, 0xDA, 0, 8}, Jpegweg::KeinJpeg, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const imaging::Kopfleser lies = [&f](uint64_t stelle, uint8_t* ziel, size_t n) {
            if (stelle + n > f.jpeg.size())
                return false;
            std::memcpy(ziel, f.jpeg.data() + stelle, n);
            return true;
        };
        size_t scan = 0;
        const Jpegweg weg = imaging::GeheJpegSegmente(lies, f.jpeg.size(), [&scan](uint8_t marker, uint64_t stelle) {
            if (marker != 0xDA)
                return true;
            scan = stelle;
            return false;
        });
        EXPECT_EQ(weg, f.weg);
        EXPECT_EQ(scan, f.scan);
    }
}

// The picture of an 8192 × 8192 PNG: enough rows that a read stopped shows where it stopped.
class Lesehalt : public Lesegrenzen {
protected:
    void SetUp() override
    {
        Lesegrenzen::SetUp();
        testhilfe::SchreibeBytes(pfad("gross.png"), fangdateien::EinfarbigesPng(8192, 8192, {20, 90, 160}));
    }
    // An environment whose trace notes libpng's word that a read stopped inside its rows.
    platform::Ladeumgebung mitSpur()
    {
        platform::Ladeumgebung u;
        u.spur = [this](const std::string& zeile) {
            if (zeile.find("stopped") != std::string::npos)
                angehalten = true;
        };
        return u;
    }
    std::atomic<bool> angehalten{false};
};

TEST_F(Lesehalt, EinGezogenerHaltEndetDieLesungImDecoderOhneUrteil)
{
    const auto halt = std::make_shared<std::stop_source>();
    platform::Ladeumgebung u = mitSpur();
    u.halt = halt->get_token();
    // Pulled once the read has begun: the reader has looked for the file.
    u.sucheDatei = [halt](std::string&) {
        halt->request_stop();
        return true;
    };
    const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad("gross.png"), u);
    EXPECT_EQ(gelesen.bild, nullptr);
    EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Angehalten);
    EXPECT_TRUE(angehalten);
    // No judgement was kept: the file is read whole when judged.
    EXPECT_TRUE(imaging::IstGanzesBild(pfad("gross.png")));
}

// Each decoder looks at the stop: JPEG, PNG, TIFF, GIF, PCX, TGA, and the helper is not even started.
TEST_F(Lesehalt, JederDecoderSiehtDenHalt)
{
    testhilfe::SchreibeBytes(pfad("a.jpg"), fangdateien::JpegMitScans(64, 48, 10));
    testhilfe::SchreibeBytes(pfad("a.tif"), fangdateien::TiffMitGeteiltemStreifen(1, 64, 48, {1, 2, 3}));
    testhilfe::SchreibeBytes(pfad("a.gif"), fangdateien::GifVolleFrames(64, 1));
    testhilfe::SchreibeBytes(pfad("a.ras"), fangdateien::Ras(64, 48));
    testhilfe::SchreibeBytes(pfad("a.pcx"), fangdateien::RlePcx(64, 48));
    testhilfe::SchreibeBytes(pfad("a.tga"), fangdateien::RleTga(64, 48));
    for (const char* name : {"a.jpg", "gross.png", "a.tif", "a.gif", "a.ras", "a.pcx", "a.tga"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(imaging::LadeBildDatei(pfad(name), {}).bild, nullptr);
        {
            const std::atomic<bool> gehoben{true};
            const platform::Lesehalt halt(gehoben);
            const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(name), {});
            EXPECT_EQ(gelesen.bild, nullptr);
            EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Angehalten);
            EXPECT_EQ(imaging::BeurteileBild(pfad(name)), imaging::Leseausgang::Angehalten);
            // A read's own judgement, stopped, says so and is not kept either.
            const imaging::Leseurteil urteil(pfad(name));
            urteil.Merke(imaging::LadeBildAus(urteil.Fd(), pfad(name), {}).ausgang);
        }
        // The judgement stopped was not kept.
        EXPECT_TRUE(imaging::IstGanzesBild(pfad(name)));
    }
}

// The user's "Abbrechen" of work beside the window stops the reads inside it.
TEST_F(Lesehalt, DerHaltDerArbeitNebenherHaeltIhreLesungen)
{
    std::atomic<bool> gestoppt = false;
    album::Nebenher(
        "",
        [&](album::Fortgang& fortgang) {
            fortgang.halt = true;
            gestoppt = imaging::LadeBildDatei(pfad("gross.png"), mitSpur()).bild == nullptr;
        },
        [](album::Ausgang) {});
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(gestoppt);
    EXPECT_TRUE(angehalten);
}

// A read handed to the pool by stopped work stops too: a piece read ahead (the batch runs' form),
// band work and the piece waited for later, each on one of the pool's threads.
TEST_F(Lesehalt, WasDieArbeitDemPoolGibtSiehtIhrenHalt)
{
    const testhilfe::Fadenzahl zwei(2);
    const std::atomic<bool> gehoben{true};
    const platform::Lesehalt halt(gehoben);
    const auto lies = [this] { return imaging::LadeBildDatei(pfad("gross.png"), mitSpur()).bild == nullptr; };
    {
        SCOPED_TRACE("read ahead");
        angehalten = false;
        platform::Nebenergebnis<bool> voraus(lies);
        // Taken by a thread of the pool, not run here by the wait.
        ASSERT_TRUE(testhilfe::WarteBis([&] { return voraus.Fertig(); }));
        EXPECT_TRUE(voraus.Hole());
        EXPECT_TRUE(angehalten);
    }
    {
        SCOPED_TRACE("bands");
        angehalten = false;
        std::atomic<int> gestoppt{0}, anderswo{0};
        const auto rufer = std::this_thread::get_id();
        platform::Verteile(platform::Baender(64), [&](const platform::Band&) {
            if (std::this_thread::get_id() == rufer)
                return;
            ++anderswo;
            gestoppt += lies() ? 1 : 0;
        });
        EXPECT_EQ(gestoppt.load(), anderswo.load());
    }
}

// A piece handed to the pool keeps the stops it was handed with after the scope that put them up
// has ended (a run's step hands pictures ahead to the steps after it): stopped later, it stops. It
// holds them: a stop whose every other holder is gone, a scope's or that of a job which has ended,
// is there for it still, and stops it.
TEST_F(Lesehalt, EinStueckVorausBehaeltDenHaltUeberSeinenRahmenHinaus)
{
    const testhilfe::Fadenzahl zwei(2);
    using Stueck = platform::Nebenergebnis<bool>;
    // The piece reads once `los` is set.
    const auto stueck = [this](const std::shared_future<void>& los) {
        return std::make_unique<Stueck>([this, los] {
            los.wait();
            return imaging::LadeBildDatei(pfad("gross.png"), mitSpur()).bild == nullptr;
        });
    };
    enum class Halter { Rahmen, RahmenAllein, Auftrag };
    for (const Halter halter : {Halter::Rahmen, Halter::RahmenAllein, Halter::Auftrag}) {
        SCOPED_TRACE(halter == Halter::Rahmen         ? "a scope's stop, raised after it ended"
                     : halter == Halter::RahmenAllein ? "a scope's stop, held by the piece alone"
                                                      : "a job's stop, the job gone");
        angehalten = false;
        std::unique_ptr<Stueck> voraus;  // goes after `los`: a test ended early does not wait for it
        struct Los {
            std::promise<void> versprechen;
            bool gegeben = false;
            void Gib()
            {
                if (!std::exchange(gegeben, true))
                    versprechen.set_value();
            }
            ~Los() { Gib(); }
        } los;
        const std::shared_future<void> weiter = los.versprechen.get_future().share();
        std::shared_ptr<std::atomic<bool>> halt;  // the test's own hold on a scope's stop
        std::weak_ptr<const void> gehalten;
        if (halter == Halter::Auftrag) {
            auto fortgang = std::make_shared<platform::Fortgang>();
            gehalten = fortgang;
            auto gemacht = std::make_shared<std::promise<std::unique_ptr<Stueck>>>();
            std::future<std::unique_ptr<Stueck>> stueckDa = gemacht->get_future();
            // A job leads its work from a thread beside the computing ones, where the piece goes.
            // The job counts as open while the piece it handed on lives (it may post as the job).
            platform::StarteArbeit(
                std::move(fortgang),
                [gemacht, &stueck, weiter](platform::Fortgang& f) {
                    auto gemachtesStueck = stueck(weiter);
                    f.halt = true;
                    gemacht->set_value(std::move(gemachtesStueck));
                },
                {}, platform::Auftragsart::Wartend());
            ASSERT_TRUE(testhilfe::WarteBis(
                [&] { return stueckDa.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
            voraus = stueckDa.get();
        } else {
            halt = std::make_shared<std::atomic<bool>>(false);
            gehalten = halt;
            {
                const platform::Lesehalt rahmen{std::shared_ptr<const std::atomic<bool>>(halt)};
                voraus = stueck(weiter);
            }
            *halt = true;
            if (halter == Halter::RahmenAllein)
                halt.reset();
        }
        ASSERT_NE(voraus, nullptr);
        // Once every other holder has let go (the job's thread, after its work), the piece holds it.
        const long andere = halt ? 1 : 0;
        ASSERT_TRUE(testhilfe::WarteBis([&] { return gehalten.use_count() <= andere + 1; }));
        EXPECT_EQ(gehalten.use_count(), andere + 1) << "the piece does not hold its stop";
        los.Gib();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return voraus->Fertig(); }));
        EXPECT_TRUE(voraus->Hole());
        EXPECT_TRUE(angehalten);
    }
}

// A read forgotten while under way stops inside its decoder.
TEST_F(Lesehalt, EineVergesseneNebenlesungHaeltImDecoder)
{
    std::promise<void> begonnen, vergessen;
    std::promise<bool> gelesen;
    imaging::Nebenlesung lesung;
    const platform::Ladeumgebung u = mitSpur();
    lesung.Lies(
        [&, u] {
            begonnen.set_value();
            vergessen.get_future().wait();
            gelesen.set_value(imaging::LadeBildDatei(pfad("gross.png"), u).bild != nullptr);
            return 0;
        },
        [](int) {});
    ASSERT_EQ(begonnen.get_future().wait_for(testhilfe::kWartefrist), std::future_status::ready);
    lesung.Vergiss();
    vergessen.set_value();
    auto ergebnis = gelesen.get_future();
    ASSERT_EQ(ergebnis.wait_for(testhilfe::kWartefrist), std::future_status::ready);
    EXPECT_FALSE(ergebnis.get());
    EXPECT_TRUE(angehalten);
    // The forgotten read's job ends with its continuation, which it hands on after its work.
    EXPECT_TRUE(testhilfe::WarteBis([] { return platform::OffeneAuftraege() == 0; }));
}

}  // namespace
