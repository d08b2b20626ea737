// The check whether a file is a sound the program plays goes by its contents: every kind the page
// sound plays counts under any name; a text, a picture, a sound the output cannot take, a huge
// MIDI file and a file of gigabytes that holds next to nothing do not.

#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Begrenzterlauf.h"
#include "platform/Dateien.h"
#include "platform/Klangpruefung.h"
#include "platform/Klangurteil.h"
#include "platform/Midiklang.h"
#include "platform/Midilied.h"
#include "platform/Midisynth.h"
#include "platform/Oggklang.h"
#include "support/HaengendeWav.h"
#include "support/Hilfsprozesse.h"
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
        // A sound's first bytes over anything else: only a decoder that decodes frames tells.
        {text("sync.mp3", "\xFF\xFB\x90\x00" + std::string(400, 'x')), false},
        {text("riff.wav", "RIFF\x24\x00\x00\x00WAVE" + std::string(400, 'x')), false},
        {schreibe("ohne-daten.wav", testhilfe::WavBytes(8000, 1, 16, 0)), false},
        {schreibe("0-kanaele.wav", testhilfe::WavBytes(8000, 0, 16, 100)), false},
        {schreibe("65535-kanaele.wav", testhilfe::WavBytes(8000, 65535, 16, 1)), false},
        {schreibe("haengt.wav", testhilfe::HaengendeWav()), false},  // its decoder never returns: killed at the bound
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

