// Photos stand as their EXIF orientation says: every orientation through every decoder (full,
// reduced, header size, the general loader, FreeImage by contents, the platform loader), and the
// lossless turns of a tagged photo turn what the user sees and leave the tag upright.

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/ExifAufrecht.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/Testbilder.h"
#include "imaging/cDIBSection.h"
#include "platform/Bilddateien.h"
#include "support/TestUmgebung.h"

namespace {

// The corner a quarter of the picture lies in, seen upright.
enum class Ecke { ObenLinks, ObenRechts, UntenRechts, UntenLinks };

// Whether the quarter of the section at the corner is red (and the opposite one is not).
bool rotIn(const imaging::cDIBSection& dib, Ecke ecke)
{
    auto rot = [&](bool rechts, bool unten) {
        const int32_t x = rechts ? 3 * dib.Width() / 4 : dib.Width() / 4;
        const int32_t y = unten ? 3 * dib.Height() / 4 : dib.Height() / 4;
        const uint8_t* p = dib.DIBSectionBitsPtr() + size_t(dib.Height() - 1 - y) * dib.BytesPerScanLine() + 3 * size_t(x);
        return p[2] > 150 && p[0] < 80;
    };
    const bool rechts = ecke == Ecke::ObenRechts || ecke == Ecke::UntenRechts;
    const bool unten = ecke == Ecke::UntenRechts || ecke == Ecke::UntenLinks;
    return dib.hdc() && rot(rechts, unten) && !rot(!rechts, !unten);
}

struct Lage {
    int ausrichtung;
    bool quer;   // width and height swap
    Ecke ecke;   // where the stored top-left quarter shows
};

constexpr Lage kLagen[] = {
    {1, false, Ecke::ObenLinks},  {2, false, Ecke::ObenRechts}, {3, false, Ecke::UntenRechts},
    {4, false, Ecke::UntenLinks}, {5, true, Ecke::ObenLinks},   {6, true, Ecke::ObenRechts},
    {7, true, Ecke::UntenRechts}, {8, true, Ecke::UntenLinks},
};

class AusrichtungTest : public testhilfe::AlbumTest {};

TEST_F(AusrichtungTest, JedeLageKommtDurchJedenDekodiererAufrecht)
{
    for (const Lage& l : kLagen) {
        SCOPED_TRACE(l.ausrichtung);
        const std::string foto = pfad("foto.jpg");
        const auto bytes = testbilder::SchreibeEckenJpeg(foto, 64, 32, l.ausrichtung);
        EXPECT_EQ(imaging::ExifAusrichtung(bytes), l.ausrichtung);
        const std::pair<int32_t, int32_t> aufrecht = l.quer ? std::pair{32, 64} : std::pair{64, 32};

        imaging::cDIBSection voll;
        ASSERT_TRUE(imaging::LoadJPG(voll, foto));
        EXPECT_EQ(std::pair(voll.Width(), voll.Height()), aufrecht);
        EXPECT_TRUE(rotIn(voll, l.ecke));

        // Reduced to a quarter: the wished size is the upright one.
        imaging::cDIBSection klein;
        ASSERT_TRUE(imaging::LoadJPGVerkleinert(klein, foto, aufrecht.first / 4, aufrecht.second / 4));
        EXPECT_EQ(std::pair(klein.Width(), klein.Height()), std::pair(aufrecht.first / 4, aufrecht.second / 4));
        EXPECT_TRUE(rotIn(klein, l.ecke));

        int32_t b = 0, h = 0;
        ASSERT_TRUE(imaging::LiesJpegGroesse(foto, b, h));
        EXPECT_EQ(std::pair(b, h), aufrecht);

        // The general loader, under the JPEG's name and under a foreign one (our decoder by its contents).
        testhilfe::SchreibeBytes(pfad("foto.dat"), bytes);
        const platform::PicturePtr bilder[] = {imaging::LadeBildDatei(foto, album::Ladeumgebung()).bild,
                                               imaging::LadeBildDatei(pfad("foto.dat"), album::Ladeumgebung()).bild};
        for (const auto& bild : bilder) {
            imaging::cDIBSection dib;
            dib.CreateFromPicture(bild);
            EXPECT_EQ(std::pair(dib.Width(), dib.Height()), aufrecht);
            EXPECT_TRUE(rotIn(dib, l.ecke));
        }
        // The user's file is only read.
        EXPECT_EQ(testhilfe::LiesBytes(foto), bytes);
    }
}

// The private data the process may map now, from the system's account of it.
size_t datenJetzt()
{
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmData:", 0) == 0)
            return static_cast<size_t>(std::stoull(zeile.substr(7))) << 10;
    return 0;
}

// Reads the photo with room for 8 MB of data more than the process holds now and ends the process:
// 0 when it came out 32 × 64 with its red quarter top right, 1 otherwise, 2 when no room was set.
[[noreturn]] void liesMitWenigSpeicher(const std::string& foto)
{
    const rlimit grenze{datenJetzt() + (size_t{8} << 20), RLIM_INFINITY};
    if (grenze.rlim_cur <= (size_t{8} << 20) || ::setrlimit(RLIMIT_DATA, &grenze) != 0)
        std::_Exit(2);
    int32_t breite = 0, hoehe = 0;
    imaging::cDIBSection dib;
    const bool gelesen = imaging::LiesJpegGroesse(foto, breite, hoehe) && imaging::LoadJPG(dib, foto);
    std::_Exit(gelesen && breite == 32 && hoehe == 64 && rotIn(dib, Ecke::ObenRechts) ? 0 : 1);
}

// A header of many APP1 markers (a file someone else made) is read holding one marker at a time:
// with room for a few megabytes more, the size and the orientation of the EXIF block behind 40 MB
// of them come out as from the photo alone.
TEST_F(AusrichtungTest, VieleApp1BloeckeBrauchenKeinenSpeicher)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string foto = pfad("foto.jpg");
    const auto bytes = testbilder::SchreibeEckenJpeg(foto, 64, 32, 6);
    {
        std::ofstream aus(foto, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(bytes.data()), 2);
        std::string block = "\xFF\xE1\xFF\xFF";
        block.resize(4 + 0xFFFD, '\0');
        for (int i = 0; i < 640; ++i)
            aus.write(block.data(), static_cast<std::streamsize>(block.size()));
        aus.write(reinterpret_cast<const char*>(bytes.data()) + 2, static_cast<std::streamsize>(bytes.size() - 2));
    }
    EXPECT_EXIT(liesMitWenigSpeicher(foto), ::testing::ExitedWithCode(0), "");
}

