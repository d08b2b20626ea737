// Audio CDs in the explorer, on a CD image: its tracks become track files, a track file becomes a
// wave file with the track's own samples, and what is no audio disc gives no tracks.

#include <sys/stat.h>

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

TEST_F(Audiocd, CueDateienNenntDieDateienDesBlatts)
{
    EXPECT_EQ(CueDateien("REM x\nFILE \"mein lied.bin\" BINARY\r\n  file roh.bin WAVE\nFILEX a\nTRACK 01 AUDIO\n"
                         "FILE \"offen\nFILE\t\"\"\n"),
              (std::vector<std::string>{"mein lied.bin", "roh.bin", "offen"}));
    EXPECT_TRUE(CueDateien("").empty());
}

// A disc is only opened where nothing can hold the reader: a CUE sheet naming a named pipe, a
// sheet that is one, and a track file naming one as its drive give no tracks at once.
TEST_F(Audiocd, BenannteRohreHaltenDasLesenNichtAuf)
{
    ASSERT_EQ(::mkfifo(pfad("rohr.bin").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(pfad("rohr.cue").c_str(), 0600), 0);
    std::ofstream(pfad("blatt.cue")) << "FILE \"rohr.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    for (const char* quelle : {"blatt.cue", "rohr.cue", "rohr.bin"}) {
        EXPECT_TRUE(AudioSpuren(pfad(quelle)).empty()) << quelle;
    }
    // The BIN file the library takes from the sheet's own name must be a file too.
    const std::string cue = testhilfe::SchreibeCdAbbild(mOrdner);
    ASSERT_TRUE(SchreibeSpurdateien(cue, pfad("cd/")));
    fs::remove(pfad("zwei.bin"));
    ASSERT_EQ(::mkfifo(pfad("zwei.bin").c_str(), 0600), 0);
    EXPECT_TRUE(AudioSpuren(cue).empty());
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(SpurAlsWav(pfad("cd/Track01.cda"), pfad("Temp/")).fehler, "The CD with this track is not in the drive.");
    std::ofstream(pfad("Track09.cda")) << "BRISORA-CDA 1\n" << pfad("rohr.bin") << "\n9\n";
    EXPECT_EQ(SpurAlsWav(pfad("Track09.cda"), pfad("Temp/")).fehler, "The CD with this track is not in the drive.");
}

// A track longer than any disc (a sheet over a huge BIN file) is refused before it is read: its
// wave file's size would pass what a wave header can count.
TEST_F(Audiocd, EineSpurLaengerAlsJedeScheibeWirdNichtGelesen)
{
    {
        std::ofstream bin(pfad("riesig.bin"), std::ios::binary);
        bin.seekp(int64_t{kLaengsteSpurSekunden + 60} * 75 * 2352);
        bin.put('\0');  // sparse: it takes no room on the disk
    }
    std::ofstream(pfad("riesig.cue")) << "FILE \"riesig.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    ASSERT_TRUE(SchreibeSpurdateien(pfad("riesig.cue"), pfad("cd/")));
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(SpurAlsWav(pfad("cd/Track01.cda"), pfad("Temp/")).fehler,
              "The CD track is longer than any disc and is not read.");
    EXPECT_FALSE(fs::exists(pfad("Temp")) && !fs::is_empty(pfad("Temp")));
}

// Reading stops when nobody waits for the track any more, and leaves no file.
TEST_F(Audiocd, LesenHaeltAnWennNiemandMehrWartet)
{
    const std::string cue = testhilfe::SchreibeCdAbbild(mOrdner);
    ASSERT_TRUE(SchreibeSpurdateien(cue, pfad("cd/")));
    std::vector<int> anteile;
    const auto w = SpurAlsWav(pfad("cd/Track02.cda"), pfad("Temp/"), [&](int prozent) {
        anteile.push_back(prozent);
        return anteile.size() < 2;
    });
    EXPECT_TRUE(w.abgebrochen);
    EXPECT_TRUE(w.wav.empty());
    EXPECT_EQ(anteile, (std::vector<int>{0, 50}));
    EXPECT_TRUE(fs::is_empty(pfad("Temp")));
}