// A song is read whole, chunk by chunk and event by event, as the synthesiser reads it: what
// passes renders to a sound, and nothing else passes, whatever its first bytes. A chunk of
// another kind before the track is skipped, as players do. Each bound of the reading is met and
// passed by one: tracks, header, chunk and event lengths, delta times, the meta events the
// synthesiser reads.
TEST_F(Klangpruefung, EinLiedZaehltNurGanzGelesen)
{
    const std::vector<uint8_t> lied = testhilfe::MidiNote(2);
    const std::vector<uint8_t> kopf(lied.begin(), lied.begin() + 14), spur(lied.begin() + 14, lied.end());
    const auto verbinde = [](std::initializer_list<std::vector<uint8_t>> teile) {
        std::vector<uint8_t> bytes;
        for (const auto& t : teile)
            bytes.insert(bytes.end(), t.begin(), t.end());
        return bytes;
    };
    const auto zahl32 = [](uint32_t n) {
        return std::vector<uint8_t>{static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                                    static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    };
    const auto stueck = [&](const std::string& art, const std::vector<uint8_t>& inhalt) {
        return verbinde({{art.begin(), art.end()}, zahl32(static_cast<uint32_t>(inhalt.size())), inhalt});
    };
    const auto textstueck = [&](const std::string& art, const std::string& inhalt) {
        return stueck(art, {inhalt.begin(), inhalt.end()});
    };
    const std::vector<uint8_t> ereignisse(spur.begin() + 8, spur.end());
    // The song with `davor` (events with their delta times) before its note.
    const auto mit = [&](const std::vector<uint8_t>& davor) {
        return verbinde({kopf, stueck("MTrk", verbinde({davor, ereignisse}))});
    };
    // A meta event of kind `art` with `n` bytes.
    const auto meta = [&](uint8_t art, uint8_t n) {
        std::vector<uint8_t> e{0x00, 0xFF, art, n};
        e.resize(e.size() + n, 0x01);
        return mit(e);
    };
    // Format 1 with `n` tracks: the note's, then empty ones.
    const auto spuren = [&](uint16_t n) {
        std::vector<uint8_t> bytes = kopf;
        bytes[9] = 1;
        bytes[10] = static_cast<uint8_t>(n >> 8);
        bytes[11] = static_cast<uint8_t>(n);
        bytes.insert(bytes.end(), spur.begin(), spur.end());
        for (uint16_t i = 1; i < n; ++i) {
            const auto leer = stueck("MTrk", {0x00, 0xFF, 0x2F, 0x00});
            bytes.insert(bytes.end(), leer.begin(), leer.end());
        }
        return bytes;
    };
    const auto mitKopf = [&](size_t stelle, uint8_t wert) {
        std::vector<uint8_t> bytes = lied;
        bytes[stelle] = wert;
        return bytes;
    };
    const std::string text = "Kontonummer 123 456, PIN 7890\n";
    std::vector<uint8_t> stumm = lied;
    stumm[testhilfe::kMidiAnschlag] = 0;
    std::vector<uint8_t> langerKopf = kopf;
    langerKopf[7] = 7;
    langerKopf.push_back(0);
    const std::vector<uint8_t> spurZuLang = verbinde({kopf, {'M', 'T', 'r', 'k'}, zahl32(static_cast<uint32_t>(ereignisse.size() + 1)), ereignisse});
    std::vector<uint8_t> endeMitByte(ereignisse.begin(), ereignisse.end() - 1);
    endeMitByte.insert(endeMitByte.end(), {0x01, 0x00});
    const std::vector<uint8_t> spurende1 = verbinde({kopf, stueck("MTrk", endeMitByte)});
    // After the note, a text that claims more bytes than its track holds.
    std::vector<uint8_t> textZuLang(ereignisse.begin(), ereignisse.end() - 4);
    textZuLang.insert(textZuLang.end(), {0x00, 0xFF, 0x01, 0x04, 'a', 'b', 'c'});
    // A header of 5 bytes, the track right behind it.
    std::vector<uint8_t> kopf5(kopf.begin(), kopf.end() - 1);
    kopf5[7] = 5;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool klang;
    } faelle[] = {
        {"gut.mid", lied, true},
        {"unbekanntes-stueck.mid", verbinde({kopf, textstueck("XFIH", "hallo"), spur}), true},
        {"text.mid", verbinde({{'M', 'T', 'h', 'd'}, {text.begin(), text.end()}}), false},
        {"muellspur.mid", verbinde({kopf, textstueck("MTrk", text)}), false},
        {"endet-frueh.mid", {lied.begin(), lied.end() - 6}, false},
        {"ein-byte-zu-kurz.mid", {lied.begin(), lied.end() - 1}, false},
        {"spur-ein-byte-laenger-als-die-datei.mid", spurZuLang, false},
        {"stumm.mid", stumm, false},
        {"smpte.mid", mitKopf(12, 0xE7), false},
        {"kopf-7-bytes.mid", verbinde({langerKopf, spur}), true},
        {"kopf-5-bytes.mid", verbinde({kopf5, spur}), false},
        {"format-2.mid", mitKopf(9, 2), true},
        {"format-3.mid", mitKopf(9, 3), false},
        {"keine-spur.mid", mitKopf(11, 0), false},
        {"127-spuren.mid", spuren(127), true},
        {"128-spuren.mid", spuren(128), false},
        {"200-spuren.mid", spuren(200), false},
        {"delta-4-bytes.mid", mit({0x80, 0x80, 0x80, 0x00, 0xC0, 0x00}), true},
        {"delta-5-bytes.mid", mit({0x80, 0x80, 0x80, 0x80, 0x00, 0xC0, 0x00}), false},
        // The same after an instrument: a walk that took the fourth byte's continuation bit as the
        // number's end would read the fifth as that instrument's once more, and the song on.
        {"delta-5-bytes-nach-einem-status.mid", mit({0x00, 0xC0, 0x00, 0x80, 0x80, 0x80, 0x80, 0x00}), false},
        {"tempo-3.mid", meta(0x51, 3), true},
        {"tempo-2.mid", meta(0x51, 2), false},
        {"tempo-4.mid", meta(0x51, 4), false},
        {"smpte-versatz-5.mid", meta(0x54, 5), true},
        {"smpte-versatz-4.mid", meta(0x54, 4), false},
        {"smpte-versatz-6.mid", meta(0x54, 6), false},
        {"takt-4.mid", meta(0x58, 4), true},
        {"takt-3.mid", meta(0x58, 3), false},
        {"takt-5.mid", meta(0x58, 5), false},
        {"tonart-2.mid", meta(0x59, 2), true},
        {"tonart-1.mid", meta(0x59, 1), false},
        {"tonart-3.mid", meta(0x59, 3), false},
        {"spurende-1.mid", spurende1, false},
        {"text-0.mid", meta(0x01, 0), true},
        {"sysex.mid", mit({0x00, 0xF0, 0x02, 0x43, 0xF7}), true},
        // A length of two bytes, 0x81 0x00: 128 bytes, the continuation bit not counted.
        {"sysex-128.mid", mit([] { std::vector<uint8_t> e{0x00, 0xF0, 0x81, 0x00}; e.resize(e.size() + 127, 0x01); e.push_back(0xF7); return e; }()), true},
        {"sysex-128-kurz.mid", mit({0x00, 0xF0, 0x81, 0x00, 0x01, 0xF7}), false},
        // Every bit of a length's bytes but their continuation bits: 0x7F is 127, 0xFF 0x7F 16,383.
        {"text-127.mid", meta(0x01, 127), true},
        {"sysex-16383.mid", mit([] { std::vector<uint8_t> e{0x00, 0xF0, 0xFF, 0x7F}; e.resize(e.size() + 16382, 0x01); e.push_back(0xF7); return e; }()), true},
        {"datenbyte-128.mid", mit({0x00, 0xC0, 0x80}), false},
        {"fortsetzung.mid", mit({0x00, 0xF7, 0x01, 0x01}), false},
        {"meta-laenger-als-die-spur.mid", verbinde({kopf, stueck("MTrk", textZuLang)}), false},
    };
    // The synthesiser, its sound font loaded once, renders what was judged a song and nothing else.
    const std::string klangschrift = platform::FindeKlangschrift();
    platform::Midisynth synth(klangschrift);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = schreibe(f.name, f.bytes);
        const platform::Klangbefund befund = platform::PruefeKlang(datei);
        EXPECT_EQ(befund.art, f.klang ? platform::Klangbefund::Art::Midi : platform::Klangbefund::Art::Unlesbar);
        if (!klangschrift.empty()) {
            EXPECT_EQ(!synth.Rendere(f.bytes, datei + ".wav").fehler, f.klang);
        }
    }
}

