#include <FreeImage.h>
#include <turbojpeg.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/JpegDatei.h"
#include "imaging/Testbilder.h"
#include "imaging/Verkleinerung.h"
#include "imaging/cDIBSection.h"
#include "platform/Laufzeitfehler.h"
#include "support/Fangdateien.h"
#include "support/Lesebytes.h"
#include "support/TestUmgebung.h"

namespace {

using imaging::cDIBSection;
using imaging::LoadJPG;
using imaging::SaveJPG;

class JpegTest : public testhilfe::AlbumTest {};

// BGR rows of w × h pixels, bottom-up, padded to 4 bytes (zeros), with values 40..215 at random.
std::vector<uint8_t> zufallsbild(int w, int h, unsigned saat)
{
    const size_t stride = (3 * static_cast<size_t>(w) + 3) & ~size_t{3};
    std::vector<uint8_t> bild(stride * static_cast<size_t>(h), 0);
    std::mt19937 zufall(saat);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < 3 * w; ++i)
            bild[static_cast<size_t>(y) * stride + static_cast<size_t>(i)] = static_cast<uint8_t>(40 + zufall() % 176);
    return bild;
}

// TurboJPEG's one-call encoder and decoder: what the codec gave before it streamed.
std::vector<uint8_t> tjKodiert(const uint8_t* bgr, int w, int h, int unterabtastung, int qualitaet, int flags)
{
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    const int pitch = (3 * w + 3) & ~3;
    EXPECT_EQ(tjCompress2(tj, bgr, w, pitch, h, TJPF_BGR, &jpeg, &laenge, unterabtastung, qualitaet,
                          flags | TJFLAG_BOTTOMUP), 0) << tjGetErrorStr2(tj);
    std::vector<uint8_t> datei(jpeg, jpeg + laenge);
    tjFree(jpeg);
    tjDestroy(tj);
    return datei;
}

std::vector<uint8_t> tjDekodiert(const std::vector<uint8_t>& jpeg, int w, int h)
{
    tjhandle tj = tjInitDecompress();
    const int pitch = (3 * w + 3) & ~3;
    std::vector<uint8_t> bild(static_cast<size_t>(pitch) * static_cast<size_t>(h), 0);
    EXPECT_EQ(tjDecompress2(tj, jpeg.data(), jpeg.size(), bild.data(), w, pitch, h, TJPF_BGR,
                            TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING), 0) << tjGetErrorStr2(tj);
    tjDestroy(tj);
    return bild;
}

std::vector<uint8_t> inhalt(const cDIBSection& dib)
{
    return {dib.m_lPtr(), dib.m_lPtr() + static_cast<size_t>(dib.Height()) * static_cast<size_t>(dib.BytesPerScanLine())};
}

TEST_F(JpegTest, LiestDieselbenPixelWieTurboJpeg)
{
    const struct {
        const char* name;
        int w, h, unterabtastung, flags;
    } faelle[] = {{"4:2:0", 101, 40, TJSAMP_420, 0},     {"4:2:2, odd sizes", 33, 17, TJSAMP_422, 0},
                  {"4:4:4, one pixel", 1, 1, TJSAMP_444, 0}, {"grey", 5, 3, TJSAMP_GRAY, 0},
                  {"4:4:0", 18, 35, TJSAMP_440, 0},      {"4:1:1", 70, 9, TJSAMP_411, 0},
                  {"progressive", 64, 48, TJSAMP_420, TJFLAG_PROGRESSIVE}, {"two wide, tall", 2, 300, TJSAMP_420, 0}};
    unsigned saat = 1;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto jpeg = tjKodiert(zufallsbild(f.w, f.h, saat++).data(), f.w, f.h, f.unterabtastung, 90, f.flags);
        testhilfe::SchreibeBytes(pfad("t.jpg"), jpeg);
        cDIBSection dib;
        ASSERT_TRUE(LoadJPG(dib, pfad("t.jpg")));
        ASSERT_EQ(dib.Width(), f.w);
        ASSERT_EQ(dib.Height(), f.h);
        EXPECT_EQ(inhalt(dib), tjDekodiert(jpeg, f.w, f.h)) << "fill bytes included";
    }
}

TEST_F(JpegTest, SchreibtDieselbenBytesWieTurboJpeg)
{
    const struct {
        int w, h;
    } groessen[] = {{1, 1}, {3, 2}, {16, 16}, {101, 40}, {17, 300}};
    unsigned saat = 10;
    for (const auto& g : groessen)
        for (int qualitaet : {1, 75, 95, 96, 100}) {
            SCOPED_TRACE(std::to_string(g.w) + "x" + std::to_string(g.h) + " quality " + std::to_string(qualitaet));
            const std::vector<uint8_t> bild = zufallsbild(g.w, g.h, saat++);
            cDIBSection dib;
            ASSERT_TRUE(dib.Create(g.w, g.h));
            std::copy(bild.begin(), bild.end(), dib.m_lPtr());
            ASSERT_TRUE(SaveJPG(dib, pfad("s.jpg"), qualitaet));
            EXPECT_EQ(testhilfe::LiesBytes(pfad("s.jpg")), tjKodiert(bild.data(), g.w, g.h, TJSAMP_420, qualitaet, 0));
        }
}

