// The JPEG turns carry a camera photo's metadata: the lossless turn and the turn that encodes anew
// (for a picture whose size is no whole number of blocks) both leave the camera data, the profile,
// IPTC and XMP in place, say upright, and give the turned sizes and a turned thumbnail. A picture
// that is no JPEG, or a source without metadata, gets nothing. A section saved with them has them
// from its one write on.

#include <atomic>
#include <filesystem>
#include <iterator>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "imaging/Bildmetadaten.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegSchreiber.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "support/Fotometadaten.h"
#include "support/Lesebytes.h"
#include "support/TestUmgebung.h"
#include "tests/imaging/Testbilder.h"

namespace {

class JpegMetadatenTest : public testhilfe::AlbumTest {};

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
// a 16-bit TIFF of several megabytes, a PNG and a JPEG give their camera data, profile, IPTC and
// XMP for a fraction of their bytes.
TEST_F(JpegMetadatenTest, MetadatenKommenOhneDieBildpunkteIhrerDatei)
{
    constexpr int breite = 1500, hoehe = 1000;
    // Noise, so that no packing makes the pixels small.
    uint32_t zufall = 7;
    const auto naechstes = [&zufall] { return zufall = zufall * 1664525u + 1013904223u; };
    const auto schreibe = [&](const std::string& datei, FREE_IMAGE_FORMAT format, FREE_IMAGE_TYPE art, int flags) {
        FIBITMAP* dib = art == FIT_RGB16 ? FreeImage_AllocateT(FIT_RGB16, breite, hoehe) : FreeImage_Allocate(breite, hoehe, 24);
        for (int y = 0; y < hoehe; ++y) {
            BYTE* zeile = FreeImage_GetScanLine(dib, y);
            for (unsigned i = 0; i < FreeImage_GetLine(dib); ++i)
                zeile[i] = static_cast<BYTE>(naechstes() >> 24);
        }
        ASSERT_TRUE(FreeImage_Save(format, dib, datei.c_str(), flags));
        FreeImage_Unload(dib);
    };
    const struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE art;
        int flags;
    } faelle[] = {{"foto.tif", FIF_TIFF, FIT_RGB16, TIFF_NONE},
                  {"foto.png", FIF_PNG, FIT_BITMAP, PNG_Z_NO_COMPRESSION},
                  {"foto.jpg", FIF_JPEG, FIT_BITMAP, JPEG_QUALITYSUPERB}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = pfad(f.name);
        schreibe(datei, f.format, f.art, f.flags);
        testhilfe::SchreibeKamerametadaten(datei, 1);
        const auto groesse = static_cast<long>(std::filesystem::file_size(datei));
        const long vorher = testhilfe::GeleseneBytes();
        if (vorher < 0)
            GTEST_SKIP() << "the system does not count the bytes this process reads (/proc/self/io)";
        const auto metadaten = imaging::Bildmetadaten::AusDatei(datei);
        const long gelesen = testhilfe::GeleseneBytes() - vorher;
        ASSERT_FALSE(metadaten.Leer());
        EXPECT_LT(gelesen, groesse / 20) << "of " << groesse;
        testbilder::SchreibeJpeg(pfad("ziel.jpg"), 48, 32);
        ASSERT_TRUE(metadaten.SchreibeIn(pfad("ziel.jpg")));
        const auto a = testhilfe::LiesFotoangaben(pfad("ziel.jpg"));
        EXPECT_EQ(a.marke, "Brennweite Optik");
        EXPECT_EQ(a.aufnahme, "2019:07:14 18:03:22");
        EXPECT_TRUE(a.icc);
        EXPECT_EQ(a.iptcTitel, "Abendlicht am See");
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

}  // namespace
