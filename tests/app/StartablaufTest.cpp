/*
 * Drives the program's start sequence by hand, one `Tick()` at a time, with no timer and no real
 * windows. The services the sequence calls are replaced by lambdas that append to one list of
 * strings, so status texts and window events can be compared in the order they happened. Tools are
 * replaced by stubs that finish at once or hold their continuation back, which shows how a step
 * stays open across ticks. The command line, the services and the options on disk must be in place
 * before the first tick.
 */
#include "app/Startablauf.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "album/Codec.h"
#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace start;
using album::kern;

namespace startablauftest {

// Calls each continuation before returning, so a command line step that uses these tools is over
// within its own tick.
class KeineWerkzeuge : public IStartWerkzeuge {
public:
    Lauf Explorer(const std::string&) override { return Lauf::Erledigt; }
    void RoteAugen(const std::string&, bool, Weiter weiter) override { weiter(Lauf::Erledigt); }
    void Bildbearbeitung(const std::string&, bool, Weiter weiter) override { weiter(Lauf::Erledigt); }
    void Groessenaenderung(const std::vector<std::string>&, bool, Weiter weiter) override { weiter(Lauf::Erledigt); }
};

class StartablaufTest : public testhilfe::AlbumTest {
protected:
    // XDG_DATA_HOME names the user's data directory; pointing it below the test's path keeps
    // entries written there away from the real one.
    void SetUp() override
    {
        AlbumTest::SetUp();
        ::setenv("XDG_DATA_HOME", pfad("daten").c_str(), 1);
        dienste.status = [this](const std::string& t) { protokoll.push_back(t); };
        dienste.verstecken = [this] { protokoll.push_back("<versteckt>"); };
        dienste.schliessen = [this] { protokoll.push_back("<geschlossen>"); };
        dienste.spracheGelesen = [this](const std::string& sprache) { protokoll.push_back("<Sprache " + sprache + ">"); };
        dienste.zeigeHauptfenster = [this] { protokoll.push_back("<Hauptfenster>"); };
        dienste.zeigeAssistent = [this] { protokoll.push_back("<Assistent>"); };
        dienste.beenden = [this] { protokoll.push_back("<Ende>"); };
        dienste.werkzeuge = &werkzeuge;
        dienste.programm = "/usr/bin/brisora";
    }
    void TearDown() override
    {
        ::unsetenv("XDG_DATA_HOME");
        AlbumTest::TearDown();
    }
    // Each call runs a fresh sequence whose counter starts over, but `protokoll` keeps growing, so
    // a second call in one test needs it cleared first.
    std::vector<std::string> ticks(int n)
    {
        Startablauf ablauf(dienste);
        for (int i = 0; i < n; ++i)
            ablauf.Tick();
        return protokoll;
    }

    KeineWerkzeuge werkzeuge;
    StartDienste dienste;
    std::vector<std::string> protokoll;
};

}  // namespace startablauftest

using namespace startablauftest;

TEST_F(StartablaufTest, VierSchritteOhneBefehlszeile)
{
    const std::vector<std::string> erwartet{
        "Laden der Optionen ...", "<Sprache deutsch>", "Laden der Optionen H ...", "Laden der Optionen W ...", "Laden der Optionen F ...",
        "Eintragen der Send To ...", "Eintragen der Send To C ...", "Verknüpfen der Dateien ...", "MDI Form laden ...",
        "<Hauptfenster>", "<Assistent>"};
    EXPECT_EQ(ticks(200), erwartet);  // ticks 5 to 200 do nothing
    EXPECT_EQ(kern().ProgrammOptionen.ScrollEinheitV, 600);
    const auto bef = testhilfe::LiesBytes(kern().Programmpfad + "bef.txt");
    EXPECT_EQ(std::string(bef.begin(), bef.end()), "\r\n");
}

TEST_F(StartablaufTest, ZeitueberschreitungUndAssistentAus)
{
    // Step 1 reads the options file, so the settings go there.
    album::tOptionen o;
    o.AssistentNichtZeigen = album::kWahr;
    o.SpeicherFreigeben = album::kWahr;
    testhilfe::SchreibeBytes(kern().Programmpfad + "optionen", album::Kodiere(o));
    const auto p = ticks(202);
    EXPECT_EQ(std::count(p.begin(), p.end(), "<Assistent>"), 0);
    EXPECT_EQ(std::count(p.begin(), p.end(), "Speicher freigeben..."), 1);
    // The limit lies at 200 ticks: 200 leave no timeout, so 202 leave two, from ticks 201 and 202,
    // each with its status text and a hide.
    EXPECT_EQ(std::vector<std::string>(p.end() - 4, p.end()),
              (std::vector<std::string>{"Zeitüberschreitung", "<versteckt>", "Zeitüberschreitung", "<versteckt>"}));
}

