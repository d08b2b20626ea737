// The JPEG turns carry a camera photo's metadata: the lossless turn and the turn that encodes anew
// (for a picture whose size is no whole number of blocks) both leave the camera data, the profile,
// IPTC and XMP in place, say upright, and give the turned sizes and a turned thumbnail. A picture
// that is no JPEG, or a source without metadata, gets nothing. A section saved with them has them
// from its one write on.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "imaging/Bildmetadaten.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/Metadatenbloecke.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "support/Fangdateien.h"
#include "support/Fotometadaten.h"
#include "support/Lesebytes.h"
#include "support/TestUmgebung.h"
#include "tests/imaging/Testbilder.h"

namespace {

class JpegMetadatenTest : public testhilfe::AlbumTest {
protected:
    // What the metadata of `datei`, read from it and put into a small JPEG of the program's, say there.
    testhilfe::Fotoangaben uebertragen(const std::string& datei)
    {
        const std::string ziel = pfad("ziel.jpg");
        testbilder::SchreibeJpeg(ziel, 16, 16);
        EXPECT_TRUE(imaging::Bildmetadaten::AusDatei(datei).SchreibeIn(ziel));
        return testhilfe::LiesFotoangaben(ziel);
    }
};

using Bytes = std::vector<uint8_t>;

void klein16(Bytes& b, uint16_t v)
{
    b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)});
}

void klein32(Bytes& b, uint32_t v)
{
    b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
}

void gross32(Bytes& b, uint32_t v)
{
    b.insert(b.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

void anhaengen(Bytes& b, std::string_view text)
{
    b.insert(b.end(), text.begin(), text.end());
}

constexpr std::string_view kMarke("Brennweite Optik\0", 17);

// A little-endian TIFF directory entry whose value stands at `wert` or, for 4 bytes or fewer, in it.
void eintrag(Bytes& b, uint16_t tag, uint16_t typ, uint32_t anzahl, uint32_t wert)
{
    klein16(b, tag);
    klein16(b, typ);
    klein32(b, anzahl);
    klein32(b, wert);
}

// An EXIF block (a little-endian TIFF structure) that names the camera's make.
Bytes exifMitMarke()
{
    Bytes b = {'I', 'I', 42, 0, 8, 0, 0, 0};
    klein16(b, 1);
    eintrag(b, 0x010F, 2, uint32_t(kMarke.size()), 8 + 2 + 12 + 4);
    klein32(b, 0);
    anhaengen(b, kMarke);
    return b;
}

// A PNG chunk; its check sum is not looked at.
void chunk(Bytes& b, std::string_view art, const Bytes& daten, uint32_t laenge)
{
    gross32(b, laenge);
    anhaengen(b, art);
    b.insert(b.end(), daten.begin(), daten.end());
}

// Writes `vorn`, then a hole up to `loch`, then `hinten`: a sparse file of that size.
void schreibeMitLoch(const std::string& datei, const Bytes& vorn, uint64_t loch, const Bytes& hinten)
{
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, vorn.data(), vorn.size(), 0), ssize_t(vorn.size()));
    ASSERT_EQ(::pwrite(fd, hinten.data(), hinten.size(), off_t(loch)), ssize_t(hinten.size()));
    ::close(fd);
}

// An XMP packet that names its creator, padded with blanks to `bytes`.
std::string xmpPaket(size_t bytes)
{
    const std::string kopf =
        "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:creator><rdf:Seq>"
        "<rdf:li>Ida Sommer</rdf:li></rdf:Seq></dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>";
    const std::string ende = "<?xpacket end='w'?>";
    std::string paket = kopf;
    while (paket.size() + ende.size() < bytes)
        paket += paket.size() % 100 == 99 ? '\n' : ' ';
    return paket + ende;
}

