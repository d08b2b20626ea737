// Loading and saving by file type.
#include <FreeImage.h>

#include <QImage>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

#include "album/Dialoge.h"
#include "album/Hinweis.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/Testbilder.h"
#include "platform/Bildschirm.h"
#include "platform/Pfade.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"

#include "support/Bytefolgen.h"
#include "support/Wartefrist.h"

namespace {

using testhilfe::operator+;

using platform::RgbQuad;

// Writes small picture files, many of them byte by byte, and checks what LadeBildDatei,
// SpeichereDIB and SpeichereBild make of them: a picture or null, its width, single pixels,
// messages and file rights. Each load is handed an environment, either the album's own with its
// search, trace and notices, or a bare one to which a test adds its handlers. The fixture puts a
// scripted dialog service in place for each test, so notices can be counted and answered. The free
// functions between the tests build headers with chosen fields and read results back.
class BilddateienTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        platform::Screen().Zuruecksetzen();
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
    }
    void TearDown() override
    {
        // The dialog service is global; without this the next test would meet the scripted dialogs
        // of this one.
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }
    // Shared with the dialog service: tests read from it which notices came and store in it the
    // answers to give.
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
};

// Row y counts from the top. The picture must not be null, so callers check that before.
RgbQuad pixel(const platform::PicturePtr& p, int x, int y)
{
    RgbQuad f;
    platform::LeseZeile(p->bitmap->Ansicht(), y, x, 1, &f);
    return f;
}

// Writes PNG data whatever the ending of the path says; the tests use that for files with a
// misleading ending or none.
void schreibePng(const std::string& pfad, int b, int h)
{
    testbilder::SchreibeFreeImage(pfad, b, h, false);
}

// An uncompressed true-colour TGA of one row: 18 header bytes with type 2, width, height and 24
// bits, then blue, green, red for each pixel. Only the low byte of the width is written, so breite
// must stay below 256.
std::vector<uint8_t> tga24(int breite, uint8_t blau)
{
    std::vector<uint8_t> d(18, 0);
    d[2] = 2, d[12] = static_cast<uint8_t>(breite), d[14] = 1, d[16] = 24;
    for (int i = 0; i < breite; ++i)
        d.insert(d.end(), {blau, 0, 0});
    return d;
}

TEST_F(BilddateienTest, LadeBildDateiNachEndung)
{
    testbilder::SchreibeJpeg(pfad("Foto.JPG"), 6, 5);
    testbilder::SchreibeJpeg(pfad("bild.jpeg"), 7, 5);
    testbilder::SchreibeMehrseitigesTiff(pfad("scan.TIFF"), 3);
    schreibePng(pfad("a.png"), 9, 4);
    schreibePng(pfad("png-als.bmp"), 8, 4);
    schreibePng(pfad("foto.pcd"), 10, 4);
    schreibePng(pfad("abc"), 11, 4);
    testhilfe::SchreibeBytes(pfad("t.tga"), tga24(3, 77));
    QImage(12, 3, QImage::Format_RGB32).save(QString::fromStdString(pfad("q.bmp")));
    // one pixel of colour-table entry 0 (red 1, green 2, blue 3)
    testhilfe::SchreibeBytes(pfad("g.gif"), {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 1, 2, 3, 255,
                                             255, 255, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B});
    // Each file has a width of its own, so a picture taken from the wrong file or misread by the
    // wrong reader shows up. The three PNG files with the ending bmp, pcd or none must be
    // recognised by their contents.
    const struct {
        const char* name;
        int breite;
    } faelle[] = {{"Foto.JPG", 6}, {"bild.jpeg", 7}, {"scan.TIFF", 4}, {"a.png", 9},      {"png-als.bmp", 8},
                  {"foto.pcd", 10}, {"abc", 11},      {"t.tga", 3},     {"q.bmp", 12},     {"g.gif", 1}};
    for (const auto& f : faelle) {
        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).bild;
        ASSERT_NE(bild, nullptr) << f.name;
        EXPECT_EQ(bild->Breite(), f.breite) << f.name;
    }
    EXPECT_EQ(pixel(imaging::LadeBildDatei(pfad("scan.TIFF"), album::Ladeumgebung()).bild, 0, 0), (RgbQuad{30, 30, 30, 0})) << "first page";
    EXPECT_EQ(pixel(imaging::LadeBildDatei(pfad("t.tga"), album::Ladeumgebung()).bild, 2, 0).blau, 77);
    // RgbQuad lists blue first, so the table entry 1, 2, 3 reads as 3, 2, 1.
    EXPECT_EQ(pixel(imaging::LadeBildDatei(pfad("g.gif"), album::Ladeumgebung()).bild, 0, 0), (RgbQuad{3, 2, 1, 0}));
}

