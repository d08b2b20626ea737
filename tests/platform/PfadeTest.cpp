/*
 * Checks the path helpers on plain strings first, then against a real temporary folder with
 * symbolic links in it. The string tests need no files. The link test builds its tree before
 * making any reference, since what it expects depends on where the links lead at that moment.
 */
#include "platform/Pfade.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "support/Zeitordner.h"

using namespace platform;

TEST(Pfade, SichereNamen)
{
    struct Fall {
        std::string name;
        bool sicher;
    };
    // Only the whole names "." and ".." are refused, so "x..y" and "..." pass. The name with a NUL
    // is built with its length 3, as the bare literal would end at "a" and pass for a safe name.
    // 255 bytes are the longest name accepted.
    for (const Fall& f : {Fall{"Seite1", true}, Fall{"Über uns.apg", true}, Fall{"a.b", true},
                          Fall{"", false}, Fall{".", false}, Fall{"..", false}, Fall{"../x", false},
                          Fall{"a/b", false}, Fall{"a\\b", false}, Fall{"x..y", true}, Fall{"...", true},
                          Fall{std::string("a\0b", 3), false}, Fall{"tab\tname", false},
                          Fall{std::string(255, 'x'), true}, Fall{std::string(256, 'x'), false}}) {
        EXPECT_EQ(IstSichererName(f.name), f.sicher) << f.name;
    }
}

TEST(Pfade, OrdnerEndungenUndFremdePfade)
{
    EXPECT_EQ(MitTrenner("/a/b"), "/a/b/");
    EXPECT_EQ(MitTrenner("/a/b/"), "/a/b/");
    // Empty stays empty: a separator added here would turn no folder into the root "/".
    EXPECT_EQ(MitTrenner(""), "");
    EXPECT_EQ(VonFremdemPfad("C:\\Alben\\Urlaub\\"), "C:/Alben/Urlaub/");
    EXPECT_TRUE(IstAbsoluterPfad("/home"));
    EXPECT_TRUE(IstAbsoluterPfad("c:/x"));
    EXPECT_FALSE(IstAbsoluterPfad("bild.jpg"));
    // A digit before the colon is no drive letter.
    EXPECT_FALSE(IstAbsoluterPfad("1:x"));
    // The ending is the last four characters in lower case, not what follows the dot: "a.html"
    // gives "html" without its dot, and a shorter name comes back whole.
    EXPECT_EQ(Endung("Seite.APG"), ".apg");
    EXPECT_EQ(Endung("a.html"), "html");
    EXPECT_EQ(Endung("ab"), "ab");
}

TEST(Pfade, RelativImOrdnerLoestVerknuepfungenAuf)
{
    namespace fs = std::filesystem;
    const std::string vorlage = testhilfe::NeuerOrdner("pfade");
    ASSERT_FALSE(vorlage.empty());
    const std::string w = vorlage + "/";
    fs::create_directories(w + "album/unter");
    fs::create_directories(w + "fremd");
    fs::create_symlink(w + "fremd/geheim.apg", w + "album/link.apg");
    fs::create_directory_symlink(w + "fremd", w + "album/hinaus");
    fs::create_directory_symlink(w + "album", w + "zum-album");
    // The relative target is looked up in album itself, so the link leads to itself and never
    // resolves.
    fs::create_symlink("schleife", w + "album/schleife");

    struct Fall {
        std::string pfad;
        std::optional<std::string> relativ;
    };
    const Fall faelle[] = {
        {w + "album/Seite1.apg", "Seite1.apg"},  // need not exist yet
        {w + "album/unter/S.apg", "unter/S.apg"},
        {w + "album/unter/../S.apg", "S.apg"},
        {w + "album/../fremd/S.apg", std::nullopt},
        {w + "fremd/S.apg", std::nullopt},
        {w + "album/link.apg", std::nullopt},      // a link to a file elsewhere, not there yet
        {w + "album/hinaus/neu/S.apg", std::nullopt},
        {w + "album/hinaus/S.apg", std::nullopt},  // through a linked folder
        {w + "zum-album/S.apg", "S.apg"},          // a link that leads into the folder
        {w + "album", std::nullopt},               // the folder itself
        {w + "album/", std::nullopt},
        {w + "albumx/S.apg", std::nullopt},        // a folder that only begins alike
        {w + "album/schleife", std::nullopt},      // a link to itself
        {"", std::nullopt},
    };
    // Made through the link, yet it must answer like the calls given album directly, with or
    // without the final separator.
    const Ordnerbezug bezug(w + "zum-album");
    for (const auto& f : faelle) {
        EXPECT_EQ(RelativImOrdner(f.pfad, w + "album/"), f.relativ) << f.pfad;
        EXPECT_EQ(RelativImOrdner(f.pfad, w + "album"), f.relativ) << f.pfad;
        EXPECT_EQ(bezug.Relativ(f.pfad), f.relativ) << f.pfad;
    }
    // The folder as it was resolved when the reference was made: a link put in the place of the
    // name it was given later leads elsewhere.
    fs::remove(w + "zum-album");
    fs::create_directory_symlink(w + "fremd", w + "zum-album");
    // The path asked about is resolved anew at each call and now ends in fremd, while the folder
    // held is still album.
    EXPECT_EQ(bezug.Relativ(w + "zum-album/S.apg"), std::nullopt);
    EXPECT_EQ(bezug.Relativ(w + "album/S.apg"), "S.apg");
    EXPECT_EQ(Ordnerbezug("").Relativ(w + "album/S.apg"), std::nullopt);
}