TEST_F(AusrichtungTest, VerlustfreiesDrehenDrehtWasDerNutzerSiehtUndStelltDasTagAufrecht)
{
    struct Fall {
        int ausrichtung;
        const char* wort;
        std::pair<int32_t, int32_t> groesse;
        Ecke ecke;
    };
    const Fall faelle[] = {
        {6, "JpgTransformRotate90", {64, 32}, Ecke::UntenRechts},   // shown top right, turned right
        {8, "JpgTransformRotate90", {64, 32}, Ecke::ObenLinks},     // the turn undoes the tag's
        {3, "JpgTransformRotate270", {32, 64}, Ecke::ObenRechts},
        {1, "JpgTransformRotate90", {32, 64}, Ecke::ObenRechts},
        {6, "JpgTransformFlipHorizontal", {32, 64}, Ecke::ObenLinks},
    };
    imaging::frmGDIPlusRotateJPGLoosless gdi;
    gdi.Form_Load();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ausrichtung) + " " + f.wort);
        testbilder::SchreibeEckenJpeg(pfad("t.jpg"), 64, 32, f.ausrichtung);
        ASSERT_EQ(gdi.SaveAsRotatedJpgLossless(f.wort, "t.jpg", mOrdner), imaging::Drehergebnis::Gedreht);
        EXPECT_EQ(imaging::ExifAusrichtung(testhilfe::LiesBytes(pfad("t.jpg"))), 1);
        imaging::cDIBSection dib;
        ASSERT_TRUE(imaging::LoadJPG(dib, pfad("t.jpg")));
        EXPECT_EQ(std::pair(dib.Width(), dib.Height()), f.groesse);
        EXPECT_TRUE(rotIn(dib, f.ecke));
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A camera's 4:2:0 picture whose size is not whole 16 × 16 blocks: the turn asks before any loss.
class AngeschnitteneBloeckeTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        mVorher = testbilder::SchreibeEckenJpeg(pfad("kamera.jpg"), 100, 75, 0);
        mGdi.Form_Load();
    }
    imaging::Drehergebnis dreheRechts(imaging::Randbloecke antwort)
    {
        return mGdi.SaveAsRotatedJpgLossless("JpgTransformRotate90", "kamera.jpg", mOrdner,
                                             [this, antwort](const std::string& datei) {
                                                 mGefragt.push_back(datei);
                                                 return antwort;
                                             });
    }
    std::pair<int32_t, int32_t> groesse()
    {
        int32_t b = 0, h = 0;
        EXPECT_TRUE(imaging::LiesJpegGroesse(pfad("kamera.jpg"), b, h));
        return {b, h};
    }

    std::vector<std::string> mGefragt;
    imaging::frmGDIPlusRotateJPGLoosless mGdi;
    std::vector<uint8_t> mVorher;
};

