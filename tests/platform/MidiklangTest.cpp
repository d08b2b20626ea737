// MIDI sounds rendered through the synthesiser: a one-second note becomes a second of sound, a
// damaged file a clear failure, and a rendered file is reused; for the web a rendered sound is
// encoded as Ogg Vorbis of the same length.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/Midiklang.h"
#include "platform/Midisynth.h"
#include "platform/Oggklang.h"
#include "support/Midinote.h"
#include "support/TestUmgebung.h"

using namespace platform;
namespace fs = std::filesystem;

namespace midiklangtest {

struct Wav {
    uint32_t rate = 0;
    uint16_t kanaele = 0;
    std::vector<int16_t> proben;
};

Wav liesWav(const std::string& pfad)
{
    const auto b = testhilfe::LiesBytes(pfad);
    Wav w;
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF")
        return w;
    w.kanaele = static_cast<uint16_t>(b[22] | b[23] << 8);
    w.rate = static_cast<uint32_t>(b[24] | b[25] << 8 | b[26] << 16 | b[27] << 24);
    const uint32_t daten = static_cast<uint32_t>(b[40] | b[41] << 8 | b[42] << 16 | b[43] << 24);
    EXPECT_EQ(daten, b.size() - 44);
    w.proben.resize(daten / 2);
    std::memcpy(w.proben.data(), b.data() + 44, w.proben.size() * 2);
    return w;
}

class Midiklang : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        if (FindeKlangschrift().empty())
            GTEST_SKIP() << "no General MIDI sound font installed";
    }
};

}  // namespace midiklangtest

using namespace midiklangtest;

TEST_F(Midiklang, EineNoteVonEinerSekundeKlingtEtwaEineSekunde)
{
    testhilfe::SchreibeBytes(pfad("lied.mid"), testhilfe::MidiNote(2));
    const auto ergebnis = RendereMidi(pfad("lied.mid"), FindeKlangschrift(), pfad("lied.wav"));
    ASSERT_FALSE(ergebnis.fehler) << MidiFehlertext(*ergebnis.fehler, false) << " " << ergebnis.detail;
    const Wav w = liesWav(ergebnis.wav);
    EXPECT_EQ(w.rate, 44100u);
    ASSERT_EQ(w.kanaele, 2);
    const double sekunden = static_cast<double>(w.proben.size()) / 2 / 44100;
    EXPECT_GE(sekunden, 1.0);
    EXPECT_LE(sekunden, 1.7);  // the note, then half a second of release
    // Loud while the note sounds, quiet at the very end.
    double laut = 0, ende = 0;
    for (size_t i = 0; i < 44100; ++i)
        laut += std::abs(w.proben[i]);
    for (size_t i = w.proben.size() - 2000; i < w.proben.size(); ++i)
        ende += std::abs(w.proben[i]);
    EXPECT_GT(laut / 44100, 100.0);
    EXPECT_LT(ende / 2000, laut / 44100 / 10);
}

TEST_F(Midiklang, BeschaedigteUndFehlendeDateienWerdenBenannt)
{
    auto stumm = testhilfe::MidiNote(1);
    stumm[testhilfe::kMidiAnschlag] = 0;  // a note on at velocity 0 is a note off: nothing sounds
    auto abgeschnitten = testhilfe::MidiNote(1);
    abgeschnitten.resize(10);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        Midifehler fehler;
    } faelle[] = {
        {"text.mid", {'h', 'a', 'l', 'l', 'o', ' ', 'w', 'e', 'l', 't', '!', '!', '!', '!'}, Midifehler::Beschaedigt},
        {"kurz.mid", abgeschnitten, Midifehler::Beschaedigt},
        {"stumm.mid", stumm, Midifehler::Beschaedigt},
    };
    for (const auto& f : faelle) {
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        const auto ergebnis = RendereMidi(pfad(f.name), FindeKlangschrift(), pfad("aus.wav"));
        EXPECT_EQ(ergebnis.fehler, f.fehler) << f.name;
        EXPECT_FALSE(fs::exists(pfad("aus.wav"))) << f.name;
    }
    EXPECT_EQ(RendereMidi(pfad("fehlt.mid"), FindeKlangschrift(), pfad("aus.wav")).fehler, Midifehler::Lesen);
    testhilfe::SchreibeBytes(pfad("gut.mid"), testhilfe::MidiNote(1));
    EXPECT_EQ(RendereMidi(pfad("gut.mid"), "", pfad("aus.wav")).fehler, Midifehler::KeineKlangschrift);
    EXPECT_NE(MidiFehlertext(Midifehler::KeineKlangschrift, true).find("sound font"), std::string::npos);
}

