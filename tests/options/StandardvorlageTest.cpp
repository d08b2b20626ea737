#include <filesystem>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Kern.h"
#include "options/vorlagen/Standardvorlage.h"
#include "VorlagenFixture.h"

namespace {

using vorlagentest::VorlagenTest;

int32_t Qualitaet(const std::string& pfad)
{
    auto gelesen = album::LeseAlbumDatei(pfad);
    return gelesen ? gelesen.wert->HTMLJpegQualitaet : -1;
}

// The first save finds no standard template and keeps no backup; every later one keeps the old
// one under the next free number.
TEST_F(VorlagenTest, EachNewStandardKeepsThePreviousOneAsNumberedBackup)
{
    const std::string standard = album::kern().Programmpfad + "album.vor";
    for (int32_t q = 1; q <= 4; ++q) {
        album::kern().AlbumDaten.HTMLJpegQualitaet = q;
        ASSERT_TRUE(vorlagen::SpeichereNeuenStandard());
    }
    EXPECT_EQ(Qualitaet(standard), 4);
    EXPECT_EQ(Qualitaet(standard + "1"), 1);
    EXPECT_EQ(Qualitaet(standard + "2"), 2);
    EXPECT_EQ(Qualitaet(standard + "3"), 3);
    EXPECT_FALSE(std::filesystem::exists(standard + "4"));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A name taken by a folder counts as taken; the backup goes on to the next number.
TEST_F(VorlagenTest, BackupSkipsNumbersTakenByFolders)
{
    const std::string standard = album::kern().Programmpfad + "album.vor";
    ASSERT_TRUE(vorlagen::SpeichereNeuenStandard());
    std::filesystem::create_directories(standard + "1");
    ASSERT_TRUE(vorlagen::SpeichereNeuenStandard());
    EXPECT_TRUE(std::filesystem::is_directory(standard + "1"));
    EXPECT_TRUE(std::filesystem::is_regular_file(standard + "2"));
}

}  // namespace
