/*
 * Checks the platform text helpers against literal results: splitting at separators and trimming,
 * file name endings, and colour values as hex text or components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Textteile.h"

using namespace platform;
using Liste = std::vector<std::string>;

TEST(TeileString, TrennerRegeln)
{
    struct Fall {
        std::string text;
        Liste teile;
    };
    // A separator at the very start of a piece belongs to its text, so "a,,b" gives "a" and ",b".
    // A trailing one adds no piece.
    for (const Fall& f : {Fall{"a,,b", {"a", ",b"}}, Fall{",a", {",a"}}, Fall{"  x  ", {"x"}},
                          Fall{"a,b,", {"a", "b"}}, Fall{"a,  ", {"a", ""}}, Fall{"", {}},
                          Fall{"Lake( 200) , 50", {"Lake", "200", "", "50"}}, Fall{"ü,x", {"ü", "x"}},
                          Fall{"a,\tb ", {"a", "\tb"}}}) {  // only spaces are trimmed
        EXPECT_EQ(TeileString(f.text, {",", "(", ")"}), f.teile) << f.text;
    }
    EXPECT_EQ(TeileString("a;;b", {";;", ""}), Liste{"a;;b"});  // only one-character separators count
    EXPECT_EQ(TeileString("aäb", {"ä"}), (Liste{"a", "b"}));
}

TEST(Textteile, EndungenUndFarben)
{
    EXPECT_EQ(OhneEndung("Blau.vor"), "Blau");
    EXPECT_EQ(OhneEndung("a.b.jpg"), "a.b");
    EXPECT_EQ(OhneEndung("ohne"), "ohne");
    EXPECT_EQ(LaengeEndung("x.jpeg"), 4);
    EXPECT_EQ(LaengeEndung("x."), 0);
    EXPECT_EQ(LaengeEndung("x"), 0);
    // The low byte is red and comes first in the text, so 0xA00000 is pure blue.
    EXPECT_EQ(FarbeHex(0xA00000), "0000A0");
    EXPECT_EQ(FarbeHex(0x00FFFF), "FFFF00");
    EXPECT_EQ(FarbeHex(-1), "FFFFFF");
    EXPECT_EQ(ZerlegeFarbe(0x7F030201), (Rgb{1, 2, 3}));
}
