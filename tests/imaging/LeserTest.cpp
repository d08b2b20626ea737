// The PCX and TGA readers and the bitmap module, on byte arrays made here.
#include <cstring>

#include "imaging/CBitmap.h"
#include "imaging/LoadPCX.h"
#include "imaging/LoadTGA.h"
#include "platform/Bildschirm.h"
#include "support/TestUmgebung.h"

#include "support/Bytefolgen.h"

namespace {

using testhilfe::operator+;

using imaging::LoadPCX;
using imaging::LoadTGA;
using platform::RgbQuad;
using imaging::CBitmap;

// Every test starts and ends with the shared screen state reset, so nothing one test leaves there
// reaches the next. The base class is set up first and torn down last, which keeps its environment
// in place around both resets.
class LeserTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        platform::Screen().Zuruecksetzen();
    }
    void TearDown() override
    {
        platform::Screen().Zuruecksetzen();
        AlbumTest::TearDown();
    }
};

// Reads a run of one pixel through LeseZeile, which takes the row before the column. Row 0 is the
// top of the picture. The bitmap is dereferenced at once, so callers assert that it is not null
// first.
RgbQuad pixel(const platform::HBitmap& b, int x, int y)
{
    RgbQuad f;
    platform::LeseZeile(b->Ansicht(), y, x, 1, &f);
    return f;
}

// Builds the 128-byte header with everything not named left 0, so the window starts at 0,0 and the
// 16 header colours are black. Only the low bytes of the size fields are written: width and height
// can be 1 to 256, bytes per line at most 255. Larger pictures need pcxGross.
std::vector<uint8_t> pcxKopf(int bits, int ebenen, int breite, int hoehe, int bpl, bool rle = false, int version = 5)
{
    std::vector<uint8_t> k(128, 0);
    k[0] = 10;
    k[1] = static_cast<uint8_t>(version);
    k[2] = rle ? 1 : 0;
    k[3] = static_cast<uint8_t>(bits);
    // The header holds the last column and row, not the size, so a width of 3 is stored as 2.
    k[8] = static_cast<uint8_t>(breite - 1);
    k[10] = static_cast<uint8_t>(hoehe - 1);
    k[65] = static_cast<uint8_t>(ebenen);
    k[66] = static_cast<uint8_t>(bpl);
    return k;
}

// Builds the 18-byte header with no identification field and no colour map. Width and height are
// stored as they are, low byte only, so 255 is the largest; tgaGross covers the rest.
std::vector<uint8_t> tgaKopf(int typ, int tiefe, int breite, int hoehe, int deskriptor = 0)
{
    std::vector<uint8_t> k(18, 0);
    k[2] = static_cast<uint8_t>(typ);
    k[12] = static_cast<uint8_t>(breite);
    k[14] = static_cast<uint8_t>(hoehe);
    k[16] = static_cast<uint8_t>(tiefe);
    k[17] = static_cast<uint8_t>(deskriptor);
    return k;
}

TEST_F(LeserTest, ObenZuerstZeigtDieErsteZeileOben)
{
    CBitmap bitmap;
    // The triples start at byte 0 here, while the palette at the end of a PCX file has a marker
    // byte in front of them.
    std::vector<uint8_t> pal(769, 0);
    pal[0] = 255;  // entry 0 red
    ASSERT_TRUE(bitmap.SetPalette256(pal));
    // Two rows of two pixels, each padded to 4 bytes: 0 1 and 1 1. Index 0, the red one, occurs
    // only as the first stored pixel, so finding red shows where the first stored row went.
    const std::vector<uint8_t> pixel8 = {0, 1, 0, 0, 1, 1, 0, 0};
    ASSERT_TRUE(bitmap.CreateBitmap8Bit(pixel8, 2, 2, 1));
    EXPECT_EQ(pixel(bitmap.CurrentBitmap(), 0, 0), (RgbQuad{0, 0, 255, 0}));
    // With 0 as the last argument the first stored row is the bottom one, so red moves from y = 0
    // to y = 1.
    ASSERT_TRUE(bitmap.CreateBitmap8Bit(pixel8, 2, 2, 0));
    EXPECT_EQ(pixel(bitmap.CurrentBitmap(), 0, 1), (RgbQuad{0, 0, 255, 0}));
    // an array too short makes no bitmap, and the earlier one is gone
    EXPECT_FALSE(bitmap.CreateBitmap8Bit({0, 1}, 2, 2, 0));
    EXPECT_EQ(bitmap.CurrentBitmap(), nullptr);
}

