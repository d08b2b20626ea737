// Two running programs on one album: the second one learns that the album is open elsewhere, and a
// save asks before it replaces an album or page file that the other one saved in between. The
// other program is this process's state as it stood before, brought back after it saved. A start
// leaves alone what the save of another running program has under way.

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dateistand.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Speicherjournal.h"
#include "platform/Anlagejournal.h"
#include "platform/Dateisperre.h"
#include "platform/Prozessdateien.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"
#include "support/Seitenablage.h"

namespace zweiprogrammetest {

namespace fs = std::filesystem;
using album::kern;
using E = album::Speicherergebnis;

enum Wahl { Ueberschreiben = 0, AndererName = 1, Abbrechen = 2 };

class ZweiProgramme : public testhilfe::DialogAlbumTest {
protected:
    // alben/Reise.apr with the page Seite1 holding one text, opened anew.
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        kern().AlbumDaten.Albumname = "Reise";
        kern().SeitenDaten[1].Texte.push_back(album::tTextElement{});
        kern().SeitenDaten[1].Texte[1].Eingabetext = "Hallo";
        mDialoge->dateien = {pfad("alben/Reise.apr")};
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        ASSERT_TRUE(testhilfe::OeffneAlbum(album()));
    }

    [[nodiscard]] std::string album() const { return pfad("alben/Reise.apr"); }

    // The first page's text as this program changes it.
    static void aendereText(const std::string& text)
    {
        auto& k = kern();
        const auto slot = static_cast<size_t>(k.AlbumDaten.Seitenliste[1].Slot);
        k.SeitenDaten[slot].Texte[1].Eingabetext = text;
        k.SeitenStatus[slot].Geaendert = album::kWahr;
        k.AlbumDaten.Geaendert = album::kWahr;
    }

    // The other program works from what this one holds now, saves, and this one goes on.
    template <class F>
    void anderesProgramm(F arbeit)
    {
        const album::Kern dieses = kern();
        arbeit();
        kern() = dieses;
    }

    [[nodiscard]] std::vector<std::string> seitenImAlbum() const
    {
        std::vector<std::string> namen;
        const auto gelesen = album::LeseAlbumDatei(album());
        for (int i = 1; gelesen && i <= gelesen.wert->Seitenanzahl; ++i)
            namen.push_back(gelesen.wert->Seitenliste[static_cast<size_t>(i)].Dateiname);
        return namen;
    }
};

}  // namespace zweiprogrammetest

using namespace zweiprogrammetest;

TEST_F(ZweiProgramme, DasAlbumSpeichernFragtWennDasAndereEsGespeichertHat)
{
    anderesProgramm([] {
        album::haken().NeueSeite("Neu");
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    });
    ASSERT_EQ(seitenImAlbum(), (std::vector<std::string>{"Seite1.apg", "Neu.apg"}));
    aendereText("Anders");
    const auto seiteVorher = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));

    // Cancelled: nothing is written, this program keeps its changes.
    mDialoge->knopffragen = {Abbrechen};
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Abgebrochen);
    ASSERT_EQ(mDialoge->knopffrageTexte.size(), 1u);
    EXPECT_NE(mDialoge->knopffrageTexte[0].find(album()), std::string::npos);
    EXPECT_EQ(seitenImAlbum(), (std::vector<std::string>{"Seite1.apg", "Neu.apg"}));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), seiteVorher);
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);

    // Under another name: the other program's album stays whole.
    fs::create_directories(pfad("andere"));
    mDialoge->knopffragen = {AndererName};
    mDialoge->dateien = {pfad("andere/ReiseB.apr")};
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    EXPECT_EQ(seitenImAlbum(), (std::vector<std::string>{"Seite1.apg", "Neu.apg"}));
    EXPECT_TRUE(fs::exists(pfad("andere/ReiseB.apr")));
    EXPECT_EQ(kern().AlbumDaten.Albumpfad, pfad("andere/"));
    EXPECT_EQ(mDialoge->knopffrageTexte.size(), 2u);

    // Saved again there, nothing changed since: no question.
    aendereText("Nochmal");
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    EXPECT_EQ(mDialoge->knopffrageTexte.size(), 2u);
}