// The silence before a song's first note is cut to one beat, so the synthesiser never renders
// minutes of it before the first sound: a beat stays as it is, one tick more is cut, and the
// track whose note comes first sets the cut for all.
TEST_F(Klangpruefung, VorDerErstenNoteBleibtHoechstensEinSchlag)
{
    // Format 1, 480 ticks a quarter; each track an instrument at once, then a note after its lead.
    const auto lied = [](std::vector<uint32_t> vorlaeufe) {
        std::vector<uint8_t> bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<uint8_t>(vorlaeufe.size()), 0x01, 0xE0};
        for (uint32_t vorlauf : vorlaeufe) {
            std::vector<uint8_t> delta;
            for (uint32_t rest = vorlauf;; rest >>= 7) {
                delta.insert(delta.begin(), static_cast<uint8_t>((rest & 0x7F) | (delta.empty() ? 0 : 0x80)));
                if (rest < 0x80)
                    break;
            }
            std::vector<uint8_t> spur{0x00, 0xC0, 0x00};
            spur.insert(spur.end(), delta.begin(), delta.end());
            spur.insert(spur.end(), {0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
            bytes.insert(bytes.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(spur.size())});
            bytes.insert(bytes.end(), spur.begin(), spur.end());
        }
        return bytes;
    };
    const struct {
        std::vector<uint32_t> vorher, nachher;
    } faelle[] = {
        {{0}, {0}},
        {{479}, {479}},
        {{480}, {480}},
        {{481}, {480}},
        {{480 * 2 * 600}, {480}},  // ten minutes at the default tempo
        {{2000, 1000}, {1480, 480}},
        {{1000, 2000}, {480, 1480}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.vorher));
        const auto gelesen = platform::Midilied(lied(f.vorher));
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(*gelesen, lied(f.nachher));
    }
}