TEST_F(LeserTest, PcxRleUndKopf)
{
    {
        // A count of 0 repeats nothing; 193 repeats the next byte once.
        LoadPCX leser;
        // 192 is 0xC0, a count of 0, and it still uses up the 7. 193 gives one 200, and 5 is below
        // 192 and stands for itself. The row is therefore 200, 5; without a palette the index is
        // also the grey value, so looking at blue is enough.
        const auto bild = leser.LoadBytes(pcxKopf(8, 1, 2, 1, 2, true) + std::vector<uint8_t>{192, 7, 193, 200, 5});
        ASSERT_NE(bild, nullptr);
        EXPECT_EQ(pixel(bild->bitmap, 0, 0).blau, 200);
        EXPECT_EQ(pixel(bild->bitmap, 1, 0).blau, 5);
    }
    // The top bit of each plane belongs to the first pixel. Plane 0 adds 1 and plane 3 adds 8, so
    // the pixel is 9 and lands in the high nibble; the second pixel is 0, which makes 0x90.
    EXPECT_EQ(LoadPCX::CombinePlanes(0x80, 0, 0, 0x80)[0], 0x90);
    const struct {
        int n, erwartet;
    } vier[] = {{1, 4}, {4, 4}, {5, 8}, {6, 8}, {8, 8}, {9, 12}};
    for (const auto& f : vier)
        EXPECT_EQ(LoadPCX::RoundUpToFour(f.n), f.erwartet) << f.n;

    // Versions 0 and 5 pass, 4 does not; the maker byte must be 10 and the encoding 0 or 1. No
    // pixel data follows these headers, so the result of the load is dropped and only the header
    // verdict counts.
    const struct {
        uint8_t hersteller, version, kodierung;
        bool erwartet;
    } koepfe[] = {{10, 5, 1, true}, {10, 0, 0, true}, {10, 4, 1, false}, {11, 5, 1, false}, {10, 5, 2, false}};
    for (const auto& f : koepfe) {
        auto datei = pcxKopf(8, 1, 1, 1, 2);
        datei[0] = f.hersteller;
        datei[1] = f.version;
        datei[2] = f.kodierung;
        LoadPCX leser;
        (void)leser.LoadBytes(datei);
        // The cast makes the message show the version as a number; a uint8_t would be printed as a
        // character.
        EXPECT_EQ(leser.IsPCX(), f.erwartet) << int{f.version};
    }
}

TEST_F(LeserTest, PcxAchtBitMitGrauverlaufOderEndpalette)
{
    // 3 pixels wide, 4 bytes a line; 2 rows, top row first in the file.
    const std::vector<uint8_t> zeilen = {10, 20, 30, 0, 40, 50, 60, 0};
    LoadPCX leser;
    // No palette follows the rows, so index n becomes grey n. The fourth byte of each line is
    // padding: pixel 2 of row 1 is byte 4 + 2 = 6, which is 60.
    auto bild = leser.LoadBytes(pcxKopf(8, 1, 3, 2, 4) + zeilen);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Breite(), 3);
    EXPECT_EQ(pixel(bild->bitmap, 0, 0), (RgbQuad{10, 10, 10, 0}));
    EXPECT_EQ(pixel(bild->bitmap, 2, 1), (RgbQuad{60, 60, 60, 0}));

    // One marker byte of 12 and then 256 triples of red, green and blue, 769 bytes at the very end
    // of the file. Entry 40 starts at 1 + 3 * 40 = 121.
    std::vector<uint8_t> palette(769, 0);
    palette[0] = 12;
    palette[1 + 3 * 40] = 99;  // entry 40: red 99
    // The same reader loads a second file, so the grey ramp of the first load must not survive
    // into this one.
    bild = leser.LoadBytes(pcxKopf(8, 1, 3, 2, 4) + zeilen + palette);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(pixel(bild->bitmap, 0, 1), (RgbQuad{0, 0, 99, 0}));
}