// The pages' workers read pictures through FreeImage at the same time: a thread in FreeImage (a
// session of its own held open) keeps no other thread from reading its file.
TEST_F(BilddateienTest, FreeImageLiestAufMehrerenFaedenZugleich)
{
    const std::string datei = pfad("a.png");
    schreibePng(datei, 40, 30);
    // Held in an optional so that the session can be closed at a chosen moment and not only at the
    // end of the test.
    std::optional<imaging::FreeImageSitzung> hier;
    hier.emplace();
    auto dort = std::async(std::launch::async, [&] { return imaging::LadeBildDatei(datei, album::Ladeumgebung()).bild; });
    const bool zugleich = dort.wait_for(testhilfe::kWartefrist) == std::future_status::ready;
    // Closed before get(): if the other thread was in fact waiting for this session, it can now
    // finish, and the test fails at the check below instead of hanging.
    hier.reset();
    EXPECT_TRUE(zugleich);
    const platform::PicturePtr bild = dort.get();
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->bitmap->Breite(), 40);
}

// TGA types whose pixels are not stored plain: a grey picture of type 11 is run-length encoded and
// gives its picture (read as plain pixels its packets would be noise); the Huffman and quadtree
// types 32 and 33 have no decoder and give no picture, under their ending or another, without a
// second reader trying them.
TEST_F(BilddateienTest, TgaGrauLauflaengenkodiertUndOhneDecoder)
{
    // Header of a picture of 4 × 1 pixels with the given type and depth, and no colour map.
    const auto kopf = [](uint8_t typ, uint8_t tiefe) {
        std::vector<uint8_t> k(18, 0);
        k[2] = typ, k[12] = 4, k[14] = 1, k[16] = tiefe;
        return k;
    };
    // A run of two pixels of 200, then two stored pixels, 100 and 50.
    testhilfe::SchreibeBytes(pfad("grau.tga"), kopf(11, 8) + std::vector<uint8_t>{0x81, 200, 0x01, 100, 50});
    const platform::PicturePtr grau = imaging::LadeBildDatei(pfad("grau.tga"), album::Ladeumgebung()).bild;
    ASSERT_NE(grau, nullptr);
    EXPECT_EQ(grau->Breite(), 4);
    // In packet byte 0x81 the top bit marks a run and the rest plus one is its length, 2; 0x01
    // announces two stored pixels. That makes 200, 200, 100, 50.
    for (const auto& [x, wert] : {std::pair{0, 200}, std::pair{1, 200}, std::pair{2, 100}, std::pair{3, 50}}) {
        const auto w = static_cast<uint8_t>(wert);
        EXPECT_EQ(pixel(grau, x, 0), (RgbQuad{w, w, w, 0})) << x;
    }
    for (const uint8_t typ : {uint8_t{32}, uint8_t{33}}) {
        for (const std::string name : {"huffman.tga", "huffman.dat"}) {
            // Twelve bytes are just what 4 pixels of 24 bits need, so a reader ignoring the type
            // would find a complete plain picture. The null must come from the type.
            testhilfe::SchreibeBytes(pfad(name), kopf(typ, 24) + std::vector<uint8_t>(12, 90));
            EXPECT_EQ(imaging::LadeBildDatei(pfad(name), album::Ladeumgebung()).bild, nullptr) << int{typ} << " " << name;
        }
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(BilddateienTest, FehlendeOderUnlesbareDateiGibtNichts)
{
    // Each broken file starts like its format: the PNG leaves its signature after four bytes, the
    // JPEG ends right after its first markers, and the PCX has 12 of 128 header bytes.
    testhilfe::SchreibeBytes(pfad("kaputt.png"), {137, 'P', 'N', 'G', 1, 2});
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0});
    testhilfe::SchreibeBytes(pfad("kaputt.pcx"), {10, 5, 1, 8, 0, 0, 0, 0, 5, 0, 5, 0});
    // TGA has no signature at its start, so any text could be a header. The type is the third
    // byte, here the letter l or 108, which is no TGA type.
    const std::string text = "hallo welt, kein bild";
    testhilfe::SchreibeBytes(pfad("kaputt.tga"), std::vector<uint8_t>(text.begin(), text.end()));
    for (const char* name : {"fehlt.jpg", "kaputt.png", "kaputt.jpg", "kaputt.pcx", "kaputt.tga"})
        EXPECT_EQ(imaging::LadeBildDatei(pfad(name), album::Ladeumgebung()).bild, nullptr) << name;
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// Whether the file gave its whole picture: not for a missing or foreign file, nor for a JPEG cut
// short, of which the platform loader may still give the upper part.
TEST_F(BilddateienTest, LadeBildDateiSagtObDasGanzeBildKam)
{
    testbilder::SchreibeJpeg(pfad("ganz.jpg"), 64, 48);
    auto bytes = testhilfe::LiesBytes(pfad("ganz.jpg"));
    // Two thirds of the bytes keep the header and the upper rows but lose the end of the picture
    // data.
    bytes.resize(bytes.size() * 2 / 3);
    testhilfe::SchreibeBytes(pfad("halb.jpg"), bytes);
    testhilfe::SchreibeBytes(pfad("muell.jpg"), {1, 2, 3, 4, 5, 6, 7, 8});
    schreibePng(pfad("a.png"), 9, 4);
    for (const auto& [name, erwartet] : {std::pair{"ganz.jpg", true}, std::pair{"a.png", true}, std::pair{"halb.jpg", false},
                                         std::pair{"muell.jpg", false}, std::pair{"fehlt.jpg", false}}) {
        const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(name), album::Ladeumgebung());
        EXPECT_EQ(gelesen.ausgang == imaging::Leseausgang::Bild, erwartet) << name;
        // The picture is checked only on success. A JPEG cut short may still carry one, so a
        // caller must go by ausgang and not by whether bild is null.
        if (erwartet) {
            EXPECT_NE(gelesen.bild, nullptr) << name;
        }
    }
}

