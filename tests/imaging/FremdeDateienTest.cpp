// Files that are not what their names say or not whole: a named pipe under a picture's name is
// refused at once by every reader, the picture check takes only what the readers read, GIFs the
// program's own decoder refuses are refused by the general loader too, a truncated BMP never
// comes out as a picture, and a transparent PNG keeps its alpha channel up to where it is drawn
// over what lies under it.

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <array>
#include <filesystem>
#include <fstream>
#include <future>

#include <FreeImage.h>

#include <gtest/gtest.h>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/CImageInfo.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "imaging/Testbilder.h"
#include "imaging/cDIBSection.h"
#include "platform/Bilddateien.h"
#include "platform/Laufzeitfehler.h"
#include "support/Fangdateien.h"
#include "support/Lesebytes.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"

namespace {

class FremdeDateienTest : public testhilfe::AlbumTest {};

// Runs the read on a thread of its own. A reader that blocks on the pipe fails the test, and a
// writer that opens and closes the pipe then lets it finish, so the test run itself never hangs.
template <typename Lesen>
void ohneWarten(const std::string& fifo, Lesen lesen)
{
    auto lauf = std::async(std::launch::async, lesen);
    if (lauf.wait_for(testhilfe::kWartefrist) != std::future_status::ready) {
        ADD_FAILURE() << "blocked on " << fifo;
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    }
    lauf.get();
}

TEST_F(FremdeDateienTest, BenanntesRohrUnterBildnamenWirdSofortAbgelehnt)
{
    for (const char* name : {"pipe.jpg", "pipe.png", "pipe.gif", "pipe.bmp", "pipe.tif", "pipe.ico", "pipe.dat"}) {
        const std::string fifo = pfad(name);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        ohneWarten(fifo, [&] { EXPECT_EQ(imaging::LadeBildDatei(fifo, album::Ladeumgebung()).bild, nullptr) << name; });
        ohneWarten(fifo, [&] {
            imaging::cDIBSection dib;
            EXPECT_FALSE(imaging::LoadJPG(dib, fifo));
            int32_t b = 0, h = 0;
            EXPECT_FALSE(imaging::LiesJpegGroesse(fifo, b, h));
        });
        ohneWarten(fifo, [&] { EXPECT_THROW((void)platform::LadePlattformbild(fifo), platform::Laufzeitfehler); });
        ohneWarten(fifo, [&] {
            const imaging::FreeImageSitzung sitzung;
            EXPECT_FALSE(imaging::FreeImageLade(fifo).bild);
        });
        ohneWarten(fifo, [&] {
            imaging::CImageInfo info;
            info.ReadImageInfo(fifo);
            EXPECT_EQ(info.ImageType(), 0);
        });
        ohneWarten(fifo, [&] { EXPECT_FALSE(imaging::IstGanzesBild(fifo)); });
    }
}

// A GIF of one 2 × 1 frame on a 2 × 1 screen, two colours (red, blue), LZW minimum code size 2.
std::vector<uint8_t> gif(uint8_t codegroesse = 2, uint16_t links = 0, uint16_t oben = 0)
{
    std::vector<uint8_t> b = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 255, 0, 0, 0, 0, 255};
    b.insert(b.end(), {0x2C, static_cast<uint8_t>(links), static_cast<uint8_t>(links >> 8), static_cast<uint8_t>(oben),
                       static_cast<uint8_t>(oben >> 8), 2, 0, 1, 0, 0, codegroesse});
    // Codes of 3 bits, first bit lowest: clear (4), 0, 1, end (5).
    b.insert(b.end(), {2, 0x44, 0x0A, 0, 0x3B});
    return b;
}