// The reads from the system the process has made so far; -1 where the system does not count them.
long leseaufrufe()
{
    return testhilfe::ProzessIo("syscr:");
}

// A photo is read from the system in large pieces, not in the decoder's own 4 KiB ones (hundreds
// of reads for a camera's picture, whose cost showed beside the decoding), and gives the same
// pixels as the codec's one-call decoder across every piece's end.
TEST_F(JpegTest, FotoWirdInGrossenStueckenGelesen)
{
    const int w = 1000, h = 750;
    const auto jpeg = tjKodiert(zufallsbild(w, h, 7).data(), w, h, TJSAMP_444, 98, 0);
    ASSERT_GT(jpeg.size(), size_t{1} << 20);
    testhilfe::SchreibeBytes(pfad("foto.jpg"), jpeg);
    cDIBSection dib;
    const long vorher = leseaufrufe();
    if (vorher < 0)
        GTEST_SKIP() << "the system counts no reads";
    ASSERT_TRUE(LoadJPG(dib, pfad("foto.jpg")));
    const long reads = leseaufrufe() - vorher;
    EXPECT_LE(reads, static_cast<long>(jpeg.size() >> 15) + 4) << jpeg.size() << " bytes";
    EXPECT_EQ(inhalt(dib), tjDekodiert(jpeg, w, h));
}

// A file cut short fails after the section was made: it keeps no half-written memory, only the size.
TEST_F(JpegTest, AbgeschnitteneDateiLaesstKeinenHalbenAbschnitt)
{
    const int w = 64, h = 256;
    const auto jpeg = tjKodiert(zufallsbild(w, h, 99).data(), w, h, TJSAMP_444, 95, 0);
    testhilfe::SchreibeBytes(pfad("kurz.jpg"), std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() * 3 / 5));
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 5));
    EXPECT_FALSE(LoadJPG(dib, pfad("kurz.jpg")));
    EXPECT_EQ(dib.hdc(), nullptr);
    EXPECT_EQ(dib.m_lPtr(), nullptr);
    EXPECT_EQ(dib.Width(), w);
    EXPECT_EQ(dib.Height(), h);
    // A file that fails in its header leaves the section as it was.
    testhilfe::SchreibeBytes(pfad("kopf.jpg"), std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40));
    ASSERT_TRUE(dib.Create(5, 5));
    uint8_t* vorher = dib.m_lPtr();
    EXPECT_FALSE(LoadJPG(dib, pfad("kopf.jpg")));
    EXPECT_EQ(dib.m_lPtr(), vorher);
    EXPECT_EQ(dib.Width(), 5);
}

// A file cut short is told from a whole one, also when the cut lies farther back than the pieces
// it is read in, and when data follow the end marker. A scan's data hold the bits its blocks' codes
// take (two bits a block here, four blocks a byte): data cut anywhere and closed with an end marker
// are found. So is a file holding another's header in its data, bytes between its segments after
// its first scan, restart markers out of their turn or one interval fewer; eight and more intervals
// are whole, RST7 among their markers. Every way a JPEG is read gives that answer: the judgement,
// the decoder whole and reduced for the size a page or a thumbnail draws it at (its header read
// once), the read and the read for a box.
TEST_F(JpegTest, EineAbgeschnitteneDateiWirdErkannt)
{
    const imaging::Verkleinerung fuer{{30, 20}, 0xFFFFFF, false};
    const std::vector<fangdateien::Jpegfall> faelle = fangdateien::Jpegfaelle();
    // The whole picture's end marker lies past three of the pieces the file is read in.
    ASSERT_GT(faelle.front().bytes.size(), 3u << 16);
    for (const fangdateien::Jpegfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = pfad("f.jpg");
        testhilfe::SchreibeBytes(datei, f.bytes);
        EXPECT_EQ(imaging::IstGanzesBild(datei), f.ganz);
        cDIBSection dib;
        EXPECT_EQ(LoadJPG(dib, datei), f.ganz);
        cDIBSection klein;
        const imaging::Jpegfund fund = imaging::LoadJPGFuer(klein, datei, [](int32_t breite, int32_t hoehe) {
            return std::optional(platform::Bildgroesse{breite / 8, hoehe / 8});
        });
        EXPECT_EQ(fund == imaging::Jpegfund::Gelesen, f.ganz);
        EXPECT_EQ(imaging::LadeBildDatei(datei, {}).bild != nullptr, f.ganz);
        EXPECT_EQ(imaging::LadeBildDatei(datei, {}, &fuer).bild != nullptr, f.ganz);
    }
    // No JPEG is no picture.
    for (const std::vector<uint8_t>& fremd : {std::vector<uint8_t>{'h', 'a', 'l', 'l', 'o'}, std::vector<uint8_t>{}}) {
        testhilfe::SchreibeBytes(pfad("f.jpg"), fremd);
        cDIBSection dib;
        EXPECT_FALSE(LoadJPG(dib, pfad("f.jpg")));
    }
}

