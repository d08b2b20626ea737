// The JPEG copy beside a picture: its free name and the conversion.
#include "imaging/Jpegkopie.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "album/Albumladeumgebung.h"
#include "support/TestUmgebung.h"

namespace {

class Jpegkopie : public testhilfe::AlbumTest {};

TEST_F(Jpegkopie, TheCounterGrowsByTheNextNumber)
{
    const std::string quelle = pfad("blick.png");
    // The source blick.png is never written: the free name comes from the path and the files
    // beside it.
    EXPECT_EQ(imaging::FreierJpegName(quelle), pfad("blick.jpg"));
    for (const char* belegt : {"blick.jpg", "blick1.jpg", "blick12.jpg"})
        testhilfe::SchreibeBytes(pfad(belegt), {1});
    // Each number is appended to the last try, not put in its place: blick, blick1, blick12, then
    // blick123, not blick2.
    EXPECT_EQ(imaging::FreierJpegName(quelle), pfad("blick123.jpg"));
    EXPECT_EQ(imaging::FreierJpegName(pfad("x.ico")), pfad("x.jpg"));
}

TEST_F(Jpegkopie, AFileThatCannotBeReadGivesNoJpeg)
{
    testhilfe::SchreibeBytes(pfad("leer.png"), {});
    // An empty file and a missing one must both fail.
    EXPECT_FALSE(imaging::WandleInJpeg(pfad("leer.png"), album::Ladeumgebung()));
    EXPECT_FALSE(imaging::WandleInJpeg(pfad("fehlt.png"), album::Ladeumgebung()));
    // A failed conversion must leave no target behind, or its name would count as taken.
    EXPECT_FALSE(std::filesystem::exists(pfad("leer.jpg")));
}

}  // namespace