// The judgement goes by the contents: every kind the readers read counts under any name; a text, a
// file that holds a photo further in, a JPEG cut short, a folder and a huge file without a picture
// do not, whatever their names. A file of gigabytes that holds next to nothing (a sparse file) is
// judged at once.
TEST_F(FremdeDateienTest, DasUrteilNimmtNurWasDieLeserLesen)
{
    const auto speichere = [&](FREE_IMAGE_FORMAT art, const std::string& name) {
        FIBITMAP* dib = FreeImage_Allocate(6, 4, 24);
        EXPECT_TRUE(FreeImage_Save(art, dib, pfad(name).c_str(), 0)) << name;
        FreeImage_Unload(dib);
        return pfad(name);
    };
    const auto schreibe = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        testhilfe::SchreibeBytes(pfad(name), bytes);
        return pfad(name);
    };
    const auto text = [&](const std::string& name, const std::string& inhalt) {
        return schreibe(name, {inhalt.begin(), inhalt.end()});
    };
    const auto riesig = [&](const std::string& name, std::vector<uint8_t> anfang) {
        schreibe(name, anfang);
        std::filesystem::resize_file(pfad(name), uintmax_t{4} << 30);
        return pfad(name);
    };
    testbilder::SchreibeJpeg(pfad("foto.jpg"), 40, 30);
    const auto jpeg = testhilfe::LiesBytes(pfad("foto.jpg"));
    testbilder::SchreibeFreeImage(pfad("bild.png"), 6, 4, false);
    testbilder::SchreibeFreeImage(pfad("scan.tif"), 6, 4, true);
    std::vector<uint8_t> pcx(128, 0);  // 2 × 2 pixels, 8 bits in 3 planes, not packed
    pcx[0] = 10, pcx[1] = 5, pcx[3] = 8, pcx[8] = 1, pcx[10] = 1, pcx[65] = 3, pcx[66] = 2;
    pcx.resize(128 + 12, 90);
    std::vector<uint8_t> woanders{'P', 'K'};  // a file with a photo further in
    const std::string klein = pfad("klein.ico");
    {
        FIBITMAP* dib = FreeImage_Allocate(16, 16, 32);
        EXPECT_TRUE(FreeImage_Save(FIF_ICO, dib, klein.c_str(), 0));
        FreeImage_Unload(dib);
    }
    // An icon whose first picture's header declares 8192 × 8192 pixels in a few bytes.
    std::vector<uint8_t> icon{0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 32, 0, 40, 0, 0, 0, 22, 0, 0, 0};
    for (const uint32_t wert : {40u, 8192u, 16384u})
        for (int i = 0; i < 4; ++i)
            icon.push_back(static_cast<uint8_t>(wert >> (8 * i)));
    icon.insert(icon.end(), {1, 0, 32, 0});
    // A progressive photo whose frame header declares 64808 × 45656 pixels.
    std::vector<uint8_t> progressiv;
    {
        FIBITMAP* dib = FreeImage_Allocate(8, 8, 24);
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, dib, pfad("prog.jpg").c_str(), JPEG_PROGRESSIVE));
        FreeImage_Unload(dib);
        progressiv = testhilfe::LiesBytes(pfad("prog.jpg"));
        for (size_t i = 2; i + 9 < progressiv.size(); i += 2 + (progressiv[i + 2] << 8 | progressiv[i + 3]))
            if (progressiv[i + 1] == 0xC2) {
                progressiv[i + 5] = 45656 >> 8, progressiv[i + 6] = 45656 & 0xFF;
                progressiv[i + 7] = 64808 >> 8, progressiv[i + 8] = 64808 & 0xFF;
                break;
            }
    }
    // A JPEG header and then far more bytes without an end than any trailer.
    std::vector<uint8_t> ohneEnde = {jpeg.begin(), jpeg.begin() + 700};
    ohneEnde.resize(ohneEnde.size() + (size_t{17} << 20), 0x55);
    woanders.insert(woanders.end(), jpeg.begin(), jpeg.end());
    // More segments than the walk takes before a picture cut short: 5,000 APP2 blocks.
    std::vector<uint8_t> vieleSegmente = {0xFF, 0xD8};
    for (int i = 0; i < 5000; ++i)
        vieleSegmente.insert(vieleSegmente.end(), {0xFF, 0xE2, 0x00, 0x04, 'I', 'C'});
    vieleSegmente.insert(vieleSegmente.end(), jpeg.begin() + 2, jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    const struct {
        std::string datei;
        bool bild;
    } faelle[] = {
        {pfad("foto.jpg"), true},
        {pfad("bild.png"), true},
        {pfad("scan.tif"), true},
        {schreibe("punkt.gif", gif()), true},
        {schreibe("webp.gif", fangdateien::GifMitWebp(64)), false},
        {schreibe("rahmen.gif", fangdateien::GifMitLeeremFrame(8191)), false},
        {schreibe("draussen.gif", gif(2, 40, 40)), false},
        {schreibe("lzw.gif", gif(11)), false},
        {speichere(FIF_BMP, "flach.bmp"), true},
        {speichere(FIF_TARGA, "alt.tga"), true},
        {speichere(FIF_PPMRAW, "roh.ppm"), true},
        {schreibe("alt.pcx", pcx), true},
        {schreibe("png-unter-falschem-namen.jpg", testhilfe::LiesBytes(pfad("bild.png"))), true},
        {klein, true},
        {schreibe("gross.ico", icon), false},
        {schreibe("riesig-progressiv.jpg", progressiv), false},
        {schreibe("ohne-ende.jpg", ohneEnde), false},
        {text("passwd.jpg", "root:x:0:0:root:/root:/bin/bash\n"), false},
        {text("bericht.bmp", "BMW-Bericht, vertraulich\n"), false},
        {text("schluessel.png", "-----BEGIN OPENSSH PRIVATE KEY-----\n"), false},
        {schreibe("archiv.jpg", woanders), false},
        {schreibe("halb.jpg", {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)}), false},
        {schreibe("viele-segmente.jpg", vieleSegmente), false},
        {schreibe("viele-segmente-ganz.jpg", fangdateien::JpegMitVielenSegmenten(5000, jpeg)), true},
        // 16384 × 16384 of which the data of half the blocks, then the end marker: 524 KB.
        {schreibe("halbe-bloecke.jpg", fangdateien::JpegMitZweiBitJeBlock(16384, 16384, (16384 / 8) * (16384 / 8) / 2)), false},
        {schreibe("fremder-kopf.jpg", fangdateien::JpegMitFremdemKopfImScan(fangdateien::JpegMitScans(64, 48, 10), jpeg)), false},
        {schreibe("wiederholter-scan.jpg", fangdateien::JpegMitWiederholtemScan(64, 48, 2000)), false},
        // Bytes between segments after the first scan, which libjpeg warns of: one, and more than
        // the segment walk passes over.
        {schreibe("scans.jpg", fangdateien::JpegJeKomponenteEinScan(64, 48)), true},
        {schreibe("ein-byte-vor-dem-scan.jpg", fangdateien::MitBytesVorScan(fangdateien::JpegJeKomponenteEinScan(64, 48), 2, 1)), false},
        {schreibe("bytes-vor-dem-scan.jpg", fangdateien::MitBytesVorScan(fangdateien::JpegJeKomponenteEinScan(64, 48), 2, 5000)), false},
        {schreibe("leer.png", {}), false},
        {schreibe("kopf.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}), false},
        {riesig("riesig.jpg", {}), false},
        {pfad("fehlt.jpg"), false},
        {pfad(""), false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(imaging::IstGanzesBild(f.datei), f.bild) << f.datei;
    // A photo followed by gigabytes of nothing is whole: its end marker lies in its last bytes held.
    EXPECT_TRUE(imaging::IstGanzesBild(riesig("mit-anhang.jpg", jpeg)));
    // A photo's start followed by gigabytes of nothing is cut where its bytes end: its decoder is
    // not left to look through the zeros of the hole for a marker.
    const long vorher = testhilfe::GeleseneBytes();
    EXPECT_FALSE(imaging::IstGanzesBild(riesig("loch-nach-dem-kopf.jpg", {jpeg.begin(), jpeg.begin() + 700})));
    EXPECT_LT(testhilfe::GeleseneBytes() - vorher, long{1} << 20);
    EXPECT_FALSE(imaging::IstGanzesBild(""));
}

// A sparse file's hole among a JPEG's data reads as zeros, which are data as far as its blocks take
// them: a picture of 4096 × 4096 whose blocks take two bits each, all zeros, is whole with its
// zeros a hole. A photo whose data hold 4 GB of hole in their middle, its rest after it, is not: the
// blocks take a few bytes of the zeros, the decoder would read the rest through to the marker that
// follows. It is refused where its data's markers are walked, its hole passed over unread.
TEST_F(FremdeDateienTest, EinLochInDenDatenZaehltNurSoweitSeineBloeckeNullenNehmen)
{
    // `jpeg` with `loch` bytes of hole from `stelle` on in place of its bytes there, `ersetzt` of them.
    const auto mitLoch = [&](const std::string& name, const std::vector<uint8_t>& jpeg, size_t stelle, size_t ersetzt,
                             uintmax_t loch) {
        testhilfe::SchreibeBytes(pfad(name), {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(stelle)});
        std::filesystem::resize_file(pfad(name), stelle + loch);
        std::ofstream(pfad(name), std::ios::binary | std::ios::app)
            .write(reinterpret_cast<const char*>(jpeg.data() + stelle + ersetzt),
                   static_cast<std::streamsize>(jpeg.size() - stelle - ersetzt));
        return pfad(name);
    };
    const uint64_t bloecke = (4096 / 8) * (4096 / 8);
    const auto blank = fangdateien::JpegMitZweiBitJeBlock(4096, 4096, bloecke);
    const size_t daten = blank.size() - 2 - bloecke / 4;  // where its zeros start
    const std::string ganz = mitLoch("blank.jpg", blank, daten, bloecke / 4, bloecke / 4);
    EXPECT_TRUE(imaging::IstGanzesBild(ganz));
    imaging::cDIBSection dib;
    EXPECT_TRUE(imaging::LoadJPG(dib, ganz));
    testbilder::SchreibeJpeg(pfad("foto.jpg"), 40, 30);
    const auto foto = testhilfe::LiesBytes(pfad("foto.jpg"));
    const std::string loch = mitLoch("loch-in-den-daten.jpg", foto, foto.size() - 40, 0, uintmax_t{4} << 30);
    const long vorher = testhilfe::GeleseneBytes();
    EXPECT_FALSE(imaging::IstGanzesBild(loch));
    EXPECT_EQ(imaging::LadeBildDatei(loch, album::Ladeumgebung()).bild, nullptr);
    EXPECT_FALSE(imaging::LoadJPG(dib, loch));
    EXPECT_LT(testhilfe::GeleseneBytes() - vorher, long{1} << 20);
}

TEST_F(FremdeDateienTest, GifDasDerEigeneDekodiererAblehntGibtKeinBild)
{
    testhilfe::SchreibeBytes(pfad("gut.gif"), gif());
    const auto gut = imaging::LadeBildDatei(pfad("gut.gif"), album::Ladeumgebung()).bild;
    ASSERT_NE(gut, nullptr);
    imaging::cDIBSection dib;
    dib.CreateFromPicture(gut);
    ASSERT_EQ(std::pair(dib.Width(), dib.Height()), std::pair(2, 1));
    const uint8_t* p = dib.DIBSectionBitsPtr();
    EXPECT_EQ((std::array{p[0], p[1], p[2], p[3], p[4], p[5]}), (std::array<uint8_t, 6>{0, 0, 255, 255, 0, 0}));

    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Fall faelle[] = {
        {"lzw.gif", gif(11)},             // a code size beyond 8 bits: noise for the toolkit's reader
        {"draussen.gif", gif(2, 40, 40)},  // the frame lies outside its screen
    };
    for (const Fall& f : faelle) {
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_THROW((void)platform::LadePlattformbild(pfad(f.name)), platform::Laufzeitfehler) << f.name;
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).bild, nullptr) << f.name;
        // Under another name too: the load by contents does not hand it to another reader.
        testhilfe::SchreibeBytes(pfad("anders.dat"), f.bytes);
        EXPECT_EQ(imaging::LadeBildDatei(pfad("anders.dat"), album::Ladeumgebung()).bild, nullptr) << f.name;
    }
}

TEST_F(FremdeDateienTest, AbgeschnitteneBmpKommtNichtAlsBild)
{
    auto quelle = std::make_shared<platform::Picture>();
    quelle->art = platform::Picture::Art::Bitmap;
    quelle->bitmap = platform::Bitmap::Erzeuge(40, 30, 24);
    std::fill(quelle->bitmap->Daten(), quelle->bitmap->Daten() + quelle->bitmap->Groesse(), 200);
    platform::SavePicture(*quelle, pfad("ganz.bmp"));
    ASSERT_NE(imaging::LadeBildDatei(pfad("ganz.bmp"), album::Ladeumgebung()).bild, nullptr);
    auto bytes = testhilfe::LiesBytes(pfad("ganz.bmp"));
    bytes.resize(bytes.size() / 2);
    for (const char* name : {"halb.bmp", "halb.png"}) {
        testhilfe::SchreibeBytes(pfad(name), bytes);
        EXPECT_EQ(imaging::LadeBildDatei(pfad(name), album::Ladeumgebung()).bild, nullptr) << name;
    }
}

// A 4 × 2 PNG: the left half opaque green, the right half fully transparent (its colour black).
void schreibeDurchsichtigesPng(const std::string& pfad)
{
    FIBITMAP* dib = FreeImage_Allocate(4, 2, 32);
    for (unsigned y = 0; y < 2; ++y) {
        BYTE* zeile = FreeImage_GetScanLine(dib, y);
        for (unsigned x = 0; x < 4; ++x, zeile += 4) {
            zeile[FI_RGBA_RED] = 0;
            zeile[FI_RGBA_GREEN] = x < 2 ? 200 : 0;
            zeile[FI_RGBA_BLUE] = 0;
            zeile[FI_RGBA_ALPHA] = x < 2 ? 255 : 0;
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, dib, pfad.c_str(), 0));
    FreeImage_Unload(dib);
}

TEST_F(FremdeDateienTest, DurchsichtigesPngBehaeltSeinenAlphakanal)
{
    schreibeDurchsichtigesPng(pfad("glas.png"));
    const auto bild = imaging::LadeBildDatei(pfad("glas.png"), album::Ladeumgebung()).bild;
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(bild->alpha);
    ASSERT_EQ(bild->bitmap->Bits(), 32);
    const uint8_t* oben = bild->bitmap->Ansicht().Zeile(0);
    EXPECT_EQ((std::array{oben[0], oben[1], oben[2], oben[3]}), (std::array<uint8_t, 4>{0, 200, 0, 255}));
    EXPECT_EQ(oben[15], 0);  // the right half is transparent
    // Drawn into a section over what lies under it, never black.
    imaging::cDIBSection dib;
    dib.CreateFromPicture(bild, 0x3050F0);  // red F0, green 50, blue 30
    const uint8_t* unten = dib.DIBSectionBitsPtr();
    EXPECT_EQ((std::array{unten[9], unten[10], unten[11]}), (std::array<uint8_t, 3>{0x30, 0x50, 0xF0}));
    EXPECT_EQ((std::array{unten[0], unten[1], unten[2]}), (std::array<uint8_t, 3>{0, 200, 0}));
    // 16 bits a channel, as image editors write it, keeps its alpha channel too.
    FIBITMAP* tief = FreeImage_AllocateT(FIT_RGBA16, 2, 1);
    auto* punkte = reinterpret_cast<FIRGBA16*>(FreeImage_GetScanLine(tief, 0));
    punkte[0] = FIRGBA16{0, 0xFFFF, 0, 0xFFFF};
    punkte[1] = FIRGBA16{0, 0, 0, 0};
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, tief, pfad("tief.png").c_str(), 0));
    FreeImage_Unload(tief);
    const auto tiefBild = imaging::LadeBildDatei(pfad("tief.png"), album::Ladeumgebung()).bild;
    ASSERT_NE(tiefBild, nullptr);
    EXPECT_TRUE(tiefBild->alpha);
    const uint8_t* t = tiefBild->bitmap->Ansicht().Zeile(0);
    EXPECT_EQ((std::array{t[1], t[3], t[7]}), (std::array<uint8_t, 3>{255, 255, 0}));
    // An opaque picture stays an ordinary one.
    FIBITMAP* voll = FreeImage_Allocate(2, 2, 24);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, voll, pfad("voll.png").c_str(), 0));
    FreeImage_Unload(voll);
    const auto undurchsichtig = imaging::LadeBildDatei(pfad("voll.png"), album::Ladeumgebung()).bild;
    ASSERT_NE(undurchsichtig, nullptr);
    EXPECT_FALSE(undurchsichtig->alpha);
}

}  // namespace
