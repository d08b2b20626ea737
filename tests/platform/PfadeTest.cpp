#include "platform/Pfade.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Pfade, SichereNamen)
{
    struct Fall {
        std::string name;
        bool sicher;
    };
    for (const Fall& f : {Fall{"Seite1", true}, Fall{"Über uns.apg", true}, Fall{"a.b", true},
                          Fall{"", false}, Fall{".", false}, Fall{"..", false}, Fall{"../x", false},
                          Fall{"a/b", false}, Fall{"a\\b", false}, Fall{"x..y", false},
                          Fall{std::string("a\0b", 3), false}, Fall{"tab\tname", false}}) {
        EXPECT_EQ(IstSichererName(f.name), f.sicher) << f.name;
    }
}

TEST(Pfade, OrdnerEndungenUndFremdePfade)
{
    EXPECT_EQ(MitTrenner("/a/b"), "/a/b/");
    EXPECT_EQ(MitTrenner("/a/b/"), "/a/b/");
    EXPECT_EQ(MitTrenner(""), "");
    EXPECT_EQ(VonFremdemPfad("C:\\Alben\\Urlaub\\"), "C:/Alben/Urlaub/");
    EXPECT_TRUE(IstAbsoluterPfad("/home"));
    EXPECT_TRUE(IstAbsoluterPfad("c:/x"));
    EXPECT_FALSE(IstAbsoluterPfad("bild.jpg"));
    EXPECT_FALSE(IstAbsoluterPfad("1:x"));
    EXPECT_EQ(Endung("Seite.APG"), ".apg");
    EXPECT_EQ(Endung("a.html"), "html");
    EXPECT_EQ(Endung("ab"), "ab");
}