TEST_F(LeserTest, PcxRleEinBitVierEbenenUndTrueColor)
{
    // 1 bit, 1 plane, RLE: two rows of 0xFF then 0x00 (8 pixels, 1 byte a line).
    LoadPCX eins;
    // 0xFF has its two top bits set and would be taken for a count, so it can only be stored as a
    // run of one, 0xC1 0xFF.
    auto bild = eins.LoadBytes(pcxKopf(1, 1, 8, 2, 1, true) + std::vector<uint8_t>{0xC1, 0xFF, 0xC1, 0x00});
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(pixel(bild->bitmap, 0, 0), (RgbQuad{255, 255, 255, 0}));
    EXPECT_EQ(pixel(bild->bitmap, 7, 1), (RgbQuad{0, 0, 0, 0}));

    // 4 planes, 5 pixels wide, 1 byte a plane: pixel 0 = 1 + 8 = 9.
    auto kopf = pcxKopf(1, 4, 5, 1, 1);
    // The header colours start at byte 16 with 3 bytes each, so colour 9 starts 27 bytes further
    // on.
    kopf[16 + 27] = 77;  // colour 9, red
    LoadPCX vier;
    bild = vier.LoadBytes(kopf + std::vector<uint8_t>{0x80, 0, 0, 0x80});
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Breite(), 5);
    EXPECT_EQ(platform::Bitmap::Erzeuge(1, 1, 1) != nullptr, true);
    // One byte a plane holds 8 pixels, and the reader's own bitmap keeps that full width; the
    // returned picture reports the 5 pixels of the header.
    EXPECT_EQ(vier.CurrentBitmap()->Breite(), 8);
    EXPECT_EQ(pixel(bild->bitmap, 0, 0).rot, 77);

    // 4 bits in one plane: two pixels a byte, the high nibble first, colours from the header.
    kopf = pcxKopf(4, 1, 3, 1, 2);
    for (int c = 1; c <= 3; ++c)
        kopf[16 + 3 * c + 1] = static_cast<uint8_t>(10 * c);  // colour c: green 10 c
    LoadPCX nibbles;
    // The nibbles are 1, 2, 3 and 0. The last one only fills up the byte, as the picture is 3
    // pixels wide.
    bild = nibbles.LoadBytes(kopf + std::vector<uint8_t>{0x12, 0x30});
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Breite(), 3);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(pixel(bild->bitmap, x, 0), (RgbQuad{0, static_cast<uint8_t>(10 * (x + 1)), 0, 0})) << x;

    // Its rows are half the width rounded up to an even count, 4 bytes for 5 pixels, even when
    // the header says 3 bytes a line: the runs are read as far as those rows reach.
    kopf = pcxKopf(4, 1, 5, 2, 3, true);
    kopf[16 + 3 * 5] = 90;  // colour 5: red 90
    LoadPCX ungerade;
    // The run of four zeros fills row 0, the two runs of two 0x55 fill row 1. Pixel 4 is the high
    // nibble of a row's third byte, so it is 0 in row 0 and 5 in row 1.
    bild = ungerade.LoadBytes(kopf + std::vector<uint8_t>{0xC4, 0x00, 0xC2, 0x55, 0xC2, 0x55});
    ASSERT_NE(bild, nullptr) << static_cast<int>(ungerade.Fehler());
    EXPECT_EQ(pixel(bild->bitmap, 4, 1), (RgbQuad{0, 0, 90, 0}));
    EXPECT_EQ(pixel(bild->bitmap, 4, 0), (RgbQuad{0, 0, 0, 0}));

    // 8 bits in 3 planes: red, green, blue lines.
    LoadPCX farbe;
    // Red is 1 2, green 3 4, blue 5 6. Pixel 1 takes the second byte of each line, and RgbQuad
    // lists blue first, hence 6, 4, 2.
    bild = farbe.LoadBytes(pcxKopf(8, 3, 2, 1, 2) + std::vector<uint8_t>{1, 2, 3, 4, 5, 6});
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(pixel(bild->bitmap, 1, 0), (RgbQuad{6, 4, 2, 0}));
}

