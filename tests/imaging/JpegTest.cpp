#include <FreeImage.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "imaging/JpegDatei.h"
#include "imaging/Testbilder.h"
#include "imaging/cDIBSection.h"
#include "platform/Laufzeitfehler.h"
#include "support/TestUmgebung.h"

namespace {

using imaging::cDIBSection;
using imaging::LoadJPG;
using imaging::SaveJPG;

class JpegTest : public testhilfe::AlbumTest {};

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
    for (const char* name : {"halb.jpg", "text.jpg", "leer.jpg", "fehlt.jpg"}) {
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