// A PCX header of 8 bits in one plane, width × height, as many bytes a line as pixels.
std::vector<uint8_t> pcx8(int breite, int hoehe, bool rle)
{
    // PCX stores the last column and row instead of the size, hence the minus one: a width of
    // 32000 becomes 31999, bytes 0xFF and 0x7C, low byte first. The bytes a line at 66 and 67 hold
    // the width itself.
    std::vector<uint8_t> k(128, 0);
    k[0] = 10, k[1] = 5, k[2] = rle ? 1 : 0, k[3] = 8, k[65] = 1;
    k[8] = static_cast<uint8_t>((breite - 1) & 0xFF), k[9] = static_cast<uint8_t>((breite - 1) >> 8);
    k[10] = static_cast<uint8_t>((hoehe - 1) & 0xFF), k[11] = static_cast<uint8_t>((hoehe - 1) >> 8);
    k[66] = static_cast<uint8_t>(breite & 0xFF), k[67] = static_cast<uint8_t>(breite >> 8);
    return k;
}

TEST_F(BilddateienTest, DefekteTgaUndPcxWerdenNichtAndersGelesen)
{
    // Files our readers take for their format and refuse; FreeImage would read each of them
    // (into uninitialised pixels, or after allocating gigabytes for a header's claim).
    std::vector<uint8_t> riesigTga(18, 0);
    // Width and height of 65535 at 32 bits claim about 17 GB, while the file carries a single
    // pixel.
    riesigTga[2] = 2, riesigTga[12] = riesigTga[13] = riesigTga[14] = riesigTga[15] = 0xFF, riesigTga[16] = 32;
    std::vector<uint8_t> ohneKarte(18, 0);
    // Type 1 means pixels are indexes into a colour map, but the fields describing the map stay
    // zero, so the indexes 0 and 1 point to nothing.
    ohneKarte[2] = 1, ohneKarte[12] = 2, ohneKarte[14] = 1, ohneKarte[16] = 8;
    // The cut files fall short of their own headers: 50 of 100 bytes in the plain PCX, and in the
    // packed one a run of 63 (0xFF) and one of 5 (0xC5), together 68 of 100. The TGA loses 4 of
    // its 12 pixel bytes.
    const struct {
        const char* name;
        std::vector<uint8_t> datei;
    } faelle[] = {
        {"abgeschnitten.pcx", pcx8(10, 10, false) + std::vector<uint8_t>(50, 7)},
        {"abgeschnitten-rle.pcx", pcx8(10, 10, true) + std::vector<uint8_t>{0xFF, 7, 0xC5, 7}},
        {"riesig.pcx", pcx8(32000, 32000, true) + std::vector<uint8_t>(20, 0xFF)},
        {"riesig.tga", riesigTga + std::vector<uint8_t>{1, 2, 3, 4}},
        {"abgeschnitten.tga", [] { auto d = tga24(4, 9); d.resize(d.size() - 4); return d; }()},
        {"ohne-karte.tga", ohneKarte + std::vector<uint8_t>{0, 1}},
    };
    for (const auto& f : faelle) {
        // Under the second name the ending tells nothing and the contents decide; the refusal has
        // to hold on that way too, without another reader getting its turn.
        for (const std::string& name : {std::string(f.name), std::string(f.name) + ".dat"}) {
            testhilfe::SchreibeBytes(pfad(name), f.datei);
            EXPECT_EQ(imaging::LadeBildDatei(pfad(name), album::Ladeumgebung()).bild, nullptr) << name;
        }
    }
    // Sound files under other endings are read by their contents, through our readers.
    testhilfe::SchreibeBytes(pfad("tga.dat"), tga24(3, 77));
    testhilfe::SchreibeBytes(pfad("pcx.bin"), pcx8(2, 1, false) + std::vector<uint8_t>{1, 2});
    const platform::PicturePtr tga = imaging::LadeBildDatei(pfad("tga.dat"), album::Ladeumgebung()).bild;
    ASSERT_NE(tga, nullptr);
    EXPECT_EQ(pixel(tga, 2, 0).blau, 77);
    const platform::PicturePtr pcx = imaging::LadeBildDatei(pfad("pcx.bin"), album::Ladeumgebung()).bild;
    ASSERT_NE(pcx, nullptr);
    EXPECT_EQ(pcx->Breite(), 2);
}