// A PCX header of the given size (Xmax and Ymax as 16-bit words).
std::vector<uint8_t> pcxGross(int bits, int ebenen, int breite, int hoehe, int bpl, bool rle)
{
    // The sizes given here are placeholders; the lines below overwrite them with both bytes of
    // each word, low byte first. For 8000 the stored 7999 is 0x1F3F, so 0x3F and then 0x1F.
    auto k = pcxKopf(bits, ebenen, 1, 1, 1, rle);
    k[8] = static_cast<uint8_t>((breite - 1) & 0xFF), k[9] = static_cast<uint8_t>((breite - 1) >> 8);
    k[10] = static_cast<uint8_t>((hoehe - 1) & 0xFF), k[11] = static_cast<uint8_t>((hoehe - 1) >> 8);
    k[66] = static_cast<uint8_t>(bpl & 0xFF), k[67] = static_cast<uint8_t>(bpl >> 8);
    return k;
}

TEST_F(LeserTest, PcxDefektGibtKeinBildUndKeinAltesBild)
{
    using F = imaging::leser::Bildlesefehler;
    // Each file breaks one rule and names the error it must give. The reversed window has Xmin 5
    // and Xmax 3, a width of -1. 8000 x 8000 is still an accepted size, so those files fail for
    // want of data, while 32767 x 32767 is refused as too large. Three bytes that start like a PCX
    // count as cut short, an empty file as foreign.
    const struct {
        const char* was;
        std::vector<uint8_t> datei;
        F fehler;
    } faelle[] = {
        {"no decoder for 2 bits", pcxKopf(2, 1, 4, 1, 4) + std::vector<uint8_t>(4, 0), F::OhneDecoder},
        {"data shorter than the rows", pcxKopf(8, 1, 4, 4, 4) + std::vector<uint8_t>(5, 0), F::Abgeschnitten},
        {"24-bit data too short", pcxKopf(8, 3, 4, 4, 4) + std::vector<uint8_t>(12, 0), F::Abgeschnitten},
        {"width from a reversed window",
         [] { auto k = pcxKopf(8, 1, 1, 1, 4); k[4] = 5, k[8] = 3; return k; }() + std::vector<uint8_t>(4, 0),
         F::ZuGross},
        {"bytes per line 0", pcxKopf(8, 1, 4, 1, 0) + std::vector<uint8_t>(4, 0), F::Beschaedigt},
        {"bytes per line too short for the width", pcxKopf(8, 1, 200, 1, 4) + std::vector<uint8_t>(8, 0),
         F::Beschaedigt},
        {"header only", std::vector<uint8_t>{10, 5, 1}, F::Abgeschnitten},
        {"empty", {}, F::Fremd},
        {"148 bytes claiming 32767 x 32767", pcxGross(8, 1, 32767, 32767, 32767, true) + std::vector<uint8_t>(20, 0xFF),
         F::ZuGross},
        {"8000 x 8000 in 20 bytes", pcxGross(8, 1, 8000, 8000, 8000, false) + std::vector<uint8_t>(20, 0),
         F::Abgeschnitten},
        {"8000 x 8000 run-length in 20 bytes", pcxGross(8, 1, 8000, 8000, 8000, true) + std::vector<uint8_t>(20, 0xFF),
         F::Abgeschnitten},
        {"runs end before the last row", pcxKopf(8, 1, 4, 2, 4, true) + std::vector<uint8_t>{0xC5, 7}, F::Abgeschnitten},
        {"four planes cut in the last line", pcxKopf(1, 4, 8, 2, 1) + std::vector<uint8_t>(6, 0xFF), F::Abgeschnitten},
        {"4 bits in one plane cut in the last row", pcxKopf(4, 1, 4, 2, 2) + std::vector<uint8_t>(2, 0x11),
         F::Abgeschnitten},
    };
    for (const auto& f : faelle) {
        LoadPCX leser;
        // A good picture is loaded first, so that the checks below show a failed load clearing it
        // and not merely a reader that never held one.
        ASSERT_NE(leser.LoadBytes(pcxKopf(8, 1, 2, 1, 4) + std::vector<uint8_t>{1, 2, 3, 4}), nullptr);
        ASSERT_NE(leser.CurrentBitmap(), nullptr);
        EXPECT_EQ(leser.LoadBytes(f.datei), nullptr) << f.was;
        EXPECT_EQ(leser.Fehler(), f.fehler) << f.was;
        EXPECT_EQ(leser.CurrentBitmap(), nullptr) << f.was;
    }
}

