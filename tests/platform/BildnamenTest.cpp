// Pictures by their names: the one decision which files are pictures the program reads.

#include <gtest/gtest.h>

#include "platform/Bildnamen.h"
#include "platform/Pfade.h"

using namespace platform;

TEST(Bildnamen, EndungenInJederSchreibweise)
{
    struct Fall {
        const char* name;
        bool bild;
    };
    // Case is ignored and only the last extension counts, so "foto.tif.txt" is refused. An
    // extension needs its dot ("xjpeg") and a name before it (".jpg").
    for (const Fall& f : {Fall{"/a/foto.tif", true}, Fall{"SCAN.TIFF", true}, Fall{"zug.mng", true},
                          Fall{"c64.koala", true}, Fall{"x.PBMRAW", true}, Fall{"foto.JPEG", true},
                          Fall{"foto.jpg", true}, Fall{"licht.hdr", true}, Fall{"foto.WebP", true},
                          Fall{"sgi.rgb", true}, Fall{"textur.dds", true}, Fall{"szene.exr", true},
                          Fall{"kamera.CR2", true}, Fall{"ton.ogg", false}, Fall{"foto.tif.txt", false},
                          Fall{"cd.pcd", false}, Fall{"xjpeg", false}, Fall{".jpg", false}, Fall{"", false}}) {
        EXPECT_EQ(IstBildname(f.name), f.bild) << f.name;
        EXPECT_EQ(IstBilddateiname(f.name), f.bild) << f.name;
    }
}

TEST(Bildnamen, MusterNennenJedeEndung)
{
    // The added semicolons let the first and last patterns be found like those between, and a
    // whole entry must match: ";*.jpg;" is not found in ";*.jpeg;".
    const std::string muster = ";" + Bildmuster() + ";";
    for (std::string_view e : Bildendungen())
        EXPECT_NE(muster.find(";*" + std::string(e) + ";"), std::string::npos) << e;
    // Searching backwards from position 0 can match only at the very start, so this fixes the
    // order of the first six patterns.
    EXPECT_EQ(muster.rfind(";*.bmp;*.ico;*.gif;*.jpg;*.jpeg;*.png;", 0), 0u) << muster;
}
