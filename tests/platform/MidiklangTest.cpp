// MIDI sounds rendered through the synthesiser: a one-second note becomes a second of sound, a
// damaged file a clear failure, and a rendered file is reused.

#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/Midiklang.h"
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
