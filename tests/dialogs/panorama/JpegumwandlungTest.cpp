// Which pictures are offered as JPEG, and the free names beside the source.
#include <filesystem>

#include <gtest/gtest.h>

#include "dialogs/panorama/Jpegumwandlung.h"
#include "support/TestUmgebung.h"

namespace {

TEST(Jpegumwandlung, TheEndingsTheControlCannotShow)
{
    struct Fall {
        const char* pfad;
        bool umwandeln;
    };
    for (const Fall& f : {Fall{"/a/b.png", true}, Fall{"/a/B.PNG", true}, Fall{"x.ico", true}, Fall{"x.Wmf", true},
                          Fall{"x.emf", true}, Fall{"x.jpg", false}, Fall{"x.bmp", false}, Fall{"png", true},
                          Fall{"ng", false}, Fall{"", false}, Fall{"/bilder.png/x.gif", false}}) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(panoramadialog::BrauchtJpeg(f.pfad), f.umwandeln);
    }
}

class FreierName : public testhilfe::AlbumTest {};

TEST_F(FreierName, TheCounterGrowsByTheNextNumber)
{
    const std::string quelle = pfad("blick.png");
    EXPECT_EQ(panoramadialog::FreierJpegName(quelle), pfad("blick.jpg"));
    for (const char* belegt : {"blick.jpg", "blick1.jpg", "blick12.jpg"})
        testhilfe::SchreibeBytes(pfad(belegt), {1});
    EXPECT_EQ(panoramadialog::FreierJpegName(quelle), pfad("blick123.jpg"));
    EXPECT_EQ(panoramadialog::FreierJpegName(pfad("x.ico")), pfad("x.jpg"));
}

TEST_F(FreierName, AFileThatCannotBeReadGivesNoJpeg)
{
    testhilfe::SchreibeBytes(pfad("leer.png"), {});
    EXPECT_FALSE(panoramadialog::WandleInJpeg(pfad("leer.png")));
    EXPECT_FALSE(panoramadialog::WandleInJpeg(pfad("fehlt.png")));
    EXPECT_FALSE(std::filesystem::exists(pfad("leer.jpg")));
}

}  // namespace
