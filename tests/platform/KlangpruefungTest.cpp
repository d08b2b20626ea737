// The check whether a file is a sound the program plays goes by its contents: every kind the page
// sound plays counts under any name; a text, a picture, a sound the output cannot take, a huge
// MIDI file and a file of gigabytes that holds next to nothing do not.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Klangpruefung.h"
#include "platform/Midiklang.h"
#include "platform/Oggklang.h"
#include "support/Klangserver.h"
#include "support/Midinote.h"
#include "support/TestUmgebung.h"

namespace {

class Klangpruefung : public testhilfe::AlbumTest {
protected:
    std::string schreibe(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        testhilfe::SchreibeBytes(pfad(name), bytes);
        return pfad(name);
    }
    std::string text(const std::string& name, const std::string& inhalt) { return schreibe(name, {inhalt.begin(), inhalt.end()}); }
    // `anfang`, then nothing up to `groesse` bytes: a sparse file, which takes no room.
    std::string riesig(const std::string& name, const std::vector<uint8_t>& anfang, uintmax_t groesse)
    {
        schreibe(name, anfang);
        std::filesystem::resize_file(pfad(name), groesse);
        return pfad(name);
    }
};

TEST_F(Klangpruefung, NurWasDieSeiteSpieltIstEinKlang)
{
    const std::string wav = schreibe("ton.wav", testhilfe::WavBytes(8000, 1, 16, 800));
    ASSERT_EQ(platform::WavAlsOgg(wav, pfad("ton.ogg")), std::nullopt);
    for (const char* name : {"ton.mp3", "ton.wma", "ton.m4a"})
        ASSERT_TRUE(testhilfe::SchreibeTon(pfad(name))) << name;
    ASSERT_EQ(::mkfifo(pfad("rohr.wav").c_str(), 0600), 0);
    const struct {
        std::string datei;
        bool klang;
    } faelle[] = {
        {wav, true},
        {pfad("ton.ogg"), true},
        {pfad("ton.mp3"), true},
        {pfad("ton.wma"), true},  // Qt's media backend decodes these
        {pfad("ton.m4a"), true},
        {schreibe("lied.mid", testhilfe::MidiNote(2)), true},
        {schreibe("mp3-unter-falschem-namen.wav", testhilfe::LiesBytes(pfad("ton.mp3"))), true},
        {text("passwd.mp3", "root:x:0:0:root:/root:/bin/bash\n"), false},
        {text("notizen.wav", "RIFF-Notizen: vertraulich\n"), false},
        {text("schluessel.mid", "-----BEGIN OPENSSH PRIVATE KEY-----\n"), false},
        {schreibe("bild.mp3", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'}), false},
        {schreibe("kopf.wav", {'R', 'I', 'F', 'F'}), false},
        {schreibe("768kHz.wav", testhilfe::WavBytes(768'000, 2, 16, 1000)), false},  // the output does not take it
        {riesig("riesig.mid", testhilfe::MidiNote(2), platform::kMidiGroessteDatei + 1), false},
        {riesig("riesig.mp3", {}, uintmax_t{4} << 30), false},
        {schreibe("leer.wav", {}), false},
        {pfad("rohr.wav"), false},
        {pfad("fehlt.wav"), false},
        {pfad(""), false},  // a folder
    };
    for (const auto& f : faelle)
        EXPECT_EQ(platform::IstSpielbarerKlang(f.datei), f.klang) << f.datei;
}

}  // namespace