// A line's planes are read to their last byte, their padding too: run-length data of plain bytes
// that hold every line come whole; one byte short of the last padding, or of the last plane's
// pixels, is a file cut short.
TEST_F(LeserTest, PcxZeilenBisZumLetztenByte)
{
    using F = imaging::leser::Bildlesefehler;
    // 4 × 2 pixels: at 8 bits 6 bytes a plane's line, at 1 bit (four planes) 1 byte.
    const struct {
        int bits, ebenen;
        size_t bytes;
        F fehler;
    } faelle[] = {{8, 3, 36, F::Keiner}, {8, 3, 35, F::Abgeschnitten}, {8, 3, 33, F::Abgeschnitten},
                  {8, 1, 12, F::Keiner}, {8, 1, 11, F::Abgeschnitten}, {8, 1, 9, F::Abgeschnitten},
                  {1, 4, 8, F::Keiner},  {1, 4, 7, F::Abgeschnitten}};
    // The full length is planes * bytes per line * 2 rows: 3 * 6 * 2 = 36, 1 * 6 * 2 = 12 and 4 *
    // 1 * 2 = 8. 35 and 11 lack the last padding byte; 33 and 9 also lose the last pixel's byte.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ebenen) + " planes, " + std::to_string(f.bytes) + " bytes");
        LoadPCX leser;
        // The filler 7 is below 192, so run-length decoding takes each byte as itself and the file
        // length equals the decoded length.
        const auto bild = leser.LoadBytes(pcxKopf(f.bits, f.ebenen, 4, 2, f.bits == 8 ? 6 : 1, true) + std::vector<uint8_t>(f.bytes, 7));
        EXPECT_EQ(bild != nullptr, f.fehler == F::Keiner);
        EXPECT_EQ(leser.Fehler(), f.fehler);
    }
}