TEST_F(Midiklang, EinGewandelterKlangWirdWiederverwendetBisSichDieDateiAendert)
{
    testhilfe::SchreibeBytes(pfad("lied.mid"), testhilfe::MidiNote(1));
    const auto erst = MidiAlsWav(pfad("lied.mid"), pfad("Temp/"));
    ASSERT_FALSE(erst.fehler);
    EXPECT_EQ(fs::path(erst.wav).extension(), ".tmp");
    const auto zeit = fs::last_write_time(erst.wav);
    EXPECT_EQ(MidiAlsWav(pfad("lied.mid"), pfad("Temp/")).wav, erst.wav);
    EXPECT_EQ(fs::last_write_time(erst.wav), zeit);
    testhilfe::SchreibeBytes(pfad("lied.mid"), testhilfe::MidiNote(3));
    const auto neu = MidiAlsWav(pfad("lied.mid"), pfad("Temp/"));
    ASSERT_FALSE(neu.fehler);
    EXPECT_NE(neu.wav, erst.wav);
    EXPECT_GT(liesWav(neu.wav).proben.size(), liesWav(erst.wav).proben.size());
}

// Two programs running on the same program folder render the same song, each into a file of its
// own: neither writes over the other's while it plays, and each file names its program.
TEST_F(Midiklang, ZweiProgrammeRendernDenselbenKlangInIhreEigenenDateien)
{
    testhilfe::SchreibeBytes(pfad("lied.mid"), testhilfe::MidiNote(1));
    const auto eins = MidiAlsWav(pfad("lied.mid"), pfad("Temp/"), {}, 4711);
    ASSERT_FALSE(eins.fehler);
    const auto zeit = fs::last_write_time(eins.wav);
    const auto bytes = testhilfe::LiesBytes(eins.wav);
    const auto zwei = MidiAlsWav(pfad("lied.mid"), pfad("Temp/"), {}, 4712);
    ASSERT_FALSE(zwei.fehler);
    EXPECT_NE(zwei.wav, eins.wav);
    EXPECT_EQ(fs::path(eins.wav).filename().string().rfind("brismidi-4711-", 0), 0u) << eins.wav;
    EXPECT_EQ(fs::path(zwei.wav).filename().string().rfind("brismidi-4712-", 0), 0u) << zwei.wav;
    EXPECT_EQ(fs::last_write_time(eins.wav), zeit);
    EXPECT_EQ(testhilfe::LiesBytes(eins.wav), bytes);
    EXPECT_EQ(testhilfe::LiesBytes(zwei.wav), bytes);
    // Without a number given, the song is this program's.
    const auto eigen = MidiAlsWav(pfad("lied.mid"), pfad("Temp/"));
    ASSERT_FALSE(eigen.fehler);
    EXPECT_EQ(fs::path(eigen.wav).filename().string().rfind("brismidi-" + std::to_string(EigenerProzess()) + "-", 0), 0u)
        << eigen.wav;
}

TEST_F(Midiklang, EinGewandelterKlangWirdAlsOggVorbisGleicherLaengeGeschrieben)
{
    testhilfe::SchreibeBytes(pfad("lied.mid"), testhilfe::MidiNote(2));
    const auto wav = RendereMidi(pfad("lied.mid"), FindeKlangschrift(), pfad("lied.wav"));
    ASSERT_FALSE(wav.fehler);
    ASSERT_FALSE(WavAlsOgg(wav.wav, pfad("lied.ogg")));
    const auto ogg = testhilfe::LiesBytes(pfad("lied.ogg"));
    ASSERT_GT(ogg.size(), 100u);
    EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
    EXPECT_NE(std::string(ogg.begin(), ogg.end()).find("vorbis"), std::string::npos);
    EXPECT_LT(ogg.size() * 5, fs::file_size(wav.wav));  // compressed
    if (std::system("command -v ffprobe >/dev/null 2>&1") == 0) {
        const std::string befehl = "ffprobe -v error -show_entries format=duration -of csv=p=0 '" + pfad("lied.ogg") + "' > '"
                                   + pfad("dauer.txt") + "'";
        ASSERT_EQ(std::system(befehl.c_str()), 0);
        const auto dauer = testhilfe::LiesBytes(pfad("dauer.txt"));
        const double sekunden = std::stod(std::string(dauer.begin(), dauer.end()));
        EXPECT_NEAR(sekunden, static_cast<double>(liesWav(wav.wav).proben.size()) / 2 / 44100, 0.05);
    }
    // What is no wave, or not there, gives a reason and no file.
    testhilfe::SchreibeBytes(pfad("kein.wav"), {'R', 'I', 'F', 'F', 1, 2, 3});
    for (const char* name : {"kein.wav", "fehlt.wav"}) {
        const auto fehler = WavAlsOgg(pfad(name), pfad("aus.ogg"));
        ASSERT_TRUE(fehler) << name;
        EXPECT_FALSE(fehler->empty()) << name;
        EXPECT_FALSE(fs::exists(pfad("aus.ogg"))) << name;
    }
}