TEST_F(ZweiProgramme, UeberschreibenNimmtDieseSeitenliste)
{
    anderesProgramm([] {
        album::haken().NeueSeite("Neu");
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    });
    aendereText("Anders");
    mDialoge->knopffragen = {Ueberschreiben};
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    EXPECT_EQ(seitenImAlbum(), (std::vector<std::string>{"Seite1.apg"}));
    const auto seite = album::LeseSeitenDatei(pfad("alben/Seite1.apg"));
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite.wert->Texte[1].Eingabetext, "Anders");
    // What this program wrote is what it knows now: the next save asks nothing.
    aendereText("Wieder");
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    EXPECT_EQ(mDialoge->knopffrageTexte.size(), 1u);
}

TEST_F(ZweiProgramme, EineSeiteDieDasAndereGespeichertHatWirdErstNachDerFrageErsetzt)
{
    anderesProgramm([this] {
        aendereText("Vom anderen");
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    });
    aendereText("Von diesem");
    const auto text = [this] { return album::LeseSeitenDatei(pfad("alben/Seite1.apg")).wert->Texte[1].Eingabetext; };

    // The album file was written again by the other program too: overwriting it is asked first,
    // then the page.
    mDialoge->knopffragen = {Ueberschreiben, Abbrechen};
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Abgebrochen);
    ASSERT_EQ(mDialoge->knopffrageTexte.size(), 2u);
    EXPECT_NE(mDialoge->knopffrageTexte[1].find(pfad("alben/Seite1.apg")), std::string::npos);
    EXPECT_EQ(text(), "Vom anderen");

    // The page saved alone asks for its own file.
    mDialoge->knopffragen = {Ueberschreiben};
    const auto slot = static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot);
    EXPECT_EQ(testhilfe::SichereFensterZuEnde(*kern().SeitenFenster[slot], false, true).ergebnis, E::Gespeichert);
    EXPECT_EQ(mDialoge->knopffrageTexte.size(), 3u);
    EXPECT_EQ(text(), "Von diesem");
}

TEST_F(ZweiProgramme, GleicherInhaltFragtNichtEineVerschwundeneDateiSchon)
{
    // Written anew with the same bytes (a copy put back, a backup restored): nothing to lose.
    const auto bytes = testhilfe::LiesBytes(album());
    fs::remove(album());
    testhilfe::SchreibeBytes(album(), bytes);
    aendereText("Eins");
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    EXPECT_TRUE(mDialoge->knopffrageTexte.empty());
    // Deleted by someone else: saving brings it back once the user says so.
    fs::remove(album());
    aendereText("Zwei");
    mDialoge->knopffragen = {Ueberschreiben};
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    EXPECT_TRUE(fs::exists(album()));
    ASSERT_EQ(mDialoge->knopffrageTexte.size(), 1u);
    EXPECT_NE(mDialoge->knopffrageTexte[0].find("ist nicht mehr da"), std::string::npos);
}

// The other program renamed the album (its lock went with it) while this one has it open: this
// one's save asks before it writes the old name anew beside the renamed file, with saving under
// another name the default, and so does its page's save before it writes over the other's page.
// Neither question takes the answer that drops work from a Return.
TEST_F(ZweiProgramme, EinUmbenanntesAlbumWirdNichtStillNeuAngelegt)
{
    anderesProgramm([this] {
        aendereText("Vom anderen");
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
        fs::rename(album(), pfad("alben/Umbenannt.apr"));
    });
    aendereText("Von diesem");
    const std::string anders = "Unter anderem Namen speichern ...";
    mDialoge->knopffragen = {Abbrechen};
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Abgebrochen);
    EXPECT_FALSE(fs::exists(album()));
    EXPECT_EQ(album::LeseSeitenDatei(pfad("alben/Seite1.apg")).wert->Texte[1].Eingabetext, "Vom anderen");
    mDialoge->knopffragen = {Abbrechen};
    const auto slot = static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot);
    EXPECT_EQ(testhilfe::SichereFensterZuEnde(*kern().SeitenFenster[slot], false, true).ergebnis, E::Abgebrochen);
    EXPECT_EQ(album::LeseSeitenDatei(pfad("alben/Seite1.apg")).wert->Texte[1].Eingabetext, "Vom anderen");
    EXPECT_EQ(mDialoge->knopffrageVorgaben, (std::vector<std::string>{anders, anders}));
}

