// The BMP file class: headers, bitmap-info block and pixel data as read, the sizes it derives,
// and the files it refuses (with their messages) instead of reading past their end.

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "BmpDateien.h"
#include "imaging/Bildspeichern.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/print/cDib.h"

namespace {

using drucktest::BmpBytes;
using drucktest::BmpKopf;

class cDibTest : public testhilfe::AlbumTest {
protected:
    // With the default name each call overwrites the file of the one before; a test that needs two
    // files side by side must name one of them.
    std::string datei(const std::vector<uint8_t>& bytes, const std::string& name = "b.bmp")
    {
        testhilfe::SchreibeBytes(pfad(name), bytes);
        return pfad(name);
    }
};

TEST_F(cDibTest, ReadsHeadersBitmapInfoAndPixelsUnchanged)
{
    struct Fall {
        const char* name;
        BmpKopf kopf;
        int32_t sizeBitmapInfo;
    };
    // The expected info size is the 40-byte header plus 4 bytes per colour: 40 + 256 * 4 = 1064
    // and 40 + 16 * 4 = 104.
    const Fall faelle[] = {
        {"24 bits, pixels at 54", {5, 3, 24}, 40},
        {"8 bits, full colour table", {.breite = 7, .hoehe = 2, .bits = 8, .farben = 256}, 1064},
        {"top-down rows", {.breite = 4, .hoehe = -3, .bits = 24}, 40},
        {"run-length compressed", {.breite = 8, .hoehe = 8, .bits = 8, .kompression = 1, .groesseAngabe = 30, .farben = 16}, 104},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The length of run-length data does not follow from width and depth, so that case passes
        // its byte count, the same 30 its header states.
        const int64_t pixel = f.kopf.kompression == 1 ? 30 : -1;
        const auto bytes = BmpBytes(f.kopf, pixel);
        druck::cDib dib;
        ASSERT_TRUE(dib.CreateFromFile(datei(bytes)));
        EXPECT_EQ(dib.Filetype(), 0x4D42);
        EXPECT_EQ(dib.Width(), f.kopf.breite);
        // The sign is part of what is read: the top-down case expects -3, not 3.
        EXPECT_EQ(dib.Height(), f.kopf.hoehe);
        EXPECT_EQ(dib.BitCount(), f.kopf.bits);
        EXPECT_EQ(dib.Compression(), static_cast<int32_t>(f.kopf.kompression));
        EXPECT_EQ(dib.SizeBitmapInfo(), f.sizeBitmapInfo);
        EXPECT_EQ(dib.BitOffset(), 14 + f.sizeBitmapInfo);
        // Despite its name this is expected to be the size of the whole file, not the 14 bytes of
        // the file header.
        EXPECT_EQ(dib.SizeFileHeader(), static_cast<int32_t>(bytes.size()));
        EXPECT_EQ(dib.SizeInfoHeader(), 40);
        EXPECT_EQ(dib.XPPM(), 2835);
        // The info block begins right after the 14-byte file header and the pixels follow it
        // without a gap, so these two slices cover the rest of the file.
        const std::vector<uint8_t> info(bytes.begin() + 14, bytes.begin() + 14 + f.sizeBitmapInfo);
        const std::vector<uint8_t> pixeldaten(bytes.begin() + 14 + f.sizeBitmapInfo, bytes.end());
        EXPECT_EQ(std::vector<uint8_t>(dib.PointerToBitmapInfo(), dib.PointerToBitmapInfo() + dib.SizeBitmapInfo()), info);
        EXPECT_EQ(std::vector<uint8_t>(dib.PointerToBits(), dib.PointerToBits() + dib.SizeImage()), pixeldaten);
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A stated size of 0 is acceptable only because uncompressed rows can be computed; the same 0 in a
// compressed file is among the refused cases below.
TEST_F(cDibTest, UncompressedPixelSizeZeroIsTakenFromTheRows)
{
    // 5 pixels of 24 bits: 15 bytes, padded to 16, times 3 rows.
    druck::cDib dib;
    ASSERT_TRUE(dib.CreateFromFile(datei(BmpBytes({.breite = 5, .hoehe = 3, .bits = 24, .groesseAngabe = 0}))));
    EXPECT_EQ(dib.SizeImage(), 48);
}

TEST_F(cDibTest, RefusesForeignAndDamagedFilesWithoutReadingPastTheirEnd)
{
    using drucktest::Setze32;
    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The intact base is 4 pixels of 24 bits by 3 rows: 12 bytes a row, 36 bytes of pixels. The
    // copies below each damage one thing in it.
    const BmpKopf gut{4, 3, 24};
    auto offsetKlein = BmpBytes(gut);
    // Byte 10 of the file holds the pixel offset; an offset of 10 would point into the 14-byte
    // file header itself.
    Setze32(offsetKlein, 10, 10);
    auto offsetHinterEnde = BmpBytes(gut);
    Setze32(offsetHinterEnde, 10, 100000);
    auto infoKurz = BmpBytes(gut);
    // Byte 14 is the first field of the info header, its own size.
    Setze32(infoKurz, 14, 12);
    auto abgeschnitten = BmpBytes(gut);
    abgeschnitten.resize(abgeschnitten.size() - 5);
    // The stated size fits an int32_t, but adding the 54 bytes of headers to it passes 2147483647,
    // so this case also catches a bounds check whose 32-bit sum overflows. Only 30 pixel bytes are
    // there.
    auto riesig = BmpBytes({.breite = 8, .hoehe = 8, .bits = 8, .kompression = 1, .groesseAngabe = 0x7FFFFFF0}, 30);
    const auto gutBytes = BmpBytes(gut);
    BmpKopf ba = gut;
    ba.signatur[1] = 'A';
    // A stated size must cover the rows as well as fit the file: the case with 20 has its 20 bytes
    // present, yet three rows of 12 need 36.
    const Fall faelle[] = {
        {"signature BA", BmpBytes(ba)},
        {"shorter than the headers", std::vector<uint8_t>(gutBytes.begin(), gutBytes.begin() + 30)},
        {"pixel offset inside the headers", offsetKlein},
        {"pixel offset past the end", offsetHinterEnde},
        {"info header below 40 bytes", infoKurz},
        {"pixel data cut short", abgeschnitten},
        {"stated size far beyond the file", riesig},
        {"stated size below the rows", BmpBytes({.breite = 4, .hoehe = 3, .bits = 24, .groesseAngabe = 20}, 20)},
        {"compressed without a size", BmpBytes({.breite = 8, .hoehe = 8, .bits = 8, .kompression = 1, .groesseAngabe = 0}, 0)},
        {"width 0", BmpBytes({.breite = 0, .hoehe = 3, .bits = 24}, 16)},
        {"depth 7", BmpBytes({.breite = 4, .hoehe = 3, .bits = 7}, 12)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        druck::cDib dib;
        // A good bitmap is loaded first, under another name, so that the emptiness checked at the
        // end comes from the refused read and not from a fresh object.
        ASSERT_TRUE(dib.CreateFromFile(datei(BmpBytes(gut), "gut.bmp")));
        const std::string p = datei(f.bytes);
        const album::Erfolg gelesen = dib.CreateFromFile(p);
        // This has to end the test on an unexpected success, because the reason is dereferenced in
        // the next line.
        ASSERT_FALSE(gelesen);
        EXPECT_EQ(*gelesen.grund(), (album::Nachricht{"File is not a supported bitmap format:\r\n" + p, album::Stil::Information, "Brisora"}));
        // Nothing of the earlier bitmap is left to be taken for this one.
        EXPECT_EQ(dib.PointerToBits(), nullptr);
        EXPECT_EQ(dib.SizeImage(), 0);
        EXPECT_EQ(dib.Width(), 0);
    }
}

TEST_F(cDibTest, MissingFileAndFolderGiveTheirMessages)
{
    druck::cDib dib;
    const album::Erfolg fehlt = dib.CreateFromFile(pfad("fehlt.bmp"));
    const album::Erfolg ordner = dib.CreateFromFile(mOrdner);
    // The check fails if either read succeeded; both reasons are dereferenced below.
    ASSERT_FALSE(fehlt || ordner);
    EXPECT_EQ(fehlt.grund()->text, "File does not exist:\r\n" + pfad("fehlt.bmp"));
    EXPECT_EQ(fehlt.grund()->stil, album::Stil::Stopp);
    // For a folder only the presence of a text and its style are fixed, not the wording.
    EXPECT_FALSE(ordner.grund()->text.empty());
    EXPECT_EQ(ordner.grund()->stil, album::Stil::Information);
    // Refusals travel back in the result; the class itself must not open a message box.
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(cDibTest, ReadsWhatOurBmpWriterWritesAsImageMagickDoes)
{
    // Blue grows with x, green with y and red stays fixed, so swapped channels, mirrored rows or
    // exchanged axes change the picture. The largest values, 10 * 12 and 20 * 6, both give 120 and
    // fit a byte.
    const auto bild = explorertest::Bild(13, 7, [](int32_t x, int32_t y) {
        return explorertest::Farbe{static_cast<uint8_t>(10 * x), static_cast<uint8_t>(20 * y), 99};
    });
    const std::string p = pfad("bild.bmp");
    ASSERT_TRUE(imaging::SpeichereDIB(*bild, p, 0));
    druck::cDib dib;
    ASSERT_TRUE(dib.CreateFromFile(p));
    EXPECT_EQ(dib.Width(), 13);
    EXPECT_EQ(dib.Height(), 7);
    EXPECT_EQ(dib.BitCount(), 24);
    // The sizes must agree before the comparison below, which reads SizeImage() bytes from both
    // buffers.
    ASSERT_EQ(dib.SizeImage(), bild->BytesPerScanLine() * 7);
    // The bytes are compared as they lie in memory, so row order and padding have to match too.
    EXPECT_TRUE(std::equal(dib.PointerToBits(), dib.PointerToBits() + dib.SizeImage(), bild->DIBSectionBitsPtr()));

    const QString identify = QStandardPaths::findExecutable("identify");
    // The skip comes after the checks of our own reader, so those run on machines without the tool
    // as well.
    if (identify.isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    QProcess prozess;
    // An independent reader confirms size and colours, which a mistake shared by our writer and
    // reader would otherwise hide.
    prozess.start(identify, {"-format", "%w %h %[pixel:p{3,2}]", QString::fromStdString(p)});
    ASSERT_TRUE(prozess.waitForFinished(testhilfe::kWartefristMs));
    // Pixel (3, 2) from the top: blue 30, green 40, red 99.
    EXPECT_EQ(prozess.readAllStandardOutput().toStdString(), "13 7 srgb(99,40,30)");
}

}  // namespace
