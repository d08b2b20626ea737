// Which pictures are offered as JPEG.
#include <gtest/gtest.h>

#include "dialogs/panorama/Jpegumwandlung.h"

namespace {

// Feeds BrauchtJpeg a table of paths: the case of the ending is ignored, a bare "png" counts
// without a dot, and an ending on a folder, as in "/bilder.png/x.gif", does not.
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

}  // namespace
