// The rename rules: the search-and-replace table, and renames that never replace another file.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "tools/explorer/Umbenennen.h"

namespace {

using namespace explorer;
namespace fs = std::filesystem;

// Checks the rename engine in two layers. A table drives the pure name rule, which makes a new
// name from a name and a rule without touching the disk. The fixture tests then rename real files
// in the test's folder and read them back, since the content tells which file ended up under a
// name. Errors come back as return values: nullopt or an empty list means no error, and a refused
// rename leaves the files as they were.
TEST(NeuerName, SuchenErsetzenUndKleinschreibung)
{
    struct Fall {
        const char* name;
        // In braces: search text, replacement, lower-case the name, match case. Lower-casing comes
        // before the search.
        Umbenennregel regel;
        const char* erwartet;
    } faelle[] = {
        {"img_0001.jpg", {"IMG", "", false, false}, "_0001.jpg"},
        {"banana.jpg", {"a", "aa", false, false}, "baanaanaa.jpg"},   // searched on behind the insert
        {"IMG_1.JPG", {"", "", true, false}, "img_1.jpg"},
        {"IMG_1.JPG", {"IMG", "Bild", true, true}, "img_1.jpg"},     // capitals never match a lowered name
        {"IMG_1.JPG", {"img", "Bild", false, true}, "IMG_1.JPG"},    // with case: no match
        {"IMG_1.JPG", {"img", "Bild", false, false}, "Bild_1.JPG"},
        {"ÄPFEL.jpg", {"äpfel", "Birnen", false, false}, "Birnen.jpg"},
        {"ÄPFEL.jpg", {"", "", true, false}, "äpfel.jpg"},
        {"a.jpg", {"x", "y", false, false}, "a.jpg"},
        {"bild\xC4.jpg", {"", "", true, false}, "bild\xC4.jpg"},    // not UTF-8: left alone
    };
    for (const auto& f : faelle)
        EXPECT_EQ(NeuerName(f.name, f.regel), f.erwartet) << f.name << " / " << f.regel.suchen;
}

class UmbenennenTest : public testhilfe::AlbumTest {
protected:
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the next line of a test renames or reads it.
    void schreibe(const std::string& name, const std::string& inhalt) { std::ofstream(pfad(name)) << inhalt; }
    std::string lies(const std::string& name)
    {
        const auto b = testhilfe::LiesBytes(pfad(name));
        return {b.begin(), b.end()};
    }
};

TEST_F(UmbenennenTest, EinzelnGleichNeuUndNurBuchstabenfall)
{
    schreibe("a.jpg", "A");
    // The file's own name is no collision, though a file of that name exists.
    EXPECT_EQ(BenenneEinzelnUm(mOrdner, "a.jpg", "a.jpg"), std::nullopt);
    EXPECT_EQ(lies("a.jpg"), "A");
    EXPECT_EQ(BenenneEinzelnUm(mOrdner, "a.jpg", "A.jpg"), std::nullopt);
    EXPECT_EQ(lies("A.jpg"), "A");
    // Holds only where the file system tells upper and lower case apart; elsewhere the old
    // spelling would still find the renamed file.
    EXPECT_FALSE(fs::exists(pfad("a.jpg")));
    EXPECT_EQ(BenenneEinzelnUm(mOrdner, "A.jpg", "Urlaub 1.jpg"), std::nullopt);
    EXPECT_EQ(lies("Urlaub 1.jpg"), "A");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the engine shows nothing itself
}

TEST_F(UmbenennenTest, EinzelnErsetztNieEineAndereDatei)
{
    schreibe("a.jpg", "A");
    schreibe("b.jpg", "B");
    EXPECT_EQ(BenenneEinzelnUm(mOrdner, "a.jpg", "b.jpg"),
              (album::Nachricht{"Umbenennen des Bildes " + pfad("a.jpg") +
                              "mißlungen!\r\rError: Eine Datei dieses Namens gibt es schon.",
                          album::Stil::Stopp, "Error"}));
    EXPECT_EQ(lies("a.jpg"), "A");
    EXPECT_EQ(lies("b.jpg"), "B");
}

TEST_F(UmbenennenTest, NamenAusserhalbDesOrdnersWerdenAbgelehnt)
{
    schreibe("a.jpg", "A");
    fs::create_directory(pfad("unter"));
    // These would leave the folder, point into a subfolder, name a folder, be empty or carry a
    // control character.
    for (const char* neu : {"../a.jpg", "unter/a.jpg", "..", "", "x\ty.jpg"}) {
        EXPECT_NE(BenenneEinzelnUm(mOrdner, "a.jpg", neu), std::nullopt) << neu;
        // Checked after each name, because the next attempt needs a.jpg still in place.
        EXPECT_EQ(lies("a.jpg"), "A");
    }
    EXPECT_TRUE(fs::is_empty(pfad("unter")));
}

TEST_F(UmbenennenTest, MehrereMeldenZusammenstoesseUndMachenWeiter)
{
    schreibe("IMG_1.JPG", "1");
    schreibe("img_1.jpg", "2");  // the lower-case name of the first is taken
    schreibe("IMG_2.JPG", "3");
    album::kern().ProgrammOptionen.Sprache = "englisch";
    std::vector<std::string> danach;
    // A rule without search text is usable here because it lower-cases.
    const auto fehler = BenenneMehrereUm(mOrdner, {"IMG_1.JPG", "IMG_2.JPG"}, {"", "", true, false}, &danach);
    // Each file under the name it has now: the refused one under its old name.
    EXPECT_EQ(danach, (std::vector<std::string>{"IMG_1.JPG", "img_2.jpg"}));
    EXPECT_EQ(lies("IMG_1.JPG"), "1");
    EXPECT_EQ(lies("img_1.jpg"), "2");
    EXPECT_EQ(lies("img_2.jpg"), "3");
    // ASSERT ends the test on a wrong count, because the next check reads fehler[0].
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].text,
              "Rename the picture " + pfad("IMG_1.JPG") + "fault!\r\rError: A file of that name already exists.");
}

TEST_F(UmbenennenTest, MehrereOhneSuchtextZeigenDenHinweis)
{
    schreibe("A.jpg", "A");
    const Umbenennregel ohneSuchtext{"", "x", false, false};
    EXPECT_EQ(Regelhinweis(ohneSuchtext), (album::Nachricht{"Bitte geben Sie erst ein Suchkriterium ein", album::Stil::Information, "Hinweis"}));
    // No error and no rename: the reason comes from Regelhinweis, not from this list.
    EXPECT_TRUE(BenenneMehrereUm(mOrdner, {"A.jpg"}, ohneSuchtext).empty());
    EXPECT_EQ(lies("A.jpg"), "A");
    EXPECT_EQ(Regelhinweis({"a", "b", false, false}), std::nullopt);
    EXPECT_EQ(Regelhinweis({"", "", true, false}), std::nullopt);
    EXPECT_TRUE(BenenneMehrereUm(mOrdner, {}, {"a", "b", false, false}).empty());  // nothing selected
}

}  // namespace