// A large picture whose data cannot be whole is refused before its section is made, the section
// left as it was: its data cut and closed with an end marker, or holding another file's header.
// Decoded reduced to an eighth, the answer is the same: a picture of several scans is still
// refused before its section is made (its decoder would keep every block's coefficients), one of
// one scan by its decoder, which allocates little and is not preceded by a walk over the file.
TEST_F(JpegTest, EinGrossesBildOhneSeineDatenWirdVorDemAnlegenAbgelehnt)
{
    const uint16_t w = 2560, h = 2048;  // past the size from which the end is looked for first
    const uint64_t bloecke = (w / 8) * (h / 8);
    const std::vector<uint8_t> progressiv = fangdateien::JpegMitScans(w, h, 10);
    const std::vector<uint8_t> kopf(progressiv.begin(), progressiv.begin() + 600);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ganz;
        bool mehrereScans;
    } faelle[] = {
        {"zwei Bit je Block, ganz", fangdateien::JpegMitZweiBitJeBlock(w, h, bloecke), true, false},
        {"zwei Bit je Block, die Haelfte", fangdateien::JpegMitZweiBitJeBlock(w, h, bloecke / 2), false, false},
        {"progressiv", progressiv, true, true},
        {"progressiv mit einem fremden Kopf", fangdateien::JpegMitFremdemKopfImScan(progressiv, kopf), false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad("g.jpg"), f.bytes);
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(5, 5));
        EXPECT_EQ(LoadJPG(dib, pfad("g.jpg")), f.ganz);
        EXPECT_EQ(dib.Width(), f.ganz ? w : 5);
        cDIBSection klein;
        ASSERT_TRUE(klein.Create(5, 5));
        EXPECT_EQ(imaging::LoadJPGVerkleinert(klein, pfad("g.jpg"), w / 8, h / 8), f.ganz);
        EXPECT_EQ(klein.Width(), f.ganz || !f.mehrereScans ? w / 8 : 5);
    }
}

TEST_F(JpegTest, EndungenEntscheidenObGelesenWird)
{
    const struct {
        const char* name;
        bool gelesen;
    } faelle[] = {{"photo.JPG", true}, {"photo.Jpeg", true}, {"photoxjpg", true},
                  {"photo.jpe", false}, {"photo.png", false}, {"photo", false}};
    for (const auto& f : faelle) {
        testbilder::SchreibeJpeg(pfad(f.name), 5, 4);
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(2, 2));
        uint8_t* vorher = dib.m_lPtr();
        EXPECT_EQ(LoadJPG(dib, pfad(f.name)), f.gelesen) << f.name;
        if (f.gelesen) {
            EXPECT_EQ(dib.Width(), 5);
            EXPECT_EQ(dib.Height(), 4);
        } else {
            EXPECT_EQ(dib.m_lPtr(), vorher) << "the section stays untouched";
        }
    }
}

TEST_F(JpegTest, GrauGibtDreiGleicheKanaeleUndFuellbytesBleibenNull)
{
    testbilder::SchreibeJpeg(pfad("grau.jpg"), 101, 3, 95, true);
    cDIBSection dib;
    ASSERT_TRUE(LoadJPG(dib, pfad("grau.jpg")));
    ASSERT_EQ(dib.BytesPerScanLine(), 304);
    for (int y = 0; y < 3; ++y) {
        const uint8_t* zeile = dib.m_lPtr() + y * 304;
        for (int x = 0; x < 101; ++x) {
            EXPECT_EQ(zeile[3 * x], zeile[3 * x + 1]);
            EXPECT_EQ(zeile[3 * x], zeile[3 * x + 2]);
        }
        EXPECT_EQ(zeile[303], 0);
    }
}