TEST_F(LeserTest, TgaKopfUndPakete)
{
    std::vector<uint8_t> aus;
    // The low seven bits of a packet byte are the pixel count less one, the top bit marks a run.
    // 0x80 gives one 7, 0xFF gives 128 times 8 and 0x00 one plain 9, together 130. The last number
    // passed in is the output size in bytes.
    ASSERT_TRUE(LoadTGA::DecodeRLE(std::vector<uint8_t>{0x80, 7, 0xFF, 8, 0x00, 9}, 1, 130, aus));
    EXPECT_EQ(aus[0], 7);
    EXPECT_EQ(aus[1], 8);
    EXPECT_EQ(aus[128], 8);
    EXPECT_EQ(aus[129], 9);
    // 0x7F is the longest raw packet, 128 pixels.
    ASSERT_TRUE(LoadTGA::DecodeRLE(std::vector<uint8_t>{0x7F} + std::vector<uint8_t>(128, 3), 1, 128, aus));
    EXPECT_EQ(aus[127], 3);
    // The run of three pixels needs a value of 3 bytes, and only two are left.
    EXPECT_FALSE(LoadTGA::DecodeRLE(std::vector<uint8_t>{0x82, 10, 20}, 3, 9, aus)) << "run value beyond the data";

    // IsTGA() accepts types 32 and 33 although they cannot be decoded, so a load of them can fail
    // with its own error and not as a foreign file. Type 0 and a depth of 15 are not accepted at
    // all.
    const struct {
        int typ, tiefe;
        bool tga, rle;
    } faelle[] = {{0, 24, false, false}, {2, 15, false, false}, {11, 8, true, false}, {32, 8, true, false},
                  {33, 16, true, false}, {10, 24, true, true},  {9, 8, true, true}};
    for (const auto& f : faelle) {
        LoadTGA leser;
        (void)leser.LoadBytes(tgaKopf(f.typ, f.tiefe, 1, 1) + std::vector<uint8_t>(4, 0));
        EXPECT_EQ(leser.IsTGA(), f.tga) << f.typ << "/" << f.tiefe;
        EXPECT_EQ(leser.Compressed(), f.rle) << f.typ;
    }
}

TEST_F(LeserTest, TgaTiefenUndZeilenfolge)
{
    // 24-bit run packet of three pixels, bottom row first.
    LoadTGA rle;
    auto bild = rle.LoadBytes(tgaKopf(10, 24, 3, 1) + std::vector<uint8_t>{0x82, 10, 20, 30});
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(pixel(bild->bitmap, 2, 0), (RgbQuad{10, 20, 30, 0}));

    // 2 rows: the first stored row at the bottom, or at the top with descriptor bit 5.
    const std::vector<uint8_t> daten = {1, 1, 1, 1, 9, 9, 9, 9};
    // 0x08 sets a bit below bit 5 and must leave the row order alone.
    for (int deskriptor : {0x00, 0x20, 0x08}) {
        LoadTGA leser;
        bild = leser.LoadBytes(tgaKopf(2, 32, 1, 2, deskriptor) + daten);
        ASSERT_NE(bild, nullptr);
        const int zeileDerEins = deskriptor & 0x20 ? 0 : 1;
        EXPECT_EQ(pixel(bild->bitmap, 0, zeileDerEins).blau, 1) << deskriptor;
    }

    // 16 bits, 3 pixels: red in bits 14 to 10.
    LoadTGA sechzehn;
    // Words are stored low byte first: 0x7C00 has all five red bits set, 0x001F all five blue
    // ones, and 31 of 31 is widened to 255. The row takes exactly 6 bytes, without padding.
    bild = sechzehn.LoadBytes(tgaKopf(2, 16, 3, 1) + std::vector<uint8_t>{0x00, 0x7C, 0, 0, 0x1F, 0});
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(pixel(bild->bitmap, 0, 0), (RgbQuad{0, 0, 255, 0}));
    EXPECT_EQ(pixel(bild->bitmap, 2, 0), (RgbQuad{255, 0, 0, 0}));
}

TEST_F(LeserTest, TgaFarbtabelleMitVersatzUndKennung)
{
    auto kopf = tgaKopf(1, 8, 2, 1);
    kopf[0] = 5;     // identification field of 5 bytes
    kopf[1] = 1;
    // Pixel values count from this first entry, so index 16 reads the first triple of the map.
    // Index 0 lies before the map and comes out black.
    kopf[3] = 16;    // first entry 16
    kopf[5] = 16;    // 16 entries
    kopf[7] = 24;
    std::vector<uint8_t> karte(16 * 3, 0);
    karte[2] = 200;  // entry 16: red 200
    LoadTGA leser;
    // The order in the file is header, identification field, colour map, pixels; the 0xEE bytes
    // would show up as colours if the field were not skipped.
    auto bild = leser.LoadBytes(kopf + std::vector<uint8_t>(5, 0xEE) + karte + std::vector<uint8_t>{16, 0});
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(pixel(bild->bitmap, 0, 0), (RgbQuad{0, 0, 200, 0}));
    EXPECT_EQ(pixel(bild->bitmap, 1, 0), (RgbQuad{0, 0, 0, 0}));

    // a true-colour file passes over its map
    auto echt = tgaKopf(2, 24, 1, 1);
    // Two entries of 24 bits are the 6 bytes of 0xAA to be skipped. The map flag in byte 1 stays
    // 0, so the length must come from the entry count and size.
    echt[5] = 2;
    echt[7] = 24;
    bild = leser.LoadBytes(echt + std::vector<uint8_t>(6, 0xAA) + std::vector<uint8_t>{1, 2, 3});
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(pixel(bild->bitmap, 0, 0), (RgbQuad{1, 2, 3, 0}));
}