// The checksum PNG uses, over the bytes from index von to the end, worked out bit by bit without a
// table. Start value and final inversion are part of the definition.
uint32_t crc32(const std::vector<uint8_t>& d, size_t von)
{
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = von; i < d.size(); ++i) {
        c ^= d[i];
        // 0u - (c & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// Appends one PNG chunk: length, type, data, checksum, with numbers written high byte first. typ
// must have at least four characters.
void haengeChunkAn(std::vector<uint8_t>& png, const char* typ, const std::vector<uint8_t>& daten)
{
    const uint32_t n = static_cast<uint32_t>(daten.size());
    png.insert(png.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    // Taken after the length, because the checksum covers type and data but not the length field.
    const size_t start = png.size();
    png.insert(png.end(), typ, typ + 4);
    png.insert(png.end(), daten.begin(), daten.end());
    // A correct checksum matters here: with a wrong one the files would be refused as damaged, and
    // the tests of the size limits would pass without reaching them.
    const uint32_t c = crc32(png, start);
    png.insert(png.end(), {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
}

// A PNG header of an 8-bit RGB picture, with one empty deflate block as its data.
std::vector<uint8_t> pngKopf(uint32_t breite, uint32_t hoehe)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto be = [](uint32_t v) { return std::vector<uint8_t>{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; };
    haengeChunkAn(png, "IHDR", be(breite) + be(hoehe) + std::vector<uint8_t>{8, 2, 0, 0, 0});
    // The stream itself is valid and unpacks to zero bytes, so only the size named in the header
    // is out of proportion.
    haengeChunkAn(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    haengeChunkAn(png, "IEND", {});
    return png;
}

TEST_F(BilddateienTest, FreeImageLaedtNurWasDieDateiHaltenKann)
{
    // Sizes read from the header before FreeImage allocates: beyond the pixel limit, or more
    // pixels than the file's bytes can hold even at the densest packing.
    std::vector<uint8_t> iff = {'F', 'O', 'R', 'M', 0, 0, 0, 40, 'I', 'L', 'B', 'M', 'B', 'M', 'H', 'D', 0, 0, 0, 20,
                                0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0};
    // Width and height are 65535 each in the header above, against four bytes of picture data
    // here.
    iff = iff + std::vector<uint8_t>{'B', 'O', 'D', 'Y', 0, 0, 0, 4, 0x81, 0, 0x81, 0};
    // 60000 × 60000 is 3.6 billion pixels. The file of 8000 × 8000 pixels claims 192 MB at 3 bytes
    // each out of 65 bytes, while deflate shrinks about 1032 to 1 at best.
    const struct {
        const char* name;
        std::vector<uint8_t> datei;
    } faelle[] = {
        {"riesig.png", pngKopf(60000, 60000)},
        {"dicht.png", pngKopf(8000, 8000)},
        {"riesig.iff", iff},
        {"riesig-png.tif", pngKopf(60000, 60000)},
        // 192 bytes that the camera-raw reader takes for a picture of 12288 × 1792
        {"kamera.dat", std::vector<uint8_t>{0x00, 0x01, 0x09, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0, 0x07, 0x00, 0x30, 0x00} +
                           std::vector<uint8_t>(176, 0)},
    };
    for (const auto& f : faelle) {
        testhilfe::SchreibeBytes(pfad(f.name), f.datei);
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).bild, nullptr) << f.name;
    }
    // A well-packed picture of many pixels passes.
    schreibePng(pfad("gross.png"), 3000, 2000);
    const platform::PicturePtr gross = imaging::LadeBildDatei(pfad("gross.png"), album::Ladeumgebung()).bild;
    ASSERT_NE(gross, nullptr);
    EXPECT_EQ(gross->Breite(), 3000);
}

// A 2 × 2 grey TIFF with five private tags, which libtiff warns about.
std::vector<uint8_t> tiffMitFremdenMarken()
{
    std::vector<uint8_t> t = {'I', 'I', 42, 0, 8, 0, 0, 0};
    auto le16 = [&](uint32_t v) { t.insert(t.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    auto le32 = [&](uint32_t v) { t.insert(t.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); };
    // Pairs of tag and value in ascending order, as TIFF requires. The 0 for tag 273, the position
    // of the pixels, is only filled in while writing, since it depends on the number of tags.
    const std::vector<std::pair<uint16_t, uint32_t>> marken = {
        {256, 2}, {257, 2}, {258, 8}, {259, 1}, {262, 1}, {273, 0}, {277, 1}, {278, 2}, {279, 4},
        {40000, 7}, {40001, 7}, {40002, 7}, {40003, 7}, {40004, 7}};
    // Pixels follow the header, the count, the entries and the closing offset: 8 + 2 + 12 × 14 + 4
    // = 182. Adding a tag to the list moves this by itself.
    const uint32_t daten = static_cast<uint32_t>(8 + 2 + 12 * marken.size() + 4);
    le16(static_cast<uint32_t>(marken.size()));
    for (const auto& [marke, wert] : marken) {
        // The two strip tags are written as 32-bit values (type 4), the others as 16-bit ones
        // (type 3). An entry's value field has four bytes either way, so a short value is followed
        // by two zero bytes.
        const bool lang = marke == 273 || marke == 279;
        le16(marke), le16(lang ? 4 : 3), le32(1);
        if (lang)
            le32(marke == 273 ? daten : wert);
        else
            le16(wert), le16(0);
    }
    // Offset 0 ends the chain of directories; the four grey pixels come directly after.
    le32(0);
    t.insert(t.end(), 4, 100);
    return t;
}

TEST_F(BilddateienTest, MeldungenDerBildbibliothekenGehenInsProtokoll)
{
    testhilfe::SchreibeBytes(pfad("marken.tif"), tiffMitFremdenMarken());
    // The header chunk is whole but ends in the checksum 1, 2, 3, 4, which does not fit, so libpng
    // itself raises the error that is looked for in the trace.
    testhilfe::SchreibeBytes(pfad("kaputt.png"), {137, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                                  0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0, 1, 2, 3, 4});
    const std::string spurdatei = album::kern().Programmpfad + "Brist.txt";
    // The run without test mode has to come first: it must leave no trace file, and after the
    // other run one would exist already.
    for (const bool testmodus : {false, true}) {
        album::kern().Testmodus = testmodus;
        // The libraries' messages must not reach stderr in either mode; test mode only decides
        // whether they are kept in the file.
        testing::internal::CaptureStderr();
        EXPECT_NE(imaging::LadeBildDatei(pfad("marken.tif"), album::Ladeumgebung()).bild, nullptr);
        EXPECT_EQ(imaging::LadeBildDatei(pfad("kaputt.png"), album::Ladeumgebung()).bild, nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << testmodus;
        EXPECT_EQ(std::filesystem::exists(spurdatei), testmodus);
    }
    std::ifstream spur(spurdatei);
    std::string zeile;
    bool tiff = false, png = false;
    while (std::getline(spur, zeile)) {
        // rfind with position 0 finds the text only at the very start of the line. Other lines may
        // stand around it, so each hit is remembered over the whole file.
        tiff = tiff || zeile.rfind("libtiff - TIFFReadDirectory -> Unknown field with tag 40000", 0) == 0;
        png = png || zeile.rfind("libpng - error -> ", 0) == 0;
    }
    EXPECT_TRUE(tiff);
    EXPECT_TRUE(png);
}

// The loader asks its environment and nothing else: without a search a moved file stays missing,
// and the readers' messages and the metafile notice reach the parts handed in.
TEST_F(BilddateienTest, DieUmgebungBekommtSucheSpurUndHinweis)
{
    testbilder::SchreibeJpeg(pfad("DSD_0001.jpg"), 6, 5);
    // The bare environment has no search. With the album's one the same pair of names succeeds,
    // see VerschobeneDateiWirdGefundenUndDerPfadBleibt.
    EXPECT_EQ(imaging::LadeBildDatei(pfad("DSC_0001.jpg"), platform::Ladeumgebung{}).bild, nullptr);

    std::vector<std::string> spur;
    std::vector<std::pair<int, std::string>> hinweise;
    platform::Ladeumgebung umgebung;
    // Both handlers write into locals of this test, which are declared before the environment and
    // therefore outlive it.
    umgebung.spur = [&](const std::string& zeile) { spur.push_back(zeile); };
    umgebung.hinweis = [&](int nummer, const std::string& text) { hinweise.emplace_back(nummer, text); };
    testhilfe::SchreibeBytes(pfad("kaputt.png"), {137, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                                  'R', 0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0, 1, 2, 3, 4});
    EXPECT_EQ(imaging::LadeBildDatei(pfad("kaputt.png"), umgebung).bild, nullptr);
    ASSERT_FALSE(spur.empty());
    EXPECT_EQ(spur.front().rfind("libpng - error -> ", 0), 0u);
    // A damaged picture is a matter for the trace alone and raises no notice.
    EXPECT_TRUE(hinweise.empty());
    testhilfe::SchreibeBytes(pfad("a.wmf"), {0xD7, 0xCD, 0xC6, 0x9A, 0, 0});
    (void)imaging::LadeBildDatei(pfad("a.wmf"), umgebung);
    // Whether the six bytes give a picture does not matter here; what counts is that notice 2 came
    // exactly once.
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].first, 2);
    EXPECT_EQ(hinweise[0].second.rfind("Das Format wmf oder emf wird von Netscape nicht unterstützt", 0), 0u);
    // The trace is the load's own: a load without one writes to none of the earlier.
    const size_t vorher = spur.size();
    EXPECT_EQ(imaging::LadeBildDatei(pfad("kaputt.png"), platform::Ladeumgebung{}).bild, nullptr);
    EXPECT_EQ(spur.size(), vorher);
}

TEST_F(BilddateienTest, VerschobeneDateiWirdGefundenUndDerPfadBleibt)
{
    testbilder::SchreibeJpeg(pfad("DSD_0001.jpg"), 6, 5);
    // Only DSD_0001.jpg exists, one letter apart from the name asked for, so a picture can come
    // only through the environment's search.
    const std::string gesucht = pfad("DSC_0001.jpg");
    const platform::PicturePtr bild = imaging::LadeBildDatei(gesucht, album::Ladeumgebung()).bild;
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(gesucht, pfad("DSC_0001.jpg"));
}

// A grey picture of 16 bits a sample, column x at (100 + 10 x) × 257.
void schreibeGrau16(const std::string& pfad, bool tiff)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_UINT16, 5, 4);
    for (int y = 0; y < 4; ++y) {
        auto* zeile = reinterpret_cast<WORD*>(FreeImage_GetScanLine(dib, y));
        // Times 257 puts the same value into both bytes: 100 × 257 = 0x6464. Taking the high byte
        // or scaling down by 257 thus both give 100. The largest, 140 × 257 = 35980, still fits 16
        // bits.
        for (int x = 0; x < 5; ++x)
            zeile[x] = static_cast<WORD>((100 + 10 * x) * 257);
    }
    FreeImage_Save(tiff ? FIF_TIFF : FIF_PNG, dib, pfad.c_str(), 0);
    FreeImage_Unload(dib);
}

TEST_F(BilddateienTest, SechzehnBitJeKanalKommtNichtSchwarz)
{
    testbilder::SchreibeFreeImage(pfad("tief.png"), 5, 4, false, true);
    testbilder::SchreibeFreeImage(pfad("tief.tif"), 5, 4, true, true);
    schreibeGrau16(pfad("grau.png"), false);
    schreibeGrau16(pfad("grau.tif"), true);
    // Pixels (0, 0) and (4, 3): the colour picture's pattern, and the grey picture's own
    // brightness (100 and 140), not stretched to the range the picture uses.
    const struct {
        const char* name;
        RgbQuad links, rechts;
    } faelle[] = {{"tief.png", {0, 0, 120, 0}, {8, 9, 120, 0}},
                  {"tief.tif", {0, 0, 120, 0}, {8, 9, 120, 0}},
                  {"grau.png", {100, 100, 100, 0}, {140, 140, 140, 0}},
                  {"grau.tif", {100, 100, 100, 0}, {140, 140, 140, 0}}};
    // At (4, 3) the colour pattern gives blue 2 × 4 = 8, green 3 × 3 = 9 and red 120. Stretching
    // the grey picture to its own range would have turned 100 into 0 and 140 into 255.
    for (const auto& f : faelle) {
        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).bild;
        ASSERT_NE(bild, nullptr) << f.name;
        EXPECT_EQ(pixel(bild, 0, 0), f.links) << f.name;
        EXPECT_EQ(pixel(bild, 4, 3), f.rechts) << f.name;
    }
}

TEST_F(BilddateienTest, MetafileHinweisBisZumAbschalten)
{
    testhilfe::SchreibeBytes(pfad("a.wmf"), {0xD7, 0xCD, 0xC6, 0x9A, 0, 0});
    testhilfe::SchreibeBytes(pfad("b.EMF"), {1, 0, 0, 0});
    (void)imaging::LadeBildDatei(pfad("a.wmf"), album::Ladeumgebung());
    ASSERT_EQ(mDialoge->hinweise.size(), 1u);
    EXPECT_EQ(mDialoge->hinweise[0].first, 2);
    EXPECT_EQ(mDialoge->hinweise[0].second,
              "Das Format wmf oder emf wird von Netscape nicht unterstützt \r\rWir empfehlen die Verwendung von "
              "JPEG oder PNG Bildern.");
    // The first notice was not answered with switching off, so it stays on and the next metafile
    // shows it again.
    EXPECT_FALSE(album::HinweisAus(2));
    // Answers the next notice with switching it off. That notice itself still appears, which makes
    // two; the two loads after it, one of each ending, add none.
    mDialoge->hinweisAus = {true};
    (void)imaging::LadeBildDatei(pfad("b.EMF"), album::Ladeumgebung());
    EXPECT_EQ(mDialoge->hinweise.size(), 2u);
    EXPECT_TRUE(album::HinweisAus(2));
    (void)imaging::LadeBildDatei(pfad("a.wmf"), album::Ladeumgebung());
    (void)imaging::LadeBildDatei(pfad("b.EMF"), album::Ladeumgebung());
    EXPECT_EQ(mDialoge->hinweise.size(), 2u);
}

// Bits per pixel as FreeImage reads them from the file directly, since our loader could hide the
// stored depth by converting. A file it cannot read gives 0, which never equals the 24 expected.
int freeImageTiefe(const std::string& pfad)
{
    FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(pfad.c_str(), 0), pfad.c_str(), 0);
    if (!dib)
        return 0;
    const int bits = static_cast<int>(FreeImage_GetBPP(dib));
    FreeImage_Unload(dib);
    return bits;
}