TEST_F(JpegMetadatenTest, DrehenBehaeltDieKameradaten)
{
    struct Fall {
        int breite, hoehe;
        imaging::Randbloecke rand;
    };
    for (const Fall f : {Fall{64, 48, imaging::Randbloecke::Abbrechen}, Fall{60, 45, imaging::Randbloecke::NeuKodieren}}) {
        SCOPED_TRACE(f.breite);
        const std::string datei = pfad("foto.jpg");
        testbilder::SchreibeJpeg(datei, f.breite, f.hoehe);
        testhilfe::SchreibeKamerametadaten(datei, 1);
        imaging::frmGDIPlusRotateJPGLoosless dreher;
        dreher.Form_Load();
        ASSERT_EQ(dreher.SaveAsRotatedJpgLossless("JpgTransformRotate90", "foto.jpg", mOrdner,
                                                  [&](const std::string&) { return f.rand; }),
                  imaging::Drehergebnis::Gedreht);
        const auto a = testhilfe::LiesFotoangaben(datei);
        EXPECT_EQ(std::pair(a.bildBreite, a.bildHoehe), std::pair(f.hoehe, f.breite));
        EXPECT_EQ(std::pair(a.pixelBreite, a.pixelHoehe), std::pair(f.hoehe, f.breite));
        EXPECT_LT(a.thumbBreite, a.thumbHoehe);
        EXPECT_EQ(a.ausrichtung, 1);
        EXPECT_EQ(a.marke, "Brennweite Optik");
        EXPECT_EQ(a.aufnahme, "2019:07:14 18:03:22");
        EXPECT_TRUE(a.icc);
        EXPECT_EQ(a.iptcTitel, "Abendlicht am See");
        EXPECT_EQ(a.xmpUrheber, "Ida Sommer");
    }
}

TEST_F(JpegMetadatenTest, NurJpegUndNurWoEtwasZuUebernehmenIst)
{
    const std::string quelle = pfad("quelle.jpg");
    testbilder::SchreibeJpeg(quelle, 32, 16);
    testhilfe::SchreibeKamerametadaten(quelle, 1);
    const auto metadaten = imaging::Bildmetadaten::AusDatei(quelle);
    ASSERT_FALSE(metadaten.Leer());
    // A PNG target keeps what its writer gave it; the stream is no JPEG to put them in.
    testbilder::SchreibeFreeImage(pfad("ziel.png"), 8, 8, false);
    const auto png = platform::LeseDatei(pfad("ziel.png"));
    EXPECT_TRUE(metadaten.SchreibeIn(pfad("ziel.png")));
    EXPECT_EQ(platform::LeseDatei(pfad("ziel.png")), png);
    EXPECT_FALSE(metadaten.In(*png));
    // A source without metadata (or none at all) leaves the written file byte for byte.
    testbilder::SchreibeJpeg(pfad("ohne.jpg"), 16, 16);
    testbilder::SchreibeJpeg(pfad("ziel.jpg"), 16, 16);
    const auto vorher = platform::LeseDatei(pfad("ziel.jpg"));
    EXPECT_TRUE(imaging::Bildmetadaten::AusDatei(pfad("ohne.jpg")).Leer());
    EXPECT_TRUE(imaging::Bildmetadaten::AusDatei(pfad("fehlt.jpg")).Leer());
    EXPECT_TRUE(imaging::Bildmetadaten::AusDatei(pfad("ohne.jpg")).SchreibeIn(pfad("ziel.jpg")));
    EXPECT_EQ(platform::LeseDatei(pfad("ziel.jpg")), vorher);
    // Damaged data is no JPEG to write into.
    EXPECT_FALSE(metadaten.In(platform::Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 2}));
}

