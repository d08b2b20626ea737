// The thumbnails of a shown folder: where they are cached, and drawing from fresh cache files only.

#include <filesystem>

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

// SetUp leaves only source pictures behind and makes no cache folder, so a test calls Einrichten
// before it stores or loads a thumbnail.
class ThumbordnerTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        fs::create_directories(pfad("bilder"));
        // x stays below 30, so the cast to a byte loses nothing.
        const auto b = Bild(30, 20, [](int32_t x, int32_t) { return Farbe{static_cast<uint8_t>(x), 9, 9}; });
        for (const char* n : {"a.bmp", "b.bmp", "c.bmp"})
            ASSERT_TRUE(imaging::SpeichereDIB(*b, pfad("bilder/") + n, 0));
    }
    // The box and the zoom of 0 must match those a test hands to erzeugeThumbNail, or the stored
    // thumbnail would not count as fresh.
    Thumbordner ordner() { return Thumbordner(album::kern().Programmpfad, pfad("bilder"), kThumbKlein, 0); }
};

TEST_F(ThumbordnerTest, GezeichnetWirdNurAusFrischenDateien)
{
    Thumbordner t = ordner();
    ASSERT_TRUE(t.Einrichten());
    // Zoom 0 adds no suffix to the name; zoom 2 would give "a&bmpG2.jpg".
    EXPECT_EQ(t.ThumbPfad("a.bmp"), t.ThumbOrdner() + "/a&bmp.jpg");
    EXPECT_EQ(t.LadeBild("a.bmp"), nullptr);  // nothing cached yet: nothing made
    EXPECT_FALSE(fs::exists(t.ThumbPfad("a.bmp")));
    (void)erzeugeThumbNail(t.QuellPfad("a.bmp"), t.ThumbPfad("a.bmp"), album::kern().Programmpfad, kThumbKlein, {});
    // The maker's result was dropped, so this picture has to come through the file stored at
    // ThumbPfad.
    const auto gemacht = t.LadeBild("a.bmp");
    ASSERT_NE(gemacht, nullptr);  // now fresh
    // This is the width of the whole box, not the source's 30 pixels.
    EXPECT_EQ(gemacht->Width(), 120);
}

}  // namespace
