// Sounds by their names: the one decision which files are sounds and which of them MIDI songs.

#include <gtest/gtest.h>

#include "platform/Klangnamen.h"

using namespace platform;

TEST(Klangnamen, EndungenInJederSchreibweise)
{
    struct Fall {
        const char* name;
        bool klang;
        bool midi;
    };
    for (const Fall& f : {Fall{"/a/lied.mid", true, true}, Fall{"LIED.MIDI", true, true}, Fall{"/a/liedmidi", true, true},
                          Fall{"ton.wav", true, false}, Fall{"ton.Ogg", true, false}, Fall{"ton.flac", true, false},
                          Fall{"ton.AIFF", true, false}, Fall{"ton.aif", true, false}, Fall{"ton.au", true, false},
                          Fall{"ton.opus", true, false}, Fall{"ton.wma", true, false}, Fall{"ton.m4a", true, false},
                          Fall{"ton.mp3", true, false}, Fall{"film.mp4", false, false}, Fall{"bild.jpg", false, false},
                          Fall{"ton.ogg.txt", false, false}, Fall{"mid", false, false}, Fall{"", false, false}}) {
        EXPECT_EQ(IstKlangname(f.name), f.klang) << f.name;
        EXPECT_EQ(IstMidiname(f.name), f.midi) << f.name;
    }
}

TEST(Klangnamen, MusterNennenJedeEndung)
{
    const std::string muster = ";" + Klangmuster() + ";";
    for (std::string_view e : Klangendungen()) {
        const std::string ohnePunkt(e.front() == '.' ? e.substr(1) : e);
        EXPECT_NE(muster.find(";*." + ohnePunkt + ";"), std::string::npos) << e;
    }
    EXPECT_EQ(muster.rfind(";*.mid;*.midi;*.wav;", 0), 0u) << muster;
}
