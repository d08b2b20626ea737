// The rename rules: the search-and-replace table, and renames that never replace another file.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "tools/explorer/Umbenennen.h"

namespace {

using namespace explorer;
namespace fs = std::filesystem;

TEST(NeuerName, SuchenErsetzenUndKleinschreibung)
{
    struct Fall {
        const char* name;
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
    EXPECT_FALSE(BenenneEinzelnUm(mOrdner, "a.jpg", "a.jpg"));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_TRUE(BenenneEinzelnUm(mOrdner, "a.jpg", "A.jpg"));
    EXPECT_EQ(lies("A.jpg"), "A");
    EXPECT_FALSE(fs::exists(pfad("a.jpg")));
    EXPECT_TRUE(BenenneEinzelnUm(mOrdner, "A.jpg", "Urlaub 1.jpg"));
    EXPECT_EQ(lies("Urlaub 1.jpg"), "A");
}

TEST_F(UmbenennenTest, EinzelnErsetztNieEineAndereDatei)
{
    schreibe("a.jpg", "A");
    schreibe("b.jpg", "B");
    EXPECT_FALSE(BenenneEinzelnUm(mOrdner, "a.jpg", "b.jpg"));
    EXPECT_EQ(lies("a.jpg"), "A");
    EXPECT_EQ(lies("b.jpg"), "B");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Umbenennen des Bildes " + pfad("a.jpg") +
                                               "mißlungen!\r\rError: Eine Datei dieses Namens gibt es schon.");
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Error");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, 16);
}

TEST_F(UmbenennenTest, NamenAusserhalbDesOrdnersWerdenAbgelehnt)
{
    schreibe("a.jpg", "A");
    fs::create_directory(pfad("unter"));
    for (const char* neu : {"../a.jpg", "unter/a.jpg", "..", "", "x\ty.jpg"}) {
        EXPECT_FALSE(BenenneEinzelnUm(mOrdner, "a.jpg", neu)) << neu;
        EXPECT_EQ(lies("a.jpg"), "A");
    }
    EXPECT_EQ(mMeldungen->gezeigt.size(), 5u);
    EXPECT_TRUE(fs::is_empty(pfad("unter")));
}

TEST_F(UmbenennenTest, MehrereMeldenZusammenstoesseUndMachenWeiter)
{
    schreibe("IMG_1.JPG", "1");
    schreibe("img_1.jpg", "2");  // the lower-case name of the first is taken
    schreibe("IMG_2.JPG", "3");
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_TRUE(BenenneMehrereUm(mOrdner, {"IMG_1.JPG", "IMG_2.JPG"}, {"", "", true, false}));
    EXPECT_EQ(lies("IMG_1.JPG"), "1");
    EXPECT_EQ(lies("img_1.jpg"), "2");
    EXPECT_EQ(lies("img_2.jpg"), "3");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Rename the picture " + pfad("IMG_1.JPG") + "fault!\r\rError: A file of that name already exists.");
}

TEST_F(UmbenennenTest, MehrereOhneSuchtextZeigenDenHinweis)
{
    schreibe("A.jpg", "A");
    EXPECT_FALSE(BenenneMehrereUm(mOrdner, {"A.jpg"}, {"", "x", false, false}));
    EXPECT_EQ(lies("A.jpg"), "A");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Bitte geben Sie erst ein Suchkriterium ein");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, 64);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Hinweis");
    EXPECT_TRUE(BenenneMehrereUm(mOrdner, {}, {"a", "b", false, false}));  // nothing selected
}

}  // namespace