// A photo's metadata are read from the parts of its file that hold them, its pixels never read:
// a 16-bit TIFF of several megabytes, a PNG, a JPEG, a WebP and a Photoshop file give their camera
// data, profile, IPTC and XMP for a fraction of their bytes (a WebP has no place for IPTC, and exiv2
// writes the profile of neither of the last two where it is read).
TEST_F(JpegMetadatenTest, MetadatenKommenOhneDieBildpunkteIhrerDatei)
{
    constexpr int breite = 1500, hoehe = 1000;
    // Noise, so that no packing makes the pixels small.
    uint32_t zufall = 7;
    const auto naechstes = [&zufall] { return zufall = zufall * 1664525u + 1013904223u; };
    const auto freeImage = [&](FREE_IMAGE_FORMAT format, FREE_IMAGE_TYPE art, int flags) {
        return [&, format, art, flags](const std::string& datei) {
            FIBITMAP* dib = art == FIT_RGB16 ? FreeImage_AllocateT(FIT_RGB16, breite, hoehe) : FreeImage_Allocate(breite, hoehe, 24);
            for (int y = 0; y < hoehe; ++y) {
                BYTE* zeile = FreeImage_GetScanLine(dib, y);
                for (unsigned i = 0; i < FreeImage_GetLine(dib); ++i)
                    zeile[i] = static_cast<BYTE>(naechstes() >> 24);
            }
            ASSERT_TRUE(FreeImage_Save(format, dib, datei.c_str(), flags));
            FreeImage_Unload(dib);
        };
    };
    const struct {
        const char* name;
        std::function<void(const std::string&)> schreibe;
        bool icc = true, iptc = true;
    } faelle[] = {{"foto.tif", freeImage(FIF_TIFF, FIT_RGB16, TIFF_NONE)},
                  {"foto.png", freeImage(FIF_PNG, FIT_BITMAP, PNG_Z_NO_COMPRESSION)},
                  {"foto.jpg", freeImage(FIF_JPEG, FIT_BITMAP, JPEG_QUALITYSUPERB)},
                  {"foto.webp", freeImage(FIF_WEBP, FIT_BITMAP, WEBP_LOSSLESS), false, false},
                  {"foto.psd",
                   [](const std::string& datei) {
                       ASSERT_FALSE(platform::SchreibeAtomar(datei, fangdateien::Psd(breite, hoehe)));
                   },
                   false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = pfad(f.name);
        f.schreibe(datei);
        testhilfe::SchreibeKamerametadaten(datei, 1);
        const auto groesse = static_cast<long>(std::filesystem::file_size(datei));
        const long vorher = testhilfe::GeleseneBytes();
        if (vorher < 0)
            GTEST_SKIP() << "the system does not count the bytes this process reads (/proc/self/io)";
        const auto metadaten = imaging::Bildmetadaten::AusDatei(datei);
        EXPECT_LT(testhilfe::GeleseneBytes() - vorher, groesse / 20) << "of " << groesse;
        ASSERT_FALSE(metadaten.Leer());
        testbilder::SchreibeJpeg(pfad("ziel.jpg"), 48, 32);
        ASSERT_TRUE(metadaten.SchreibeIn(pfad("ziel.jpg")));
        const auto a = testhilfe::LiesFotoangaben(pfad("ziel.jpg"));
        EXPECT_EQ(a.marke, "Brennweite Optik");
        EXPECT_EQ(a.aufnahme, "2019:07:14 18:03:22");
        EXPECT_EQ(a.icc, f.icc);
        EXPECT_EQ(a.iptcTitel, f.iptc ? "Abendlicht am See" : "");
        EXPECT_EQ(a.xmpUrheber, "Ida Sommer");
    }
}

// A section saved with a photo's metadata has them from its one write on, its orientation
// upright and its sizes its own; a save stopped while it writes leaves the old file byte for byte
// and no temporary file beside it, and so does one stopped before it began.
TEST_F(JpegMetadatenTest, SpeichernMitMetadatenInEinemSchreibenDasHaltMacht)
{
    const std::string quelle = pfad("quelle.jpg");
    testbilder::SchreibeJpeg(quelle, 40, 30);
    testhilfe::SchreibeKamerametadaten(quelle, 6);
    const auto metadaten = imaging::Bildmetadaten::AusDatei(quelle);
    imaging::cDIBSection bild;
    ASSERT_TRUE(bild.Create(48, 32));
    const std::string ziel = pfad("ziel.jpg");
    int schreiben = 0;
    platform::SetzeSchreibhaken([&](const std::string& p, platform::Schreibschritt schritt) {
        if (p == ziel && schritt == platform::Schreibschritt::Benannt)
            ++schreiben;
    });
    ASSERT_TRUE(imaging::SpeichereDIBMit(bild, ziel, 90, metadaten));
    platform::SetzeSchreibhaken({});
    EXPECT_EQ(schreiben, 1);
    const auto a = testhilfe::LiesFotoangaben(ziel);
    EXPECT_EQ(std::pair(a.pixelBreite, a.pixelHoehe), std::pair(48, 32));
    EXPECT_EQ(a.ausrichtung, 1);
    EXPECT_EQ(a.marke, "Brennweite Optik");

    const auto vorher = platform::LeseDatei(ziel);
    const auto dateien = [this] {
        return std::distance(std::filesystem::directory_iterator(mOrdner), std::filesystem::directory_iterator());
    };
    const auto anzahl = dateien();
    for (const bool sofort : {false, true}) {
        SCOPED_TRACE(sofort ? "stopped before the encoder starts" : "stopped while the file is written");
        std::atomic<bool> halt{sofort};
        const platform::Lesehalt lesehalt(halt);
        platform::SetzeSchreibhaken([&](const std::string&, platform::Schreibschritt schritt) {
            if (schritt == platform::Schreibschritt::Angelegt)
                halt = true;
        });
        EXPECT_FALSE(imaging::SpeichereDIBMit(bild, ziel, 90, metadaten));
        platform::SetzeSchreibhaken({});
        EXPECT_EQ(platform::LeseDatei(ziel), vorher);
        EXPECT_EQ(dateien(), anzahl);
    }
}

// A photo's metadata cost what they hold, wherever they lie: a TIFF whose directory lies behind a
// hole of 1 GB and a PNG whose first text chunk holds 1 GB (a hole) before its EXIF give their
// camera's make for a few reads, the hole never read.
TEST_F(JpegMetadatenTest, MetadatenHinterEinemLochKostenNurIhreBytes)
{
    constexpr uint64_t kLoch = uint64_t{1} << 30;
    // 64 × 64 grey pixels at 8, the directory behind the hole.
    const std::string tiff = pfad("hinter-loch.tif");
    {
        Bytes vorn = {'I', 'I', 42, 0};
        klein32(vorn, uint32_t(kLoch));
        vorn.resize(8 + 64 * 64, 0x80);
        Bytes ifd;
        klein16(ifd, 10);
        const uint32_t werte = uint32_t(kLoch) + 2 + 10 * 12 + 4;
        eintrag(ifd, 256, 3, 1, 64);
        eintrag(ifd, 257, 3, 1, 64);
        eintrag(ifd, 258, 3, 1, 8);
        eintrag(ifd, 259, 3, 1, 1);
        eintrag(ifd, 262, 3, 1, 1);
        eintrag(ifd, 271, 2, uint32_t(kMarke.size()), werte);
        eintrag(ifd, 273, 4, 1, 8);
        eintrag(ifd, 277, 3, 1, 1);
        eintrag(ifd, 278, 3, 1, 64);
        eintrag(ifd, 279, 4, 1, 64 * 64);
        klein32(ifd, 0);
        anhaengen(ifd, kMarke);
        schreibeMitLoch(tiff, vorn, kLoch, ifd);
    }
    // The XMP's text chunk of 1 GB, then the EXIF, the picture data and the end.
    const std::string png = pfad("langer-text.png");
    {
        Bytes vorn = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        Bytes ihdr;
        gross32(ihdr, 1);
        gross32(ihdr, 1);
        ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0, 0, 0, 0, 0});  // grey, 8 bits, then the check sum
        chunk(vorn, "IHDR", ihdr, 13);
        Bytes text;
        anhaengen(text, std::string_view("XML:com.adobe.xmp\0\0\0\0\0", 22));
        chunk(vorn, "iTXt", text, uint32_t(kLoch));
        Bytes hinten = {0, 0, 0, 0};  // the text's check sum
        chunk(hinten, "eXIf", exifMitMarke(), uint32_t(exifMitMarke().size()));
        hinten.insert(hinten.end(), {0, 0, 0, 0});
        chunk(hinten, "IEND", {0, 0, 0, 0}, 0);
        schreibeMitLoch(png, vorn, vorn.size() - text.size() + kLoch, hinten);
    }
    if (testhilfe::GeleseneBytes() < 0)
        GTEST_SKIP() << "the system does not count the bytes this process reads (/proc/self/io)";
    for (const std::string& datei : {tiff, png}) {
        SCOPED_TRACE(datei);
        const long vorher = testhilfe::GeleseneBytes();
        const auto metadaten = imaging::Bildmetadaten::AusDatei(datei);
        EXPECT_LT(testhilfe::GeleseneBytes() - vorher, 1 << 20);
        ASSERT_FALSE(metadaten.Leer());
        testbilder::SchreibeJpeg(pfad("ziel.jpg"), 16, 16);
        ASSERT_TRUE(metadaten.SchreibeIn(pfad("ziel.jpg")));
        EXPECT_EQ(testhilfe::LiesFotoangaben(pfad("ziel.jpg")).marke, "Brennweite Optik");
    }
}