TEST_F(StartablaufTest, WerkzeugModusZeigtKeinHauptfenster)
{
    dienste.argumente = {"/g", pfad("a.jpg")};
    const auto p = ticks(4);
    // `Erledigt` closes the start window without "<Ende>"; ending the program takes a separate
    // outcome, as the "/r" run below shows.
    EXPECT_EQ(p.back(), "<geschlossen>");
    EXPECT_EQ(std::count(p.begin(), p.end(), "<Hauptfenster>"), 0);

    protokoll.clear();
    dienste.argumente = {"/r"};
    mMeldungen->antworten = {"nein"};
    const auto ende = ticks(4);
    EXPECT_EQ(std::vector<std::string>(ende.end() - 2, ende.end()), (std::vector<std::string>{"<geschlossen>", "<Ende>"}));
}

// A tool that works beside the window holds the step of the command line until it is done: the
// ticks meanwhile do not count, no main window shows, and the program ends in the tool's
// continuation.
TEST_F(StartablaufTest, WerkzeugNebenDemFensterHaeltDenSchritt)
{
    // Keeps the continuation instead of calling it, so the step stays open until the test calls
    // `weiter` itself.
    struct Spaeter : KeineWerkzeuge {
        Weiter weiter;
        void RoteAugen(const std::string&, bool, Weiter w) override { weiter = std::move(w); }
    } spaeter;
    std::ofstream{pfad("a.jpg")};
    dienste.werkzeuge = &spaeter;
    dienste.argumente = {"/r", pfad("a.jpg")};
    Startablauf a(dienste);
    // 300 ticks are well past the limit of 200, so counting them would bring on the timeout.
    for (int i = 0; i < 300; ++i)
        a.Tick();
    EXPECT_EQ(a.Zaehler(), 3);
    EXPECT_TRUE(a.ImSchritt());
    ASSERT_TRUE(spaeter.weiter);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "<Ende>"), 0);
    spaeter.weiter(IStartWerkzeuge::Lauf::Beenden);
    EXPECT_EQ(std::vector<std::string>(protokoll.end() - 2, protokoll.end()), (std::vector<std::string>{"<geschlossen>", "<Ende>"}));
    EXPECT_FALSE(a.ImSchritt());
    // The sequence is over: a counted tick would be the fourth, the one that loads the main
    // window.
    a.Tick();
    EXPECT_EQ(a.Zaehler(), 3);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "<Hauptfenster>"), 0);
}

TEST_F(StartablaufTest, TicksWaehrendEinesModalenSchrittsZaehlenNicht)
{
    // The callback needs the sequence before it exists, so it goes through this pointer, which
    // must be set before the first tick.
    Startablauf* ablauf = nullptr;
    // The wizard waits modally; the timer keeps firing meanwhile.
    dienste.zeigeAssistent = [&] {
        // These ticks run nested inside the fourth one; were they counted, the counter would pass
        // 200 and not stay at 4.
        for (int i = 0; i < 300; ++i)
            ablauf->Tick();
    };
    Startablauf a(dienste);
    ablauf = &a;
    for (int i = 0; i < 4; ++i)
        a.Tick();
    EXPECT_EQ(a.Zaehler(), 4);
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "Zeitüberschreitung"), 0);
}

TEST_F(StartablaufTest, UnlesbareOptionenWerdenGemeldetUndDerStartGehtWeiter)
{
    // A directory under the file's name exists but cannot be read as a file, which sets it apart
    // from missing options.
    std::filesystem::create_directory(kern().Programmpfad + "optionen");  // no file to read
    const auto p = ticks(4);
    EXPECT_EQ(std::count(p.begin(), p.end(), "<Hauptfenster>"), 1);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    // `rfind` with position 0 matches only at the start, so the rest of the message stays open.
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Die Optionsdatei " + kern().Programmpfad + "optionen", 0), 0u);
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Ausrufezeichen);
    EXPECT_TRUE(kern().OptionendateiGesperrt);
    EXPECT_EQ(kern().ProgrammOptionen.Sprache, "deutsch");
    // The start went on with the default language, yet did not put a new options file in place of
    // the unreadable entry.
    EXPECT_TRUE(std::filesystem::is_directory(kern().Programmpfad + "optionen"));
}