TEST_F(ZweiProgramme, DasZweiteProgrammErfaehrtDassDasAlbumOffenIst)
{
    // This program holds the album's lock while the album is open.
    EXPECT_TRUE(fs::exists(album::Sperrdatei(album())));
    EXPECT_EQ(platform::Dateisperre(album::Sperrdatei(album())).Zustand(), platform::Dateisperre::Stand::Anderswo);
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    EXPECT_FALSE(fs::exists(album::Sperrdatei(album())));

    {
        const platform::Dateisperre anderes(album::Sperrdatei(album()));
        mMeldungen->gezeigt.clear();
        ASSERT_TRUE(testhilfe::OeffneAlbum(album()));
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_NE(mMeldungen->gezeigt[0].text.find("schon in einem anderen laufenden Brisora"), std::string::npos);
        EXPECT_NE(mMeldungen->gezeigt[0].text.find(album()), std::string::npos);
        EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 1);  // opened all the same
    }
    // The other one ended: opening again asks nothing.
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    mMeldungen->gezeigt.clear();
    ASSERT_TRUE(testhilfe::OeffneAlbum(album()));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// The program that held the lock when the album was opened here is killed: the next save here,
// of a page or of the album, takes the lock, so a third program is told the album is open, and the
// save after it keeps the lock. An album opened through a linked folder is the same album.
TEST_F(ZweiProgramme, DieSperreEinesGestorbenenProgrammsNimmtDasNaechsteSpeichern)
{
    fs::create_directory_symlink(pfad("alben"), pfad("verweis"));
    const auto seite = [] {
        const auto slot = static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot);
        EXPECT_EQ(testhilfe::SichereFensterZuEnde(*kern().SeitenFenster[slot], false, true).ergebnis, E::Gespeichert);
    };
    struct Fall {
        const char* name;
        const char* datei;
        std::function<void()> speichere;
    } faelle[] = {
        {"Seite", "alben/Reise.apr", seite},
        {"Album", "alben/Reise.apr", [] { EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert); }},
        {"Seite im verwiesenen Ordner", "verweis/Reise.apr", seite},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        kern().AlbumDaten.Geaendert = album::kFalsch;  // a page saved alone leaves the album changed
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        const std::string sperre = album::Sperrdatei(album());
        int kanal[2];
        ASSERT_EQ(::pipe(kanal), 0);
        const pid_t anderes = ::fork();
        ASSERT_GE(anderes, 0);
        if (anderes == 0) {
            // Only what is safe after a fork: hold the lock until killed.
            const int fd = ::open(sperre.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            const bool gehalten = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            (void)!::write(kanal[1], gehalten ? "j" : "n", 1);
            for (;;)
                ::pause();
        }
        ::close(kanal[1]);
        char gehalten = 0;
        ASSERT_EQ(::read(kanal[0], &gehalten, 1), 1);
        ::close(kanal[0]);
        ASSERT_EQ(gehalten, 'j');
        mMeldungen->gezeigt.clear();
        ASSERT_TRUE(testhilfe::OeffneAlbum(pfad(f.datei)));
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_NE(mMeldungen->gezeigt[0].text.find("schon in einem anderen laufenden Brisora"), std::string::npos);

        ::kill(anderes, SIGKILL);
        ASSERT_EQ(::waitpid(anderes, nullptr, 0), anderes);
        EXPECT_TRUE(fs::exists(sperre));  // a killed program leaves its file behind
        for (const char* text : {f.name, "Nochmal"}) {
            aendereText(text);
            f.speichere();
            EXPECT_EQ(platform::Dateisperre(sperre).Zustand(), platform::Dateisperre::Stand::Anderswo) << text;
        }
    }
}

