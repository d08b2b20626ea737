#include <fstream>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "pages/Klanggeraet.h"
#include "pages/Seitenklang.h"
#include "Seitenfixture.h"
#include "support/Midinote.h"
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

// The real device where the system has no audio output (no sound server, as on a CI machine):
// nothing is made that could take the process down; the page works on, silent, and the user
// hears once why.
TEST_F(SeitenklangGeraet, OhneAudioausgangBleibtDieSeiteStummUndSagtEsEinmal)
{
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "this machine has an audio output";
    SetzeKlanggeraet(NeuesKlanggeraet());
    std::string fehler;
    EXPECT_FALSE(SpieleSeitenklang(pfad("fehlt.wav"), &fehler));
    EXPECT_NE(fehler.find("nicht gefunden"), std::string::npos);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    const std::string wav = pfad("ton.wav"), midi = pfad("lied.mid");
    testhilfe::SchreibeBytes(wav, {'R', 'I', 'F', 'F'});
    testhilfe::SchreibeBytes(midi, testhilfe::MidiNote(2));
    for (const std::string& datei : {wav, midi, wav}) {
        EXPECT_TRUE(SpieleSeitenklang(datei, &fehler)) << datei;
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, ui::KeinAudioausgangText());
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Hinweis");
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QMediaPlayer*>().isEmpty());
    SetzeKlanggeraet(nullptr);
}

TEST_F(SeitenklangGeraet, FehlendeDateiUndBeschaedigtesMidiMelden)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "no audio output: nothing is played or rendered";
    SetzeKlanggeraet(NeuesKlanggeraet());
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
    QDeadlineTimer frist(20'000);
    while (mMeldungen->gezeigt.empty() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Hinweis");
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Die MIDI-Datei ist beschädigt oder enthält keinen Klang.\r\n" + midi);
    SetzeKlanggeraet(nullptr);
}