// A colour profile in a JPEG's numbered pieces is put together in their numbers' order, wherever
// each piece stands; the EXIF beside it stays.
TEST_F(JpegMetadatenTest, DasProfilKommtInDerOrdnungSeinerStuecke)
{
    Bytes profil(3000);
    for (size_t i = 0; i < profil.size(); ++i)
        profil[i] = uint8_t(i * 7 + i / 251);
    profil[0] = 0, profil[1] = 0, profil[2] = 3000 >> 8, profil[3] = 3000 & 0xFF;
    std::memcpy(profil.data() + 36, "acsp", 4);
    testbilder::SchreibeJpeg(pfad("bild.jpg"), 16, 16);
    const auto jpeg = platform::LeseDatei(pfad("bild.jpg"));
    ASSERT_TRUE(jpeg);
    Bytes b = {0xFF, 0xD8};
    const auto segment = [&b](uint8_t marker, const Bytes& daten) {
        b.insert(b.end(), {0xFF, marker, uint8_t((daten.size() + 2) >> 8), uint8_t(daten.size() + 2)});
        b.insert(b.end(), daten.begin(), daten.end());
    };
    Bytes exif;
    anhaengen(exif, std::string_view("Exif\0\0", 6));
    const Bytes block = exifMitMarke();
    exif.insert(exif.end(), block.begin(), block.end());
    segment(0xE1, exif);
    for (const uint8_t nummer : {3, 1, 2}) {
        Bytes stueck;
        anhaengen(stueck, std::string_view("ICC_PROFILE\0", 12));
        stueck.insert(stueck.end(), {nummer, 3});
        stueck.insert(stueck.end(), profil.begin() + 1000 * (nummer - 1), profil.begin() + 1000 * nummer);
        segment(0xE2, stueck);
    }
    b.insert(b.end(), jpeg->begin() + 2, jpeg->end());
    ASSERT_FALSE(platform::SchreibeAtomar(pfad("stuecke.jpg"), b));
    const auto a = uebertragen(pfad("stuecke.jpg"));
    EXPECT_EQ(a.marke, "Brennweite Optik");
    EXPECT_EQ(a.profil, profil);
}