std::vector<uint8_t> tgaGross(int typ, int tiefe, int breite, int hoehe)
{
    // Both words are then written whole, low byte first: 8000 is 0x1F40, so 0x40 and then 0x1F.
    auto k = tgaKopf(typ, tiefe, 0, 0);
    k[12] = static_cast<uint8_t>(breite & 0xFF), k[13] = static_cast<uint8_t>(breite >> 8);
    k[14] = static_cast<uint8_t>(hoehe & 0xFF), k[15] = static_cast<uint8_t>(hoehe >> 8);
    return k;
}

// A colour map of `eintraege` entries of `bits` bits in the header.
std::vector<uint8_t> mitKarte(std::vector<uint8_t> kopf, int eintraege, int bits)
{
    // Only the header is changed; the caller appends the map's bytes itself, for example 3 for one
    // entry of 24 bits.
    kopf[1] = 1;
    kopf[5] = static_cast<uint8_t>(eintraege);
    kopf[7] = static_cast<uint8_t>(bits);
    return kopf;
}

TEST_F(LeserTest, TgaDefektGibtKeinBildUndKeinAltesBild)
{
    using F = imaging::leser::Bildlesefehler;
    // Entries 250 to 259 run past the last index of 255. The file in the table carries all 30 map
    // bytes and one pixel, so its length is not what makes it fail.
    auto grosseKarte = tgaKopf(1, 8, 1, 1);
    grosseKarte[3] = 250;
    grosseKarte[5] = 10;
    grosseKarte[7] = 24;
    // The lengths are chosen just below what the header needs: 24 bits at 2 x 2 take 12 bytes and
    // get 9, the raw packet of two pixels takes 6 and gets 5. A high byte of 0x80 makes the width
    // negative as a signed 16-bit word. Types 32 and 33 come with bytes enough for map and pixel,
    // so the missing decoder is the reason given.
    const struct {
        const char* was;
        std::vector<uint8_t> datei;
        F fehler;
    } faelle[] = {
        {"depth 15", tgaKopf(2, 15, 1, 1) + std::vector<uint8_t>(2, 0), F::Fremd},
        {"8-bit data too short", tgaKopf(3, 8, 4, 4) + std::vector<uint8_t>(3, 0), F::Abgeschnitten},
        {"16-bit data too short", tgaKopf(2, 16, 4, 1) + std::vector<uint8_t>(7, 0), F::Abgeschnitten},
        {"24-bit rows cut short", tgaKopf(2, 24, 2, 2) + std::vector<uint8_t>(9, 7), F::Abgeschnitten},
        {"32-bit rows cut short", tgaKopf(2, 32, 1, 2) + std::vector<uint8_t>(7, 7), F::Abgeschnitten},
        {"palette index beyond 255", grosseKarte + std::vector<uint8_t>(31, 0), F::Beschaedigt},
        {"map beyond the file", [] { auto k = tgaKopf(2, 24, 1, 1); k[5] = 200; k[7] = 24; return k; }(),
         F::Abgeschnitten},
        {"run value beyond the data", tgaKopf(10, 24, 2, 1) + std::vector<uint8_t>{0x81, 1}, F::Abgeschnitten},
        {"runs end before the picture is full", tgaKopf(10, 24, 4, 1) + std::vector<uint8_t>{0x81, 1, 2, 3},
         F::Abgeschnitten},
        {"raw packet short of its pixels", tgaKopf(10, 24, 2, 1) + std::vector<uint8_t>{0x01, 1, 2, 3, 4, 5},
         F::Abgeschnitten},
        {"negative width", [] { auto k = tgaKopf(2, 24, 1, 1); k[13] = 0x80; return k; }(), F::ZuGross},
        {"short header", std::vector<uint8_t>(10, 0), F::Fremd},
        {"22 bytes claiming 32767 x 32767", tgaGross(2, 32, 32767, 32767) + std::vector<uint8_t>{1, 2, 3, 4},
         F::ZuGross},
        {"8000 x 8000 in 22 bytes", tgaGross(2, 24, 8000, 8000) + std::vector<uint8_t>{1, 2, 3, 4}, F::Abgeschnitten},
        {"8000 x 8000 run-length in 22 bytes", tgaGross(10, 32, 8000, 8000) + std::vector<uint8_t>{0xFF, 1, 2, 3},
         F::Abgeschnitten},
        {"colour-mapped without its map", tgaKopf(1, 8, 2, 1) + std::vector<uint8_t>{0, 1}, F::Beschaedigt},
        {"colour-mapped run-length without its map", tgaKopf(9, 8, 2, 1) + std::vector<uint8_t>{0x81, 0},
         F::Beschaedigt},
        {"colour map of 0-bit entries", mitKarte(tgaKopf(1, 8, 2, 1), 2, 0) + std::vector<uint8_t>{0, 1},
         F::Beschaedigt},
        {"colour-mapped 16-bit indexes", mitKarte(tgaKopf(1, 16, 1, 1), 1, 24) + std::vector<uint8_t>(5, 0),
         F::OhneDecoder},
        {"Huffman type 32", mitKarte(tgaKopf(32, 8, 1, 1), 1, 24) + std::vector<uint8_t>(4, 0), F::OhneDecoder},
        {"Huffman and quadtree type 33", tgaKopf(33, 24, 1, 1) + std::vector<uint8_t>(3, 0), F::OhneDecoder},
    };
    for (const auto& f : faelle) {
        LoadTGA leser;
        // As in the PCX test, a picture must be there before the failing load, or its removal
        // could not be seen.
        ASSERT_NE(leser.LoadBytes(tgaKopf(2, 24, 1, 1) + std::vector<uint8_t>{1, 2, 3}), nullptr);
        EXPECT_EQ(leser.LoadBytes(f.datei), nullptr) << f.was;
        EXPECT_EQ(leser.Fehler(), f.fehler) << f.was;
        EXPECT_EQ(leser.CurrentBitmap(), nullptr) << f.was;
    }
}

TEST_F(LeserTest, TgaGrauOhneKarte)
{
    // Grey types need no map: a grey ramp, plain (type 3) or run-length encoded (type 11).
    const struct {
        const char* was;
        std::vector<uint8_t> datei;
    } faelle[] = {
        {"plain", tgaKopf(3, 8, 3, 1) + std::vector<uint8_t>{128, 128, 128}},
        {"run-length", tgaKopf(11, 8, 3, 1) + std::vector<uint8_t>{0x82, 128}},
    };
    // Both files hold the same three pixels: 0x82 is a run of three. The last pixel is checked,
    // which in the run-length file exists only if the run was expanded.
    for (const auto& f : faelle) {
        LoadTGA grau;
        auto bild = grau.LoadBytes(f.datei);
        ASSERT_NE(bild, nullptr) << f.was;
        EXPECT_EQ(grau.Fehler(), imaging::leser::Bildlesefehler::Keiner) << f.was;
        EXPECT_EQ(pixel(bild->bitmap, 2, 0), (RgbQuad{128, 128, 128, 0})) << f.was;
    }
}

}  // namespace