// Only the lock of the album's own file is taken when it has come free: a lock of another file, as
// held while a save under another name has not finished, stays as it is.
TEST_F(ZweiProgramme, NurDieFreiGewordeneSperreDerEigenenDateiWirdGenommen)
{
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    const std::string sperre = album::Sperrdatei(album());
    {
        const platform::Dateisperre anderes(sperre);
        ASSERT_TRUE(testhilfe::OeffneAlbum(album()));
    }
    const auto vorher = kern().Albumsperre;
    album::NimmFreiGewordeneSperre(pfad("andere/Reise.apr"));
    EXPECT_EQ(kern().Albumsperre, vorher);
    EXPECT_EQ(platform::Dateisperre(sperre).Zustand(), platform::Dateisperre::Stand::Gehalten);
    album::NimmFreiGewordeneSperre(album());
    EXPECT_EQ(platform::Dateisperre(sperre).Zustand(), platform::Dateisperre::Stand::Anderswo);
}

// The start clears away what the saves of ended programs left, and nothing of a save under way in
// a program that runs: that program's journal, and the file it made, stay. A program is its number
// with its start time: the journal of an earlier program under a number another program has taken
// since is cleared away, as is one of this program's own number (a start before) and one of a
// program that has ended.
TEST_F(ZweiProgramme, DerStartRaeumtNurAufWasBeendeteProgrammeLiessen)
{
    // A program that runs while the start clears away: a child that waits to be killed.
    const pid_t anderes = ::fork();
    ASSERT_GE(anderes, 0);
    if (anderes == 0)
        for (;;)
            ::pause();
    // Ended and taken note of: a child that is gone.
    const pid_t beendet = ::fork();
    ASSERT_GE(beendet, 0);
    if (beendet == 0)
        ::_exit(0);
    const auto startBeendet = platform::Startzeit(beendet);
    ASSERT_EQ(::waitpid(beendet, nullptr, 0), beendet);
    struct Ende {
        pid_t kind;
        ~Ende()
        {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, nullptr, 0);
        }
    } ende{anderes};
    const auto startAnderes = platform::Startzeit(anderes);
    ASSERT_TRUE(startAnderes);
    const struct {
        const char* name;
        long prozess;
        uint64_t startzeit;
        bool bleibt;
    } faelle[] = {
        {"another program that runs", anderes, *startAnderes, true},
        {"its number taken again", anderes, *startAnderes - 1, false},
        {"a program that has ended", beendet, startBeendet.value_or(1), false},
        {"this program's number", platform::EigenerProzess(), platform::Startzeit().value_or(1), false},
    };
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const auto& f = faelle[i];
        const std::string ordner = pfad("neu" + std::to_string(i));
        fs::create_directories(ordner);
        std::ofstream(ordner + "/foto.jpg") << "foto";
        struct stat info {};
        ASSERT_EQ(::stat((ordner + "/foto.jpg").c_str(), &info), 0);
        platform::Anlage foto = platform::AnlageAus(ordner + "/foto.jpg", info);
        foto.benannt = true;
        platform::Anlagejournal j;
        j.prozess = f.prozess;
        j.startzeit = f.startzeit;
        j.ordner = ordner;
        j.abschluss = ordner + "/Reise.apr";
        std::ofstream(kern().Programmpfad + "brisjournal-" + std::to_string(f.prozess) + "-" + std::to_string(i))
            << platform::journaltext::Kopf(j) << platform::journaltext::NeueDatei(foto);
    }
    album::RaeumeSpeicherjournaleAuf(kern().Programmpfad, [](const album::Nachricht&) { return album::Antwort::Nein; });
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const auto& f = faelle[i];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(fs::exists(pfad("neu" + std::to_string(i) + "/foto.jpg")), f.bleibt);
        EXPECT_EQ(fs::exists(kern().Programmpfad + "brisjournal-" + std::to_string(f.prozess) + "-" + std::to_string(i)),
                  f.bleibt);
    }
}
