#include <filesystem>
#include <fstream>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "pages/Klanggeraet.h"
#include "pages/Seitenklang.h"
#include "platform/Arbeitspool.h"
#include "platform/Klangdecoder.h"
#include "Seitenfixture.h"
#include "support/HaengendeWav.h"
#include "support/Klangserver.h"
#include "support/Midinote.h"
#include "support/WarteBis.h"
#include "ui/Audioausgang.h"

using namespace seiten;

TEST(Seitenklang, GeraetetypNachDenLetztenVierZeichen)
{
    struct Fall {
        const char* datei;
        const char* typ;
    };
    for (const Fall f : {Fall{"/a/lied.mid", "sequencer"}, Fall{"/a/LIED.MID", "sequencer"}, Fall{"/a/liedmidi", "sequencer"},
                         Fall{"/a/ton.wav", "WaveAudio"}, Fall{"tonwave", "WaveAudio"}, Fall{"/a/ton.mp3", ""},
                         Fall{"mid", ""}, Fall{".wav", "WaveAudio"}}) {
        EXPECT_EQ(Geraetetyp(f.datei), f.typ) << f.datei;
    }
}

class SeitenklangGeraet : public testhilfe::SeitenTest {};

TEST_F(SeitenklangGeraet, ErstSchliessenDannSpielen)
{
    auto geraet = std::make_shared<testhilfe::Klangprotokoll>();
    SetzeKlanggeraet(geraet);
    EXPECT_TRUE(SpieleSeitenklang(""));
    EXPECT_TRUE(SpieleSeitenklang("/a/ton.wav"));
    EXPECT_TRUE(SpieleSeitenklang("/a/ton.wav"));  // the same file again starts from the beginning
    EXPECT_EQ(geraet->protokoll, (std::vector<std::string>{"Schliesse", "Schliesse", "Spiele WaveAudio /a/ton.wav",
                                                            "Schliesse", "Spiele WaveAudio /a/ton.wav"}));
    geraet->gelingt = false;
    std::string fehler;
    EXPECT_FALSE(SpieleSeitenklang("/a/ton.mp3", &fehler));
    EXPECT_EQ(fehler, "kaputt");
}

// Waits, handling the window's events, until `fertig` holds.
bool warteBis(const std::function<bool()>& fertig)
{
    return testhilfe::WarteBis(fertig);
}

// The real device with a sound server that is missing, goes away while the sound plays, or hangs
// in a write: the window's thread never waits on it, the page works on, and where there is no
// output the user hears once why. A hanging server keeps only its own sound; the next one
// connects anew. A sound decoded first behaves the same.
TEST_F(SeitenklangGeraet, EinFehlenderSterbenderOderHaengenderServerHaeltDasFensterNichtAuf)
{
    using Art = testhilfe::Klangserver::Art;
    struct Fall {
        const char* name;
        Art art;
        size_t hinweise;
    };
    platform::WaehleMedienbackend();
    std::vector<std::string> dateien{pfad("ton.wav")};
    testhilfe::SchreibeStilleWav(dateien[0]);
    if (testhilfe::SchreibeTon(pfad("ton.wma")))
        dateien.push_back(pfad("ton.wma"));
    for (const std::string& wav : dateien)
    for (const Fall& f : {Fall{"kein Server", Art::Fehlt, 1}, Fall{"Server stirbt", Art::Stirbt, 1},
                          Fall{"Server haengt", Art::Haengt, 0}}) {
        SCOPED_TRACE(wav + " " + f.name);
        testhilfe::Klangserver server(f.art);
        SetzeKlanggeraet(NeuesKlanggeraet(server.Fabrik()));
        mMeldungen->gezeigt.clear();
        std::string fehler;
        EXPECT_TRUE(SpieleSeitenklang(wav, &fehler)) << fehler;
        if (f.art == Art::Haengt)
            ASSERT_TRUE(warteBis([&] { return server.Haelt(); }));
        else
            ASSERT_TRUE(warteBis([&] { return !mMeldungen->gezeigt.empty(); }));
        EXPECT_TRUE(SpieleSeitenklang(""));  // returns while the server still holds the first sound
        EXPECT_TRUE(SpieleSeitenklang(wav, &fehler)) << fehler;
        if (f.art == Art::Haengt) {
            EXPECT_TRUE(warteBis([&] { return server.Verbindungen() == 2; }));
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(mMeldungen->gezeigt.size(), f.hinweise);
        if (f.hinweise) {
            EXPECT_EQ(mMeldungen->gezeigt[0].text, ui::KeinAudioausgangText());
            EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Hinweis");
        }
        SetzeKlanggeraet(std::make_shared<testhilfe::Klangprotokoll>());
    }
}

// A rendered MIDI song takes up to a few hundred megabytes: the device keeps the one it plays only.
TEST_F(SeitenklangGeraet, NurDasGespielteMidiBleibtGerendert)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    SetzeKlanggeraet(NeuesKlanggeraet(server.Fabrik()));
    const std::string temp = album::kern().Programmpfad + "Temp/";
    const auto renders = [&] {
        std::vector<std::string> namen;
        std::error_code fehler;
        for (std::filesystem::directory_iterator it(temp, fehler), ende; !fehler && it != ende; it.increment(fehler))
            if (it->path().filename().string().rfind("brismidi-", 0) == 0)
                namen.push_back(it->path().string());
        return namen;
    };
    const std::string a = pfad("a.mid"), b = pfad("b.mid"), wav = pfad("ton.wav");
    testhilfe::SchreibeBytes(a, testhilfe::MidiNote(1));
    testhilfe::SchreibeBytes(b, testhilfe::MidiNote(2));
    testhilfe::SchreibeStilleWav(wav);
    std::vector<std::string> vorher;
    for (const std::string& midi : {a, b, a}) {
        SCOPED_TRACE(midi);
        const int verbindungen = server.Verbindungen();
        EXPECT_TRUE(SpieleSeitenklang(midi));
        ASSERT_TRUE(warteBis([&] { return server.Verbindungen() > verbindungen; }));
        const std::vector<std::string> jetzt = renders();
        ASSERT_EQ(jetzt.size(), 1u);
        EXPECT_NE(jetzt, vorher);
        vorher = jetzt;
    }
    EXPECT_TRUE(SpieleSeitenklang(wav));
    EXPECT_TRUE(warteBis([&] { return renders().empty(); }));
    EXPECT_TRUE(testhilfe::WarteBis(platform::PoolUntaetig));
    SetzeKlanggeraet(std::make_shared<testhilfe::Klangprotokoll>());
}