// The judgement is of the open file, as it is: the name may go meanwhile, and a file changed
// under the same name is judged anew.
TEST_F(Klangpruefung, GiltDerOffenenDateiWieSieIst)
{
    const std::string wav = schreibe("ton.wav", testhilfe::WavBytes(8000, 1, 16, 800));
    const int fd = platform::OeffneZumLesen(wav);
    ASSERT_GE(fd, 0);
    std::filesystem::remove(wav);
    EXPECT_TRUE(platform::IstSpielbarerKlang(fd));
    ::close(fd);

    const std::vector<uint8_t> klang = testhilfe::WavBytes(8000, 1, 16, 800);
    schreibe("wechsel.wav", klang);
    EXPECT_TRUE(platform::IstSpielbarerKlang(pfad("wechsel.wav")));
    EXPECT_EQ(platform::GemerkterKlang(pfad("wechsel.wav")).value_or(platform::Klangbefund{}).art,
              platform::Klangbefund::Art::Spielbar);
    schreibe("wechsel.wav", std::vector<uint8_t>(klang.size(), 'x'));
    const auto zeit = std::filesystem::last_write_time(pfad("wechsel.wav"));
    std::filesystem::last_write_time(pfad("wechsel.wav"), zeit + std::chrono::seconds(1));
    EXPECT_EQ(platform::GemerkterKlang(pfad("wechsel.wav")), std::nullopt);
    EXPECT_FALSE(platform::IstSpielbarerKlang(pfad("wechsel.wav")));
}