// First n bytes of a file, or all of them if it is shorter, so that a file cut short fails the
// comparison instead of being read past its end.
std::string kopf(const std::string& pfad, size_t n)
{
    const auto b = testhilfe::LiesBytes(pfad);
    return std::string(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(n, b.size())));
}

TEST_F(BilddateienTest, SpeichernNachEndung)
{
    imaging::cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 3));
    // Rows of a section are stored from the bottom up and pixels as blue, green, red, so byte 2 is
    // the red of the bottom left pixel. With three rows it is read back at (0, 2) further down.
    dib.m_lPtr()[2] = 200;
    // an 8-bit palette picture for SpeichereBild: PNG and TIFF still get 24 bits
    auto palette = std::make_shared<platform::Picture>();
    palette->art = platform::Picture::Art::Bitmap;
    palette->bitmap = platform::Bitmap::Erzeuge(5, 3, 8, false, {{1, 2, 3, 0}});
    // The two savers do not agree on every name: SpeichereDIB writes a JPEG for d&jpg, where
    // SpeichereBild refuses. jpe and gif are refused by both, and for them the DIB saver must
    // leave no file behind.
    const struct {
        const char* name;
        bool dibGeschrieben, bildGeschrieben;
        const char* magie;
    } faelle[] = {
        {"a.JPEG", true, true, "\xFF\xD8"}, {"b.Jpg", true, true, "\xFF\xD8"}, {"c.jpe", false, false, ""},
        {"d&jpg", true, false, "\xFF\xD8"}, {"e.bmp", true, true, "BM"},        {"f.PNG", true, true, "\x89PNG"},
        {"g.TIFF", true, true, "II"},       {"h.tif", true, true, "II"},        {"i.gif", false, false, ""},
    };
    for (const auto& f : faelle) {
        const std::string d = pfad(std::string("dib-") + f.name), b = pfad(std::string("bild-") + f.name);
        EXPECT_EQ(imaging::SpeichereDIB(dib, d, 90), f.dibGeschrieben) << f.name;
        EXPECT_EQ(imaging::SpeichereBild(palette, b, 90), f.bildGeschrieben) << f.name;
        EXPECT_EQ(std::filesystem::exists(d), f.dibGeschrieben) << f.name;
        if (f.dibGeschrieben) {
            EXPECT_EQ(kopf(d, std::string(f.magie).size()), f.magie) << f.name;
        }
        // The comparison counts on an ending of four characters in lower case: .png for f.PNG, and
        // tiff without its dot for g.TIFF.
        const std::string e = platform::Endung(f.name);
        if (e == ".png" || e == "tiff" || e == ".tif") {
            EXPECT_EQ(freeImageTiefe(d), 24) << f.name;
            EXPECT_EQ(freeImageTiefe(b), 24) << f.name;
        }
    }
    // A folder that does not exist makes saving fail.
    EXPECT_FALSE(imaging::SpeichereDIB(dib, pfad("gibtsnicht/x.bmp"), 90));
    // the saved section reads back
    const platform::PicturePtr zurueck = imaging::LadeBildDatei(pfad("dib-f.PNG"), album::Ladeumgebung()).bild;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(pixel(zurueck, 0, 2).rot, 200);
}