// A block is read where the file holds all its bytes and it is no larger than a JPEG carries: an
// EXIF chunk that ends with the file's last byte and one a byte longer than the file, an XMP text
// and a colour profile at their bound and a byte past it.
TEST_F(JpegMetadatenTest, EinBlockNurBisZuSeinerGrenze)
{
    const Bytes kPngAnfang = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto exifAmEnde = [&](uint32_t mehr) {
        Bytes b = kPngAnfang;
        chunk(b, "eXIf", exifMitMarke(), uint32_t(exifMitMarke().size()) + mehr);
        return b;
    };
    const auto xmp = [&](size_t bytes) {
        Bytes text;
        anhaengen(text, std::string_view("XML:com.adobe.xmp\0\0\0\0\0", 22));
        anhaengen(text, xmpPaket(bytes));
        Bytes b = kPngAnfang;
        chunk(b, "iTXt", text, uint32_t(text.size()));
        b.insert(b.end(), {0, 0, 0, 0});
        chunk(b, "IEND", {0, 0, 0, 0}, 0);
        return b;
    };
    // A WebP's profile chunk of `bytes` zeros but its length.
    const auto icc = [&](uint32_t bytes) {
        Bytes b;
        anhaengen(b, "RIFF");
        klein32(b, 4 + 8 + bytes);
        anhaengen(b, "WEBPICCP");
        klein32(b, bytes);
        gross32(b, bytes);
        b.resize(b.size() + bytes - 4);
        return b;
    };
    const struct {
        const char* name;
        Bytes bytes;
        std::string marke, urheber;
        size_t profil;
    } faelle[] = {
        {"exif-bis-zum-ende.png", exifAmEnde(0), "Brennweite Optik", "", 0},
        {"exif-ein-byte-hinter-dem-ende.png", exifAmEnde(1), "", "", 0},
        {"xmp-an-der-grenze.png", xmp(imaging::kXmpHoechstens), "", "Ida Sommer", 0},
        {"xmp-ein-byte-darueber.png", xmp(imaging::kXmpHoechstens + 1), "", "", 0},
        {"icc-an-der-grenze.webp", icc(uint32_t(imaging::kIccHoechstens)), "", "", imaging::kIccHoechstens},
        {"icc-ein-byte-darueber.webp", icc(uint32_t(imaging::kIccHoechstens + 1)), "", "", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(platform::SchreibeAtomar(pfad(f.name), f.bytes));
        const bool leer = f.marke.empty() && f.urheber.empty() && f.profil == 0;
        EXPECT_EQ(imaging::Bildmetadaten::AusDatei(pfad(f.name)).Leer(), leer);
        if (leer)
            continue;
        const auto a = uebertragen(pfad(f.name));
        EXPECT_EQ(a.marke, f.marke);
        EXPECT_EQ(a.xmpUrheber, f.urheber);
        EXPECT_EQ(a.profil.size(), f.profil);
    }
}

}  // namespace
