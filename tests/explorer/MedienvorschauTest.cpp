// The media preview against a recording device: which items it plays, the command order when a
// preview starts and ends, the status text and percentage, and the seek by click.

#include <gtest/gtest.h>

#include "tests/explorer/Protokollspieler.h"
#include "tools/explorer/Medienvorschau.h"

namespace {

using namespace explorer;
using explorertest::Geraetezustand;
using explorertest::Protokollspieler;

// z stands before vorschau because members are destroyed in reverse order: the recording device
// holds a reference to z, so z must be the last to go.
class MedienvorschauTest : public ::testing::Test {
protected:
    Geraetezustand z;
    // The preview gets a factory, not a device, so counting here shows when and how often it makes
    // one.
    Medienvorschau vorschau{[this] {
        ++z.gemacht;
        return std::make_unique<Protokollspieler>(z);
    }};
    using Befehle = std::vector<std::string>;
};

TEST(Mediendateien, EndungenUndCdSpuren)
{
    // Every sound the program plays (a page's sound too) is a media file here.
    for (const char* n : {"a.wav", "A.MID", "x.avi", "x.wmv", "film.mpeg", "x.mp3", "x.mpg", "x.mp2", "x.mp1",
                          "Film.MP4", "Track05.cda", "lied.ogg", "LIED.FLAC", "a.aiff", "a.aif", "x.opus", "x.wma",
                          "x.m4a", "lied.midi", "x.au"})
        EXPECT_TRUE(IstMediendatei(n)) << n;
    // Just the last ending counts, and it needs its dot and must match whole: "wav" and "au" have
    // no dot, "a.oggx" has a letter too many.
    for (const char* n : {"a.jpg", "a.mp4.txt", "wav", "", "x.mpeg.txt", "a.oggx", "au", "notiz.txt"})
        EXPECT_FALSE(IstMediendatei(n)) << n;

    // The number comes from names of the form Track, digits, .cda, with the case of the ending
    // ignored. Anything else gives 0, which stands for no track.
    const std::pair<const char*, int> spuren[] = {
        {"Track05.cda", 5}, {"Track01.cda", 1}, {"Track12.CDA", 12}, {"Trackxy.cda", 0}, {"5.cda", 0}, {"Track05.wav", 0}};
    for (const auto& [name, spur] : spuren)
        EXPECT_EQ(CdSpur(name), spur) << name;
}

TEST_F(MedienvorschauTest, StartOeffnetNurEinenNeuenNamen)
{
    // The first start already sends stop and close, though nothing was open, so each change of
    // file runs the same sequence. The control is shown before the file is opened.
    vorschau.Starte("/m/a.wav");
    EXPECT_EQ(z.befehle, (Befehle{"stop", "close", "zeige", "open /m/a.wav"}));
    z.befehle.clear();
    vorschau.Starte("/m/a.wav");
    EXPECT_TRUE(z.befehle.empty()) << "the same file again leaves the device alone";
    vorschau.Starte("/m/b.mp3");
    EXPECT_EQ(z.befehle, (Befehle{"stop", "close", "zeige", "open /m/b.mp3"}));
    EXPECT_EQ(vorschau.Datei(), "/m/b.mp3");
    // Both files ran on one device; a change of file reopens it and makes no new one.
    EXPECT_EQ(z.gemacht, 1);
}

TEST_F(MedienvorschauTest, CdSpurWirdMitNextAngesteuert)
{
    // Track n is reached by n - 1 "next" commands after the open: track 5 takes four, track 1
    // none.
    vorschau.Starte("/cd/Track05.cda");
    EXPECT_EQ(z.befehle, (Befehle{"stop", "close", "zeige", "open /cd/Track05.cda", "next", "next", "next", "next"}));
    z.befehle.clear();
    vorschau.Starte("/cd/Track01.cda");
    EXPECT_EQ(z.befehle, (Befehle{"stop", "close", "zeige", "open /cd/Track01.cda"}));
}

TEST_F(MedienvorschauTest, EndeVerbirgtUndSchliesst)
{
    vorschau.Beende();
    EXPECT_EQ(z.gemacht, 0) << "no device is made only to be closed";
    vorschau.Starte("/m/a.wav");
    z.befehle.clear();
    // The end hides the control first, then stops and closes. It also empties the stored name; if
    // that stayed, the next start of the same file would count as a repeat and open nothing.
    vorschau.Beende();
    EXPECT_EQ(z.befehle, (Befehle{"verberge", "stop", "close"}));
    EXPECT_EQ(vorschau.Datei(), "");
    EXPECT_FALSE(vorschau.Sichtbar());
    z.befehle.clear();
    vorschau.Starte("/m/a.wav");
    EXPECT_EQ(z.befehle.back(), "open /m/a.wav") << "after the end the same file opens again";
}

TEST_F(MedienvorschauTest, StatustextUndProzent)
{
    // An empty text or prozent means that the status leaves that part of the display alone, which
    // differs from setting it to "" or 0.
    struct Fall {
        const char* datei;
        std::optional<int64_t> position, laenge;
        std::optional<std::string> text;
        std::optional<int> prozent;
    };
    // Times are in milliseconds, and hours appear just when there are some: 3'723'000 is 1:02:03.
    // 9'000 of that is 0.24 percent, so 0.
    const Fall faelle[] = {
        {"/m/a.wav", 45'000, 200'000, " 00:45 von 03:20", 22},  // 22.5 rounds half to even
        {"/m/a.MP3", 9'000, 3'723'000, " 00:09 von 1:02:03", 0},
        {"/m/film.mpeg", 100'000, 200'000, " 01:40 von 03:20", 50},
        {"/m/lied.ogg", 45'000, 200'000, " 00:45 von 03:20", 22},
        {"/m/a.wav", 5'000, 0, " 00:05 von 00:00", std::nullopt},  // a length of 0 leaves the bar
        // Never the times of the file before: nothing of this one plays (it cannot be played, or
        // is still loading), or its length is unknown.
        {"/m/a.wav", std::nullopt, 200'000, "OK", 0},
        {"/m/b.wav", 5'000, std::nullopt, " 00:05", 0},
    };
    // One preview and one device state serve all the cases, so both values are set anew on each
    // pass. Status asks the device when it is called, which is why they may be set after the
    // start.
    for (const Fall& f : faelle) {
        vorschau.Starte(f.datei);
        z.position = f.position;
        z.laenge = f.laenge;
        const Medienstatus s = vorschau.Status();
        EXPECT_EQ(s.text, f.text) << f.datei << " " << f.position.value_or(-1);
        EXPECT_EQ(s.prozent, f.prozent) << f.datei << " " << f.position.value_or(-1);
    }
}

TEST_F(MedienvorschauTest, CdStatusZeigtDieZeitInDerSpur)
{
    vorschau.Starte("/cd/Track03.cda");
    // The track is given as number, start on the disc and length. The device position counts from
    // the start of the disc, so 675'000 - 600'000 = 75'000 ms, or 01:15, and 75 of 242 seconds is
    // 31 percent.
    z.spur = Cdspur{3, 600'000, 242'000};
    z.position = 675'000;
    const Medienstatus s = vorschau.Status();
    EXPECT_EQ(s.text, "Track:3 01:15 von 04:02");
    EXPECT_EQ(s.prozent, 31);
}

TEST_F(MedienvorschauTest, KeinStatusOhneGeraetOderFuerAndereEndungen)
{
    EXPECT_FALSE(vorschau.Status().text);
    vorschau.Starte("/m/bild.jpg");
    EXPECT_FALSE(vorschau.Status().text) << "no rest either: the box may carry another command's report";
    // Even with a known position and length the picture gets no status: the ending decides before
    // the times do.
    z.position = 1'000;
    z.laenge = 2'000;
    EXPECT_FALSE(vorschau.Status().text);
    EXPECT_FALSE(vorschau.Status().prozent);
}

TEST_F(MedienvorschauTest, KlickAufDenFortschrittSpringt)
{
    vorschau.Springe(100, 200);
    EXPECT_TRUE(z.befehle.empty()) << "no preview: nothing";

    vorschau.Starte("/m/a.wav");
    z.laenge = 200'000;
    z.befehle.clear();
    vorschau.Springe(100, 200);
    EXPECT_EQ(z.befehle, (Befehle{"stop", "play 100000"}));
    z.befehle.clear();
    // The target is click position / bar width * length, rounded: 1/3 of 200'000 is 66'666.67, so
    // 66667.
    vorschau.Springe(1, 3);
    EXPECT_EQ(z.befehle, (Befehle{"stop", "play 66667"}));

    z.befehle.clear();
    vorschau.Springe(50, 0);
    EXPECT_TRUE(z.befehle.empty()) << "a bar of no width does not divide by zero";

    vorschau.Starte("/cd/Track02.cda");
    // On a CD the click covers the track, not the disc: 50/200 of 200'000 is 50'000, and the
    // track's start of 300'000 is added for the play command.
    z.spur = Cdspur{2, 300'000, 200'000};
    z.befehle.clear();
    vorschau.Springe(50, 200);
    EXPECT_EQ(z.befehle, (Befehle{"stop", "play 350000"}));

    // The device state still holds a track and a length here, so it is the ended preview that
    // holds the seek back, not a missing time.
    vorschau.Beende();
    z.befehle.clear();
    vorschau.Springe(50, 200);
    EXPECT_TRUE(z.befehle.empty()) << "hidden control: nothing";
}

}  // namespace
