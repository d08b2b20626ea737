// The thumbnails of a shown folder: drawing from fresh cache files only or made on the spot, and
// the background walk over the list.

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/explorer/Thumbordner.h"

namespace {

using namespace explorer;
using explorertest::Bild;
using explorertest::Farbe;
namespace fs = std::filesystem;

class ThumbordnerTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        fs::create_directories(pfad("bilder"));
        const auto b = Bild(30, 20, [](int32_t x, int32_t) { return Farbe{static_cast<uint8_t>(x), 9, 9}; });
        for (const char* n : {"a.bmp", "b.bmp", "c.bmp"})
            ASSERT_TRUE(imaging::SpeichereDIB(*b, pfad("bilder/") + n, 0));
    }
    Thumbordner ordner() { return Thumbordner(album::kern().Programmpfad, pfad("bilder"), kThumbKlein, 0); }
};

TEST_F(ThumbordnerTest, ErsterDurchgangNurAusFrischenDateien)
{
    Thumbordner t = ordner();
    ASSERT_TRUE(t.Einrichten());
    EXPECT_EQ(t.ThumbPfad("a.bmp"), t.ThumbOrdner() + "/a&bmp.jpg");
    EXPECT_EQ(t.LadeBild("a.bmp", false), nullptr);  // nothing cached yet: nothing made
    EXPECT_FALSE(fs::exists(t.ThumbPfad("a.bmp")));
    const auto gemacht = t.LadeBild("a.bmp", true);
    ASSERT_NE(gemacht, nullptr);
    EXPECT_EQ(gemacht->Width(), 120);
    EXPECT_NE(t.LadeBild("a.bmp", false), nullptr);  // now fresh
}

TEST_F(ThumbordnerTest, OhneCacheordnerWirdTrotzdemGezeichnet)
{
    std::ofstream(album::kern().Programmpfad + "Thumbnails") << "a file in the way";
    Thumbordner t = ordner();
    EXPECT_FALSE(t.Einrichten());
    EXPECT_NE(t.LadeBild("a.bmp", true), nullptr);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(ThumbordnerTest, HintergrundGehtDieListeReihumDurch)
{
    Thumbordner t = ordner();
    ASSERT_TRUE(t.Einrichten());
    const std::vector<std::string> namen = {"a.bmp", "b.bmp", "c.bmp"};
    std::vector<size_t> geprueft;
    for (int i = 0; i < 5; ++i) {
        t.Timer2(namen);
        geprueft.push_back(t.ThumbZaehler() - 1);
    }
    EXPECT_EQ(geprueft, (std::vector<size_t>{1, 2, 3, 1, 2}));
    for (const auto& n : namen)
        EXPECT_TRUE(ThumbAktuell(t.ThumbPfad(n), t.QuellPfad(n), kThumbKlein)) << n;

    // A fresh thumbnail is left alone on the next round.
    const auto vorher = fs::last_write_time(t.ThumbPfad("c.bmp"));
    struct stat st {};
    ::stat(t.ThumbPfad("c.bmp").c_str(), &st);
    t.Timer2(namen);
    struct stat danach {};
    ::stat(t.ThumbPfad("c.bmp").c_str(), &danach);
    EXPECT_EQ(st.st_ino, danach.st_ino);
    EXPECT_EQ(fs::last_write_time(t.ThumbPfad("c.bmp")), vorher);
}

TEST_F(ThumbordnerTest, LeererOrdnerBleibtBeiEins)
{
    Thumbordner t = ordner();
    t.Timer2({});
    EXPECT_EQ(t.ThumbZaehler(), 1u);
    t.Timer2({});
    EXPECT_EQ(t.ThumbZaehler(), 1u);
}

}  // namespace