// What Chromium and Firefox play as it is, by what the decoder found and the file's own headers:
// plain wave, FLAC, Ogg Vorbis and Opus, MP3 and AAC (alone or in MP4) go as they are; AIFF, AU,
// ADPCM in a wave file, WMA and ALAC in MP4 do not.
TEST_F(Klangpruefung, WasJederBrowserSpieltGehtWieEsIst)
{
    const auto ton = [&](const std::string& name, std::vector<std::string> codec = {}) {
        std::vector<std::string> argumente{"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=1"};
        argumente.insert(argumente.end(), codec.begin(), codec.end());
        argumente.push_back(pfad(name));
        EXPECT_EQ(platform::FuehreAus("ffmpeg", argumente), 0) << name;
        return pfad(name);
    };
    const struct {
        std::string datei;
        bool wieEr;
    } faelle[] = {
        {schreibe("ton.wav", testhilfe::WavBytes(8000, 1, 16, 800)), true},
        {ton("ton.flac"), true},
        {ton("ton.ogg", {"-c:a", "libvorbis"}), true},
        {ton("ton.opus"), true},
        {ton("ton.mp3"), true},
        {ton("ton.m4a"), true},
        {ton("ton.aac"), true},
        {ton("ton.aiff"), false},
        {ton("ton.au"), false},
        {ton("adpcm.wav", {"-c:a", "adpcm_ima_wav"}), false},
        {ton("ton.wma"), false},
        {ton("alac.m4a", {"-c:a", "alac"}), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const int fd = platform::OeffneZumLesen(f.datei);
        ASSERT_GE(fd, 0);
        const platform::Klangbefund befund = platform::PruefeKlang(fd);
        EXPECT_TRUE(befund.Spielt());
        EXPECT_EQ(platform::SpieltJederBrowser(fd, befund), f.wieEr);
        ::close(fd);
    }
}

// A judgement the helper made is kept, also when it ended at its own limit of processor time (a
// decoder that loops for good on a crafted WAV): that file is not judged again. A helper our
// clock ended (held without time, as a machine busy beyond measure may hold it) judged nothing:
// its answer is no, and nothing is kept, so the file is judged again next time.
TEST_F(Klangpruefung, NurWasDerHelferUrteilteWirdBehalten)
{
    using Art = platform::Klangbefund::Art;
    const std::string haengt = schreibe("haengt.wav", testhilfe::HaengendeWav());
    EXPECT_EQ(platform::PruefeKlang(haengt).art, Art::Unlesbar);
    const auto gemerkt = platform::GemerkterKlang(haengt);
    ASSERT_TRUE(gemerkt);
    EXPECT_EQ(gemerkt->art, Art::Unlesbar);

    // The helper is caught while its decoder loops; one that ended first is tried again on a new file.
    std::optional<long> gehalten;
    for (int versuch = 0; !gehalten && versuch < 20; ++versuch) {
        const std::string datei = schreibe("gehalten" + std::to_string(versuch) + ".wav", testhilfe::HaengendeWav());
        std::atomic<bool> fertig = false;
        platform::Klangbefund befund;
        std::thread pruefung([&] {
            befund = platform::PruefeKlang(datei);
            fertig = true;
        });
        gehalten = testhilfe::HalteHilfsprozessAn("brisora-pruefer", [&] { return !fertig; });
        pruefung.join();
        if (!gehalten)
            continue;
        EXPECT_EQ(befund.art, Art::Unlesbar);
        EXPECT_EQ(platform::GemerkterKlang(datei), std::nullopt);
    }
    ASSERT_TRUE(gehalten) << "the helper was never caught at work";
}

// A helper that hangs, stays silent or is no longer wanted is killed, and its answer is no.
TEST_F(Klangpruefung, EinHilfsprozessEndetAnSeinenGrenzen)
{
    using namespace std::chrono_literals;
    const int fd = platform::OeffneZumLesen(schreibe("ton.wav", testhilfe::WavBytes(8000, 1, 16, 800)));
    ASSERT_GE(fd, 0);
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        platform::Laufgrenzen grenzen;
        bool gewollt;
    } faelle[] = {
        {"zu lang", {"-c", "while :; do echo .; sleep 0.01; done"}, {300ms, 10s}, true},
        {"still", {"-c", "sleep 100"}, {100s, 300ms}, true},
        {"nicht mehr gewollt", {"-c", "sleep 100"}, {100s, 100s}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const platform::Laufergebnis lauf =
            platform::LaufeBegrenzt("/bin/sh", f.argumente, fd, f.grenzen, {}, [&] { return f.gewollt; });
        EXPECT_TRUE(lauf.getoetet);
        EXPECT_FALSE(lauf.fertig);
    }
    // A helper that answers is heard line by line, its standard input the file handed over.
    const platform::Laufergebnis lauf = platform::LaufeBegrenzt("/bin/sh", {"-c", "head -c 4; echo; echo fertig"}, fd,
                                                                {10s, 10s});
    ::close(fd);
    EXPECT_TRUE(lauf.fertig);
    EXPECT_EQ(lauf.zeilen, (std::vector<std::string>{"RIFF", "fertig"}));
}

// A helper that shares its processor with much other work waits for it most of the time: that wait
// counts against none of its bounds, so it ends by itself and answers, however busy the machine.
TEST_F(Klangpruefung, EinHilfsprozessWartetAufDenProzessorOhneSeineGrenzenZuVerbrauchen)
{
    using namespace std::chrono_literals;
    cpu_set_t bisher;
    ASSERT_EQ(::pthread_getaffinity_np(::pthread_self(), sizeof bisher, &bisher), 0);
    int prozessor = 0;
    while (!CPU_ISSET(prozessor, &bisher))
        ++prozessor;
    cpu_set_t einer;
    CPU_ZERO(&einer);
    CPU_SET(prozessor, &einer);
    // The helper, which inherits this thread's processor, and thirty-two threads that never rest
    // on one processor: the helper gets a thirty-third of it, its tenth of a second of work takes
    // seconds by the clock.
    ASSERT_EQ(::pthread_setaffinity_np(::pthread_self(), sizeof einer, &einer), 0);
    std::atomic<bool> halt{false};
    std::vector<std::thread> last;
    for (int i = 0; i < 32; ++i)
        last.emplace_back([&] {
            ::pthread_setaffinity_np(::pthread_self(), sizeof einer, &einer);
            while (!halt)
                ;
        });
    const int fd = platform::OeffneZumLesen(schreibe("ton.wav", testhilfe::WavBytes(8000, 1, 16, 800)));
    const platform::Laufergebnis lauf = platform::LaufeBegrenzt(
        "/bin/sh", {"-c", "i=0; while [ $i -lt 100000 ]; do i=$((i+1)); done; echo fertig"}, fd, {1s, 1s});
    ::pthread_setaffinity_np(::pthread_self(), sizeof bisher, &bisher);
    halt = true;
    for (std::thread& t : last)
        t.join();
    ::close(fd);
    EXPECT_FALSE(lauf.getoetet);
    EXPECT_TRUE(lauf.fertig);
    EXPECT_EQ(lauf.zeilen, std::vector<std::string>{"fertig"});
}

}  // namespace
