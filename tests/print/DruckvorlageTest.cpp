// Print templates: the written form in both languages, reading with either decimal
// separator, templates of other lengths, and damaged or unwritable files.

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TestUmgebung.h"
#include "tools/print/Druckvorlage.h"
#include "tools/print/Zahlform.h"
#include "album/Kern.h"
#include "platform/Zahlen.h"

namespace {

using druck::Platzierung;

// Saving and loading hand their messages back in the result, so several tests end by checking that
// mMeldungen has shown nothing.
class DruckvorlageTest : public testhilfe::AlbumTest {
protected:
    // The language is global state read at the moment of each save, so a test sets it right before
    // the call that depends on it.
    static void deutsch() { album::kern().ProgrammOptionen.Sprache = "deutsch"; }
    static void englisch() { album::kern().ProgrammOptionen.Sprache = "englisch"; }
    // Compares raw bytes, so that line ends and the spaces around a number count too.
    std::string text(const std::string& p) const
    {
        const auto b = testhilfe::LiesBytes(p);
        return {b.begin(), b.end()};
    }
};

// Each entry is left, top, width and height in centimetres. Only 7.5 has a fraction, so the two
// languages' files differ in a single character.
const std::vector<Platzierung> kZweiBilder = {{1, 2, 10, 7.5f}, {12, 2, 8, 6}};

TEST_F(DruckvorlageTest, WritesFourPrintFormLinesAPictureWithTheLanguagesDecimalMark)
{
    deutsch();
    ASSERT_TRUE(druck::SpeichereDruckvorlage(pfad("v.brp"), kZweiBilder));
    // The file holds nothing but numbers, four lines a picture, with no count or header. That is
    // why loading has to be told how many pictures the sheet has.
    EXPECT_EQ(text(pfad("v.brp")), " 1 \r\n 2 \r\n 10 \r\n 7,5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n");
    englisch();
    ASSERT_TRUE(druck::SpeichereDruckvorlage(pfad("e.brp"), kZweiBilder));
    EXPECT_EQ(text(pfad("e.brp")), " 1 \r\n 2 \r\n 10 \r\n 7.5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n");
}

TEST_F(DruckvorlageTest, PrintFormOfSingles)
{
    // The first place holds the sign, a space or a minus, and negative zero counts as unsigned.
    // 1234567.8f is stored as 1234567.75 and comes out as 1234568 at seven digits, while 1e8 needs
    // more digits than that and switches to the exponent form.
    const std::pair<float, const char*> faelle[] = {
        {0.5f, " 0,5 "},       {-0.25f, "-0,25 "},  {-0.0f, " 0 "},           {18.82f, " 18,82 "},
        {1234567.8f, " 1234568 "}, {1e8f, " 1E+08 "}, {0.1f, " 0,1 "}, {-3, "-3 "},
    };
    for (const auto& [wert, erwartet] : faelle)
        EXPECT_EQ(druck::Druckform(wert, ','), erwartet) << wert;
}

TEST_F(DruckvorlageTest, ReadsEitherSeparatorInEitherLanguage)
{
    for (bool schreibeDeutsch : {true, false})
        for (bool lieseDeutsch : {true, false}) {
            // The trace shows the pair as digits: "10" means written in German and read in
            // English.
            SCOPED_TRACE(std::to_string(schreibeDeutsch) + std::to_string(lieseDeutsch));
            schreibeDeutsch ? deutsch() : englisch();
            // Values such as 0.1 or 123.456 have no exact binary form. The exact comparison below
            // therefore proves that the written digits are enough to get the same float back.
            const std::vector<Platzierung> bilder = {{-0.1f, 0.09f, 18.82f, 14.12f}, {2.5f, 1e-3f, 123.456f, 7}};
            ASSERT_TRUE(druck::SpeichereDruckvorlage(pfad("v.brp"), bilder));
            // Switching between save and load means the reader cannot rely on the current language
            // to know the file's decimal mark.
            lieseDeutsch ? deutsch() : englisch();
            const auto geladen = druck::LadeDruckvorlage(pfad("v.brp"), 2);
            EXPECT_EQ(geladen.wert, bilder);
            EXPECT_TRUE(geladen.nachrichten.empty());
        }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(DruckvorlageTest, ReadsOnlyThePicturesOfTheSheet)
{
    // Twelve numbers make three pictures. Asked for two, the reader takes the first eight and
    // leaves the rest alone.
    const std::string drei = " 1 \r\n 2 \r\n 10 \r\n 7,5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n";
    const std::vector<Platzierung> erwartet = kZweiBilder;
    EXPECT_EQ(druck::LiesDruckvorlageText(drei, 2), erwartet);
    // Lines ended by LF alone, and anything after the last picture, are read as well.
    EXPECT_EQ(druck::LiesDruckvorlageText("1\n2\n10\n7.5\nSchluss", 1), std::vector<Platzierung>{kZweiBilder[0]});
    // No pictures wanted and none found is a success with an empty list, not nullopt.
    EXPECT_EQ(druck::LiesDruckvorlageText("", 0), std::vector<Platzierung>{});
}

TEST_F(DruckvorlageTest, AShortTemplateGivesThePicturesItHoldsWholeAndSaysSo)
{
    // The number beside each text is how many whole pictures it holds: five numbers give one
    // picture and a leftover that is dropped. Even an empty file counts as short, not as damaged.
    const std::pair<std::string, size_t> faelle[] = {
        {" 1 \r\n 2 \r\n 10 \r\n 7,5 \r\n 12 \r\n", 1},  // ends inside the second picture
        {" 1 \r\n 2 \r\n 10 \r\n 7,5 \r\n", 1},
        {" 1 \r\n 2 \r\n", 0},
        {"", 0},
    };
    for (const auto& [inhalt, ganze] : faelle) {
        SCOPED_TRACE(inhalt);
        testhilfe::SchreibeBytes(pfad("k.brp"), std::vector<uint8_t>(inhalt.begin(), inhalt.end()));
        const auto [bilder, nachrichten] = druck::LadeDruckvorlage(pfad("k.brp"), 2);
        ASSERT_TRUE(bilder);
        EXPECT_EQ(*bilder, std::vector<Platzierung>(kZweiBilder.begin(), kZweiBilder.begin() + ganze));
        // No language is set in this test, so the German text relies on the language the fixture
        // starts with.
        EXPECT_EQ(nachrichten, (album::Nachrichten{{"Die Druckvorlage enthält nur " + std::to_string(ganze) +
                                                        " von 2 Bildern:\r\n" + pfad("k.brp") +
                                                        "\r\nDie übrigen Bilder behalten ihren Platz.",
                                                    album::Stil::Ausrufezeichen, "Druckvorlage"}}));
    }
}

TEST_F(DruckvorlageTest, DamagedTemplatesAreReportedAndGiveNothing)
{
    // Apart from the binary case, each text has the full eight lines, so only the one bad value
    // can be the reason for refusal. 1E+39 is a valid double but exceeds the largest float, about
    // 3.4E+38. The binary text needs its explicit length of 12, because a plain C string would end
    // at the first zero byte.
    const std::pair<const char*, std::string> faelle[] = {
        {"letters", " 1 \r\n 2 \r\n zehn \r\n 7,5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n"},
        {"empty line", " 1 \r\n\r\n 10 \r\n 7,5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n"},
        {"thousands separator", " 1 \r\n 2 \r\n 1.000,5 \r\n 7,5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n"},
        {"lone sign", " 1 \r\n - \r\n 10 \r\n 7,5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n"},
        {"infinity", " 1 \r\n inf \r\n 10 \r\n 7,5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n"},
        {"beyond single precision", " 1 \r\n 1E+39 \r\n 10 \r\n 7,5 \r\n 12 \r\n 2 \r\n 8 \r\n 6 \r\n"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 12)},
    };
    for (const auto& [name, inhalt] : faelle) {
        SCOPED_TRACE(name);
        testhilfe::SchreibeBytes(pfad("d.brp"), std::vector<uint8_t>(inhalt.begin(), inhalt.end()));
        const auto [bilder, nachrichten] = druck::LadeDruckvorlage(pfad("d.brp"), 2);
        // One unreadable number discards the whole template, even when other pictures in it are
        // intact. A short template gives an empty or partial list instead.
        EXPECT_EQ(bilder, std::nullopt);
        ASSERT_EQ(nachrichten.size(), 1u);
        EXPECT_EQ(nachrichten[0].text, "Die Druckvorlage kann nicht gelesen werden:\r\n" + pfad("d.brp") +
                                           "\r\nSie ist beschädigt oder enthält weniger Bilder als dieses Blatt.");
    }
    const auto [bilder, nachrichten] = druck::LadeDruckvorlage(pfad("fehlt.brp"), 1);
    EXPECT_EQ(bilder, std::nullopt);
    ASSERT_EQ(nachrichten.size(), 1u);
    // rfind with position 0 tests for a prefix, so whatever follows the path is left open.
    EXPECT_EQ(nachrichten[0].text.rfind("Die Druckvorlage kann nicht gelesen werden:\r\n" + pfad("fehlt.brp"), 0), 0u);
    EXPECT_EQ(nachrichten[0].stil, album::Stil::Ausrufezeichen);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(DruckvorlageTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    namespace fs = std::filesystem;
    // A directory under the target name cannot be opened as a file, which makes the save fail.
    fs::create_directory(pfad("ordner.brp"));
    const album::Erfolg ordner = druck::SpeichereDruckvorlage(pfad("ordner.brp"), kZweiBilder);
    ASSERT_FALSE(ordner);
    EXPECT_EQ(ordner.grund()->text.rfind("Die Druckvorlage konnte nicht gespeichert werden:\r\n" + pfad("ordner.brp"), 0),
              0u);
    EXPECT_EQ(ordner.grund()->titel, "Druckvorlage");

    testhilfe::SchreibeBytes(pfad("alt.brp"), {'x'});
    // The folder stays writable, so swapping in a new file by renaming would succeed. The save
    // must still respect the old file's own protection.
    fs::permissions(pfad("alt.brp"), fs::perms::owner_read);
    EXPECT_FALSE(druck::SpeichereDruckvorlage(pfad("alt.brp"), kZweiBilder));
    EXPECT_EQ(text(pfad("alt.brp")), "x");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(DruckvorlageTest, NumbersFromText)
{
    // With a comma as the mark, a point is accepted as well, but just one separator in a number.
    // Digits may be missing on one side of it (",5", "7,"), yet an exponent needs digits both
    // before and after the e.
    const std::pair<const char*, std::optional<double>> faelle[] = {
        {" 12,5 ", 12.5}, {"12.5", 12.5}, {"-0,25", -0.25}, {"+3", 3}, {",5", 0.5}, {"7,", 7},
        {"1E+08", 1e8},   {"2e-3", 2e-3}, {"", std::nullopt}, {"-", std::nullopt}, {"1,2,3", std::nullopt},
        {"1.5,2", std::nullopt}, {"12a", std::nullopt}, {"e5", std::nullopt}, {"1e", std::nullopt},
        {"nan", std::nullopt},   {"--1", std::nullopt},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(platform::LiesZahl(text, ','), erwartet) << text;
    // The tolerance is one-sided: with the point as the mark, a comma is refused.
    EXPECT_EQ(platform::LiesZahl("12,5", '.'), std::nullopt);
}

}  // namespace
