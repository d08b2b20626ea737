// Audio CDs in the explorer, on a CD image: its tracks become track files, a track file becomes a
// wave file with the track's own samples, and what is no audio disc gives no tracks.

#include <filesystem>
#include <fstream>

#include "album/Kern.h"
#include "support/Cdabbild.h"
#include "support/TestUmgebung.h"
#include "tools/explorer/Audiocd.h"

using namespace explorer;
namespace fs = std::filesystem;

class Audiocd : public testhilfe::AlbumTest {};

TEST_F(Audiocd, EinAbbildWirdZuSpurdateienDieIhreSpurSpielen)
{
    const std::string cue = testhilfe::SchreibeCdAbbild(mOrdner);
    EXPECT_EQ(AudioSpuren(cue), (std::vector<int>{1, 2}));

    const std::string ordner = pfad("Audio-CD/abbild/");
    fs::create_directories(ordner);
    std::ofstream(ordner + "Track07.cda") << "from the disc before";
    std::ofstream(ordner + "notiz.txt") << "not ours to remove";
    ASSERT_TRUE(SchreibeSpurdateien(cue, ordner));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Track01.cda", "Track02.cda", "notiz.txt"}));

    // Track 2 is the BIN file's last two seconds, sample for sample.
    const auto wandlung = SpurAlsWav(ordner + "Track02.cda", pfad("Temp/"));
    ASSERT_FALSE(wandlung.fehler) << *wandlung.fehler;
    const auto wav = testhilfe::LiesBytes(wandlung.wav);
    const auto bin = testhilfe::LiesBytes(pfad("zwei.bin"));
    ASSERT_EQ(wav.size(), 44 + 2 * 44100 * 4u);
    EXPECT_TRUE(std::equal(wav.begin() + 44, wav.end(), bin.begin() + 44100 * 4));
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // Read once: the second time the same file is there already.
    const auto zeit = fs::last_write_time(wandlung.wav);
    EXPECT_EQ(SpurAlsWav(ordner + "Track02.cda", pfad("Temp/")).wav, wandlung.wav);
    EXPECT_EQ(fs::last_write_time(wandlung.wav), zeit);
}

TEST_F(Audiocd, KeineAudioscheibeKeineSpurenUndFremdeDateienWerdenAbgelehnt)
{
    std::ofstream(pfad("daten.bin"), std::ios::binary) << std::string(2352 * 150, '\0');
    std::ofstream(pfad("daten.cue")) << "FILE \"daten.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n";
    std::ofstream(pfad("kaputt.cue")) << "TRACK hier steht nichts Rechtes\n";
    for (const char* quelle : {"daten.cue", "kaputt.cue", "fehlt.cue"}) {
        EXPECT_TRUE(AudioSpuren(pfad(quelle)).empty()) << quelle;
        EXPECT_FALSE(SchreibeSpurdateien(pfad(quelle), pfad("spuren/"))) << quelle;
    }
    EXPECT_FALSE(SchreibeSpurdateien("/dev/null", pfad("spuren/")));
    (void)AudioCdLaufwerke();  // a machine without a drive answers with none, quietly

    album::kern().ProgrammOptionen.Sprache = "englisch";
    std::ofstream(pfad("Track01.cda")) << "RIFF not one of ours";
    EXPECT_EQ(SpurAlsWav(pfad("Track01.cda"), pfad("Temp/")).fehler, "The file is no CD audio track.");
    // A track file whose disc is gone.
    const std::string cue = testhilfe::SchreibeCdAbbild(mOrdner);
    ASSERT_TRUE(SchreibeSpurdateien(cue, pfad("cd/")));
    fs::remove(cue);
    EXPECT_EQ(SpurAlsWav(pfad("cd/Track01.cda"), pfad("Temp/")).fehler, "The CD with this track is not in the drive.");
    EXPECT_EQ(SpurOrdner("/p/", "/dev/sr0"), "/p/Audio-CD/dev_sr0/");
}