TEST_F(JpegTest, HinUndZurueckInnerhalbDerToleranz)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(101, 40));
    const std::vector<uint8_t> muster = testbilder::Muster(101, 40);
    for (int y = 0; y < 40; ++y)  // the pattern's top row is the section's last row in memory
        std::copy_n(&muster[static_cast<size_t>(y * 303)], 303, dib.m_lPtr() + (39 - y) * 304);
    ASSERT_TRUE(SaveJPG(dib, pfad("rund.jpg"), 95));
    cDIBSection zurueck;
    ASSERT_TRUE(LoadJPG(zurueck, pfad("rund.jpg")));
    ASSERT_EQ(zurueck.Width(), 101);
    int groessterFehler = 0;
    for (int i = 0; i < 40 * 304; ++i)
        if (i % 304 < 303)
            groessterFehler = std::max(groessterFehler, std::abs(int{zurueck.m_lPtr()[i]} - dib.m_lPtr()[i]));
    EXPECT_LE(groessterFehler, 12);
    // top-left stays top-left: red 120, green 0
    const uint8_t* obenLinks = zurueck.m_lPtr() + 39 * 304;
    EXPECT_NEAR(obenLinks[2], 120, 6);
    EXPECT_NEAR(obenLinks[1], 0, 6);
}

TEST_F(JpegTest, BeschaedigteOderFremdeDateiGibtFalse)
{
    testbilder::SchreibeJpeg(pfad("ganz.jpg"), 64, 64);
    auto bytes = testhilfe::LiesBytes(pfad("ganz.jpg"));
    bytes.resize(bytes.size() / 2);
    testhilfe::SchreibeBytes(pfad("halb.jpg"), bytes);
    testhilfe::SchreibeBytes(pfad("text.jpg"), {'h', 'a', 'l', 'l', 'o'});
    testhilfe::SchreibeBytes(pfad("leer.jpg"), {});
    std::filesystem::create_directory(pfad("ordner.jpg"));
    ASSERT_EQ(::mkfifo(pfad("rohr.jpg").c_str(), 0600), 0);  // refused at once, never waited on
    for (const char* name : {"halb.jpg", "text.jpg", "leer.jpg", "fehlt.jpg", "ordner.jpg", "rohr.jpg"}) {
        cDIBSection dib;
        EXPECT_FALSE(LoadJPG(dib, pfad(name))) << name;
    }
}

TEST_F(JpegTest, ErsetzteDateiBehaeltModusUndZeiten)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(8, 8));
    testhilfe::SchreibeBytes(pfad("alt.jpg"), {1, 2, 3});
    ASSERT_EQ(::chmod(pfad("alt.jpg").c_str(), 0640), 0);
    const timespec zeiten[2] = {{1000000000, 0}, {1200000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, pfad("alt.jpg").c_str(), zeiten, 0), 0);
    ASSERT_TRUE(SaveJPG(dib, pfad("alt.jpg"), 90));
    struct stat info {};
    ASSERT_EQ(::stat(pfad("alt.jpg").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_atim.tv_sec, 1000000000);
    EXPECT_EQ(info.st_mtim.tv_sec, 1200000000);
    EXPECT_GT(info.st_size, 3);
    // a new name keeps the times the file system gave it
    ASSERT_TRUE(SaveJPG(dib, pfad("neu.jpg"), 90));
    ASSERT_EQ(::stat(pfad("neu.jpg").c_str(), &info), 0);
    EXPECT_GT(info.st_mtim.tv_sec, 1200000000);
}

TEST_F(JpegTest, MisslungenesSchreibenLaesstDieAlteDatei)
{
    const std::vector<uint8_t> alt = {9, 8, 7, 6};
    testhilfe::SchreibeBytes(pfad("alt.jpg"), alt);
    cDIBSection leer;
    EXPECT_FALSE(SaveJPG(leer, pfad("alt.jpg"), 90));
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(4, 4));
    EXPECT_FALSE(SaveJPG(dib, pfad("alt.jpg"), 0)) << "a quality the encoder refuses";
    std::filesystem::create_directory(pfad("zu"));
    testhilfe::SchreibeBytes(pfad("zu/alt.jpg"), alt);
    std::filesystem::permissions(pfad("zu"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) {  // root writes into any folder
        EXPECT_FALSE(SaveJPG(dib, pfad("zu/alt.jpg"), 90));
    }
    std::filesystem::permissions(pfad("zu"), std::filesystem::perms::owner_all);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alt.jpg")), alt);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("zu/alt.jpg")), alt);
}

TEST_F(JpegTest, FehlenderEncoderstartIstFehler26001)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(4, 4));
    testhilfe::SchreibeBytes(pfad("alt.jpg"), {1});
    imaging::SimuliereJpegStartfehler(true);
    try {
        (void)SaveJPG(dib, pfad("alt.jpg"), 90);
        ADD_FAILURE() << "expected error 26001";
    } catch (const platform::Laufzeitfehler& f) {
        EXPECT_EQ(f.Nummer, 26001);
        EXPECT_EQ(f.Beschreibung.rfind("Failed to initialise the IJL library: ", 0), 0u);
        EXPECT_NE(f.Quelle.find(".mIntelJPEGLibrary"), std::string::npos);
    }
    imaging::SimuliereJpegStartfehler(false);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alt.jpg")), std::vector<uint8_t>{1});
}

}  // namespace