TEST_F(BilddateienTest, SpeichernBehaeltRechteUndLaesstGeschuetzteDateien)
{
    imaging::cDIBSection dib;
    ASSERT_TRUE(dib.Create(4, 2));
    for (const char* name : {"a.png", "b.tif", "c.jpg", "d.bmp"}) {
        SCOPED_TRACE(name);
        const std::string d = pfad(name);
        ASSERT_TRUE(imaging::SpeichereDIB(dib, d, 90));
        // Rights narrower than a new file usually gets, so a save that creates the file anew
        // without taking them over would be noticed.
        std::filesystem::permissions(d, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        ASSERT_TRUE(imaging::SpeichereDIB(dib, d, 90));
        EXPECT_EQ(std::filesystem::status(d).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

        // Read-only: refused by its mode bits, also when the tests run as root.
        std::filesystem::permissions(d, std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                                            | std::filesystem::perms::others_read);
        const auto vorher = testhilfe::LiesBytes(d);
        // Changes a pixel so that a save which did go through would alter the file's bytes; with
        // the same picture it could pass unseen.
        dib.m_lPtr()[0] = 77;
        EXPECT_FALSE(imaging::SpeichereDIB(dib, d, 90));
        EXPECT_EQ(testhilfe::LiesBytes(d), vorher);
        // The section is shared by all four formats, so the next one starts again from the
        // unchanged picture.
        dib.m_lPtr()[0] = 0;
    }
}

TEST_F(BilddateienTest, EditorJpegSchreiber)
{
    imaging::cDIBSection dib;
    ASSERT_TRUE(dib.Create(16, 16));
    imaging::frmGDIPlusRotateJPGLoosless schreiber;
    using imaging::Jpegschreibergebnis;
    // Qualities above 100 and below 0 are no error: the file is written all the same and can be
    // read back.
    for (int q : {150, -5, 60}) {
        EXPECT_EQ(schreiber.SavePictureAsJPG(dib.Picture(), pfad("q.jpg"), q), Jpegschreibergebnis::Geschrieben) << q;
        imaging::cDIBSection zurueck;
        EXPECT_TRUE(imaging::LoadJPG(zurueck, pfad("q.jpg")));
    }
    // No picture is reported as an error by the return value, not by a crash or a message.
    EXPECT_EQ(schreiber.SavePictureAsJPG(nullptr, pfad("n.jpg"), 90), Jpegschreibergebnis::Fehler);
    // The encoder list belongs to this writer and stays as last set, so the order of these steps
    // matters: from the next list on it can write no JPEG. The upper-case entry shows that the
    // search ignores case.
    schreiber.SetzeEncoderliste({"IMAGE/JPEG"});
    EXPECT_TRUE(schreiber.FindEncoderClsid("image/jpeg"));
    schreiber.SetzeEncoderliste({"image/png"});
    // Lacking an encoder has a result of its own, apart from Fehler, and neither a message nor a
    // file comes of it.
    EXPECT_EQ(schreiber.SavePictureAsJPG(dib.Picture(), pfad("e.jpg"), 90), Jpegschreibergebnis::KeinEncoder);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_FALSE(std::filesystem::exists(pfad("e.jpg")));
}

TEST_F(BilddateienTest, OhneJpegEncoderSchreibtDerZweiteSchreiber)
{
    imaging::cDIBSection dib;
    ASSERT_TRUE(dib.Create(16, 16));
    imaging::frmGDIPlusRotateJPGLoosless ohneEncoder;
    ohneEncoder.SetzeEncoderliste({"image/png"});
    // Handed a writer that finds no JPEG encoder, SpeichereDIB turns to another one and still
    // reports success. Reading the file back below shows that it is a real JPEG, and the user is
    // told nothing of the detour.
    EXPECT_TRUE(imaging::SpeichereDIB(dib, pfad("z.jpg"), 90, ohneEncoder));
    imaging::cDIBSection zurueck;
    EXPECT_TRUE(imaging::LoadJPG(zurueck, pfad("z.jpg")));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