// A sound nobody waits for any more stops at once and leaves no file; the share reported rises
// to the end; a sound longer than the bound is cut there and says so.
TEST_F(Midiklang, FortschrittAbbruchUndGrenze)
{
    testhilfe::SchreibeBytes(pfad("lied.mid"), testhilfe::MidiNote(4));  // two seconds
    std::vector<int> anteile;
    const auto ganz = RendereMidi(pfad("lied.mid"), FindeKlangschrift(), pfad("ganz.wav"), kMidiGrenzeSekunden,
                                  [&](int prozent) {
                                      anteile.push_back(prozent);
                                      return true;
                                  });
    ASSERT_FALSE(ganz.fehler);
    EXPECT_FALSE(ganz.gekuerzt);
    ASSERT_GT(anteile.size(), 10u);
    EXPECT_TRUE(std::is_sorted(anteile.begin(), anteile.end()));
    EXPECT_EQ(anteile.back(), 100);

    int aufrufe = 0;
    const auto halt = RendereMidi(pfad("lied.mid"), FindeKlangschrift(), pfad("halt.wav"), kMidiGrenzeSekunden,
                                  [&](int) { return ++aufrufe < 3; });
    EXPECT_EQ(halt.fehler, Midifehler::Abgebrochen);
    EXPECT_EQ(aufrufe, 3);
    EXPECT_FALSE(fs::exists(pfad("halt.wav")));
    EXPECT_EQ(MidiFehlertext(Midifehler::Abgebrochen, true), "Preparing the MIDI sound was stopped.");

    const auto kurz = RendereMidi(pfad("lied.mid"), FindeKlangschrift(), pfad("kurz.wav"), 1);
    ASSERT_FALSE(kurz.fehler);
    EXPECT_TRUE(kurz.gekuerzt);
    EXPECT_NEAR(static_cast<double>(liesWav(kurz.wav).proben.size()) / 2 / 44100, 1.0, 0.1);
    EXPECT_EQ(MidiGekuerztText(true), "The MIDI file plays longer than 20 minutes: its first 20 minutes sound.");
}

// A song whose first note comes ten minutes in sounds after a beat: the helper renders no
// minutes of silence before it, and the sound holds none.
TEST_F(Midiklang, EinSpaeterErsterTonKlingtNachEinemSchlag)
{
    std::vector<uint8_t> lied = testhilfe::MidiNote(2);
    // The note-on's delta time: 576,000 ticks, ten minutes at a quarter of 480 ticks a half second.
    const size_t delta = testhilfe::kMidiAnschlag - 3;
    ASSERT_EQ(lied[delta], 0x00);
    lied[delta] = 0xA3;
    lied.insert(lied.begin() + static_cast<ptrdiff_t>(delta) + 1, {0x94, 0x00});
    lied[21] = static_cast<uint8_t>(lied[21] + 2);
    testhilfe::SchreibeBytes(pfad("spaet.mid"), lied);
    fs::create_directories(pfad("Temp"));
    const auto ergebnis = MidiAlsWav(pfad("spaet.mid"), pfad("Temp/"));
    ASSERT_FALSE(ergebnis.fehler) << MidiFehlertext(*ergebnis.fehler, false) << " " << ergebnis.detail;
    const Wav w = liesWav(ergebnis.wav);
    ASSERT_EQ(w.kanaele, 2);
    const auto erster = std::find_if(w.proben.begin(), w.proben.end(), [](int16_t p) { return std::abs(p) > 100; });
    ASSERT_NE(erster, w.proben.end());
    EXPECT_NEAR(static_cast<double>(erster - w.proben.begin()) / 2 / 44100, 0.5, 0.1);
    EXPECT_LE(static_cast<double>(w.proben.size()) / 2 / 44100, 2.3);
}

// A long file that never sounds is refused before anything is written: while it renders, the
// file being written holds no more than its header.
TEST_F(Midiklang, EinStummesLiedSchreibtNichts)
{
    auto stumm = testhilfe::MidiNote(32);  // sixteen seconds of a note at velocity 0
    stumm[testhilfe::kMidiAnschlag] = 0;
    testhilfe::SchreibeBytes(pfad("stumm.mid"), stumm);
    fs::create_directories(pfad("aus"));
    uintmax_t groesste = 0;
    const auto ergebnis = RendereMidi(pfad("stumm.mid"), FindeKlangschrift(), pfad("aus/stumm.wav"),
                                      kMidiGrenzeSekunden, [&](int) {
                                          for (const auto& e : fs::directory_iterator(pfad("aus")))
                                              groesste = std::max(groesste, e.file_size());
                                          return true;
                                      });
    EXPECT_EQ(ergebnis.fehler, Midifehler::Beschaedigt);
    EXPECT_LE(groesste, 44u);
    EXPECT_TRUE(fs::is_empty(pfad("aus")));
}