TEST_F(AngeschnitteneBloeckeTest, AbbruchLaesstDieDateiByteGleich)
{
    EXPECT_EQ(dreheRechts(imaging::Randbloecke::Abbrechen), imaging::Drehergebnis::Drehfehler);
    EXPECT_EQ(mGefragt, std::vector<std::string>{pfad("kamera.jpg")});  // asked before anything was written
    EXPECT_EQ(testhilfe::LiesBytes(pfad("kamera.jpg")), mVorher);
    // Without anyone to ask, the turn is cancelled the same way.
    EXPECT_EQ(mGdi.SaveAsRotatedJpgLossless("JpgTransformRotate90", "kamera.jpg", mOrdner),
              imaging::Drehergebnis::Drehfehler);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("kamera.jpg")), mVorher);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(AngeschnitteneBloeckeTest, NeuKodierenBehaeltAllePunkteAbschneidenBleibtVerlustfrei)
{
    ASSERT_EQ(dreheRechts(imaging::Randbloecke::NeuKodieren), imaging::Drehergebnis::Gedreht);
    EXPECT_EQ(groesse(), (std::pair{75, 100}));
    imaging::cDIBSection dib;
    ASSERT_TRUE(imaging::LoadJPG(dib, pfad("kamera.jpg")));
    EXPECT_TRUE(rotIn(dib, Ecke::ObenRechts));

    // The partial row of blocks at the bottom becomes the left edge after a right turn: cut off.
    testhilfe::SchreibeBytes(pfad("kamera.jpg"), mVorher);
    ASSERT_EQ(dreheRechts(imaging::Randbloecke::Abschneiden), imaging::Drehergebnis::Gedreht);
    EXPECT_EQ(groesse(), (std::pair{64, 100}));
    // Turned back losslessly (now whole blocks on the edges that move), the picture is the
    // original with its cut-off rows missing, block for block; nobody is asked.
    EXPECT_EQ(mGdi.SaveAsRotatedJpgLossless("JpgTransformRotate270", "kamera.jpg", mOrdner),
              imaging::Drehergebnis::Gedreht);
    EXPECT_EQ(groesse(), (std::pair{100, 64}));
    EXPECT_EQ(mGefragt, (std::vector<std::string>{pfad("kamera.jpg"), pfad("kamera.jpg")}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