// A sound libsndfile does not read (as WMA, which a page sound may be) is decoded by Qt's media
// backend and plays; a file that holds no sound, also behind a sound's first bytes, is told once a
// run, wholly in the user's language, and the page works on.
TEST_F(SeitenklangGeraet, AndereFormateWerdenDekodiert)
{
    platform::WaehleMedienbackend();
    const std::string kaputt = pfad("kaputt.wma"), riff = pfad("riff.wav"), sync = pfad("sync.mp3");
    { std::ofstream(kaputt) << "kein Klang"; }
    { std::ofstream(riff) << "RIFF\x24\x00\x00\x00WAVE" << std::string(400, 'x'); }
    { std::ofstream(sync) << "\xFF\xFB\x90\x00" << std::string(400, 'x'); }
    const std::string haengt = pfad("haengt.wav");  // its decoder never returns: no sound once past the bound
    testhilfe::SchreibeBytes(haengt, testhilfe::HaengendeWav());
    struct Fall {
        std::string datei;
        const char* sprache;
        std::string hinweis;  // "" when it plays
    };
    const std::string de = "Die Klangdatei kann nicht abgespielt werden: Die Datei enthält keinen Klang, den das Programm liest.";
    const std::string en = "The sound file cannot be played: The file holds no sound the program reads.";
    std::vector<Fall> faelle{
        {kaputt, "deutsch", de}, {kaputt, "englisch", en}, {riff, "deutsch", de},
        {riff, "englisch", en},  {sync, "deutsch", de},    {sync, "englisch", en},
        {haengt, "deutsch", de},
    };
    for (const char* name : {"ton.wma", "ton.m4a"})
        if (testhilfe::SchreibeTon(pfad(name)))
            faelle.push_back({pfad(name), "deutsch", ""});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei + " " + f.sprache);
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
        SetzeKlanggeraet(NeuesKlanggeraet(server.Fabrik()));
        mMeldungen->gezeigt.clear();
        std::string fehler;
        for (int mal = 0; mal < 2; ++mal)
            EXPECT_TRUE(SpieleSeitenklang(f.datei, &fehler)) << fehler;
        if (f.hinweis.empty()) {
            EXPECT_TRUE(warteBis([&] { return server.Verbindungen() == 1; }));
        } else {
            ASSERT_TRUE(warteBis([&] { return !mMeldungen->gezeigt.empty(); }));
            EXPECT_TRUE(testhilfe::WarteBis(platform::PoolUntaetig));
            QCoreApplication::processEvents();
            ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
            EXPECT_EQ(mMeldungen->gezeigt[0].text, f.hinweis + "\r\n" + f.datei);
            EXPECT_EQ(server.Verbindungen(), 0);
        }
        SetzeKlanggeraet(std::make_shared<testhilfe::Klangprotokoll>());
    }
}

TEST_F(SeitenklangGeraet, FehlendeDateiUndBeschaedigtesMidiMelden)
{
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    SetzeKlanggeraet(NeuesKlanggeraet(server.Fabrik()));
    std::string fehler;
    EXPECT_FALSE(SpieleSeitenklang(pfad("fehlt.wav"), &fehler));
    EXPECT_NE(fehler.find("nicht gefunden"), std::string::npos);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    // A damaged MIDI sound: it is rendered off the window's thread, so the page works on at once;
    // the notice follows, once a run for that file.
    const std::string midi = pfad("lied.mid");
    { std::ofstream(midi) << "MThd"; }
    EXPECT_TRUE(SpieleSeitenklang(midi, &fehler));
    EXPECT_TRUE(SpieleSeitenklang(midi, &fehler));
    (void)warteBis([&] { return !mMeldungen->gezeigt.empty(); });
    EXPECT_TRUE(testhilfe::WarteBis(platform::PoolUntaetig));
    QCoreApplication::processEvents();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Hinweis");
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Die MIDI-Datei ist beschädigt oder enthält keinen Klang.\r\n" + midi);
    SetzeKlanggeraet(std::make_shared<testhilfe::Klangprotokoll>());
}
