// The file clipboard and the delete command: copy names, the overwrite question and its answers,
// pastes onto the same file by any spelling, and deleting to the trash.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/Ordnersperre.h"
#include "support/TestUmgebung.h"
#include "support/Zeitordner.h"
#include "tests/explorer/Meldeweg.h"
#include "tools/explorer/Dateiablage.h"
#include "tools/explorer/Drehen90.h"

namespace {

using namespace explorer;
namespace fs = std::filesystem;

// The trash reads the home and data folders once per process: every test of this program gets the
// same ones, a folder of its own beside the test folders (so on their file system).
const std::string& heimordner()
{
    // A function-local static is initialised once, on the first call, so later calls from SetUp
    // and daten() return the same path. A path that changed from test to test would leave the
    // trash looking at the old one.
    static const std::string heim = testhilfe::NeuerOrdner("heim", testhilfe::Dauer::Programm);
    return heim;
}

// Fixture with two empty folders, a as the usual source and b as the usual target, and a data
// folder whose path stays the same but whose content is cleared before each test. Boxes take their
// answers in order from mMeldungen->antworten and are recorded in mMeldungen->gezeigt, so a test
// can check both what was asked and how often.
class DateiablageTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        // The old values are saved before either variable is changed, and nullopt marks one that
        // was not set, which TearDown must tell apart from one set to an empty string.
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            const char* alt = std::getenv(name);
            // The value is copied into a string at once, because the setenv calls below may
            // invalidate the pointer getenv returned.
            mAlt.emplace_back(name, alt ? std::optional<std::string>(alt) : std::nullopt);
        }
        // Has to come before anything uses daten(): with an empty home folder that path would be
        // "/daten", and the remove_all below would work at the root of the file system.
        ASSERT_FALSE(heimordner().empty());
        ::setenv("HOME", heimordner().c_str(), 1);
        ::setenv("XDG_DATA_HOME", daten().c_str(), 1);
        // Clears either a trash folder or the plain file some tests put at this path to make a
        // trash impossible. A leftover a.jpg in the trash could also push the next one to another
        // name there, and a test looks it up by name.
        fs::remove_all(daten());
        fs::create_directories(pfad("a"));
        fs::create_directories(pfad("b"));
    }
    void TearDown() override
    {
        // Puts the environment back for whatever runs next in this process: a variable that did
        // not exist before is removed again, not left behind as an empty one.
        for (const auto& [name, wert] : mAlt)
            if (wert)
                ::setenv(name.c_str(), wert->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        AlbumTest::TearDown();
    }
    // The data home handed to the trash, which keeps its files below it in Trash/files. A plain
    // file written to this path blocks the trash, since no folder can be made beneath a file.
    static std::string daten() { return heimordner() + "/daten"; }
    // Replaces an existing file but creates no folders, so the folder in the name must exist. The
    // temporary stream closes at the end of the statement, so the content is written before the
    // next line of a test runs.
    void schreibe(const std::string& name, const std::string& inhalt) { std::ofstream(pfad(name)) << inhalt; }
    std::string lies(const std::string& name)
    {
        const auto b = testhilfe::LiesBytes(pfad(name));
        return {b.begin(), b.end()};
    }
    // Name and former value of each changed variable, filled by SetUp and read back by TearDown.
    std::vector<std::pair<std::string, std::optional<std::string>>> mAlt;
    std::vector<std::string> mStatus;
    // The callback keeps a pointer to the fixture and appends to mStatus, so it may only be used
    // while the test object lives.
    Statusanzeige status() { return [this](const std::string& s) { mStatus.push_back(s); }; }
};

// A paste into the source folder takes a new name instead of asking to overwrite. One Kopieren
// serves three pastes, which shows that pasting a copy does not empty the clipboard.
TEST_F(DateiablageTest, KopieInDenselbenOrdnerBekommtKopienamen)
{
    schreibe("a/a.jpg", "A");
    Dateiablage ablage;
    EXPECT_TRUE(ablage.Leer());
    ablage.Kopieren(pfad("a"), {"a.jpg"});
    EXPECT_FALSE(ablage.Leer());
    EXPECT_EQ(ablage.KopierQuelle(), pfad("a/a.jpg"));
    // The first paste gets the name without a number; the next two find it taken and count up from
    // 1, giving "Kopie von", "Kopie1 von" and "Kopie2 von".
    for (int i = 0; i < 3; ++i)
        ablage.Einfuegen(pfad("a"), explorertest::AlsMeldung(), explorertest::AlsFrage());
    EXPECT_EQ(lies("a/Kopie von a.jpg"), "A");
    EXPECT_EQ(lies("a/Kopie1 von a.jpg"), "A");
    EXPECT_EQ(lies("a/Kopie2 von a.jpg"), "A");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// Cutting and pasting in one folder must leave the file alone: treated as an ordinary move, it
// could ask to overwrite the source with itself or give it a copy name.
TEST_F(DateiablageTest, AusschneidenUndEinfuegenAmSelbenOrtAendertNichts)
{
    schreibe("a/a.jpg", "A");
    Dateiablage ablage;
    // The folder is given with a trailing slash here and without one in the paste, so the two
    // spellings have to be recognised as the same folder.
    ablage.Ausschneiden(pfad("a/"), {"a.jpg"});
    EXPECT_TRUE(ablage.Verschieben());
    ablage.Einfuegen(pfad("a"), explorertest::AlsMeldung(), explorertest::AlsFrage());
    EXPECT_EQ(lies("a/a.jpg"), "A");
    // Counting the entries catches a stray "Kopie von a.jpg", which the check on the content of
    // a.jpg would miss.
    EXPECT_EQ(std::distance(fs::directory_iterator(pfad("a")), fs::directory_iterator()), 1);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    // The paste ends the cut, even though no file moved; what remains on the clipboard is a copy.
    EXPECT_FALSE(ablage.Verschieben());
}

TEST_F(DateiablageTest, DieselbeDateiUeberEinenLinkWirdNieUeberschrieben)
{
    // The folder reached through a link is the same folder: no question whose "yes" would delete
    // the source, and a move leaves the file where it is.
    schreibe("a/a.jpg", "A");
    fs::create_directory_symlink(pfad("a"), pfad("link"));
    Dateiablage ablage;
    ablage.Ausschneiden(pfad("a"), {"a.jpg"});
    ablage.Einfuegen(pfad("link"), explorertest::AlsMeldung(), explorertest::AlsFrage());
    EXPECT_EQ(lies("a/a.jpg"), "A");
    ablage.Einfuegen(pfad("link"), explorertest::AlsMeldung(), explorertest::AlsFrage());  // now a copy clipboard
    // Looked up through the real folder although it was pasted through the link, which shows that
    // the copy name was formed in the folder both paths lead to.
    EXPECT_EQ(lies("a/Kopie von a.jpg"), "A");
    EXPECT_EQ(lies("a/a.jpg"), "A");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// Only x.jpg exists in both folders, so each case asks exactly once. y.jpg comes second and shows
// whether the paste went on after the answer.
TEST_F(DateiablageTest, UeberschreibfrageMitAllenAntworten)
{
    struct Fall {
        const char* antwort;
        bool verschieben;
        const char* zielX;     // contents of b/x.jpg afterwards
        bool quelleXDa;        // a/x.jpg still there
        bool yKopiert;         // the second name was pasted
    } faelle[] = {
        {"nein", false, "alt", true, true},
        {"ja", false, "neu", true, true},
        {"ja", true, "neu", false, true},
        {"abbrechen", false, "alt", true, false},
        {"", false, "alt", true, false},  // a closed box cancels
    };
    // Both folders are rebuilt for each case, because a "ja" replaces the target and, on a move,
    // also takes x.jpg out of the source folder.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.antwort) + (f.verschieben ? " move" : " copy"));
        fs::remove_all(pfad("a"));
        fs::remove_all(pfad("b"));
        fs::create_directories(pfad("a"));
        fs::create_directories(pfad("b"));
        schreibe("a/x.jpg", "neu");
        schreibe("a/y.jpg", "Y");
        schreibe("b/x.jpg", "alt");
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {f.antwort};
        Dateiablage ablage;
        if (f.verschieben)
            ablage.Ausschneiden(pfad("a"), {"x.jpg", "y.jpg"});
        else
            ablage.Kopieren(pfad("a"), {"x.jpg", "y.jpg"});
        ablage.Einfuegen(pfad("b"), explorertest::AlsMeldung(), explorertest::AlsFrage());
        // Fatal on purpose: the checks below index the first box, which must exist.
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        // The target folder is shown with its closing slash, although the paste was given the path
        // without one.
        EXPECT_EQ(mMeldungen->gezeigt[0].text, "Datei: " + pfad("b/") + "x.jpg\rexistiert bereits!\r"
                                               "Soll die vorhandene Datei überschrieben werden?");
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNeinAbbrechen);
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Warnung");
        EXPECT_EQ(lies("b/x.jpg"), f.zielX);
        EXPECT_EQ(fs::exists(pfad("a/x.jpg")), f.quelleXDa);
        // "nein" skips x.jpg alone and y.jpg still arrives, while "abbrechen" and a closed box end
        // the whole paste before y.jpg is reached.
        EXPECT_EQ(fs::exists(pfad("b/y.jpg")), f.yKopiert);
    }
}

// The engines show no box: each question comes back to the caller as a value, worded as the user
// reads it, and the answer the caller gives decides what happens to the files.
TEST_F(DateiablageTest, FragenKommenAlsWertBeimAufruferAn)
{
    // Pastes x.jpg over the one in b with the question callback it is given, and reports whether
    // the target now holds the new content. A fresh clipboard in each call keeps the cases apart.
    const auto einfuegenUeber = [&](const album::Rueckfrage& f) {
        Dateiablage ablage;
        ablage.Kopieren(pfad("a"), {"x.jpg"});
        ablage.Einfuegen(pfad("b"), {}, f);
        return lies("b/x.jpg") == "neu";
    };
    struct Fall {
        const char* name;
        // For deleting and turning this is the function's own return value; for pasting it is read
        // from the content of the target file.
        std::function<bool(const album::Rueckfrage&)> lauf;  // true when it went ahead
        album::Nachricht frage;
        album::Antwort antwort;
        bool weiter;
    } faelle[] = {
        {"delete, no",
         [&](const album::Rueckfrage& f) { return LoescheDateien(pfad("a"), {"x.jpg"}, false, {}, f); },
         {"Wollen Sie alle ausgewählten Bilder (Dateien) löschen?\r\rx.jpg", album::Stil::JaNein, "Frage"}, album::Antwort::Nein,
         false},
        {"delete a template, closed",
         [&](const album::Rueckfrage& f) { return LoescheDateien(pfad("a"), {"x.jpg"}, true, {}, f); },
         {"Wollen Sie die ausgewählte Albumvorlage löschen?\r\rx", album::Stil::JaNein, "Frage"}, album::Antwort::Keine,
         false},
        {"turn right, no",
         [&](const album::Rueckfrage& f) { return FrageDrehen(true, f); },
         {"Wollen Sie alle ausgewählten Bilder um 90 Grad nach rechts drehen?", album::Stil::JaNein, "Frage"},
         album::Antwort::Nein, false},
        {"turn left, no",
         [&](const album::Rueckfrage& f) { return FrageDrehen(false, f); },
         {"Wollen Sie alle ausgewählten Bilder um 90 Grad nach links drehen?", album::Stil::JaNein, "Frage"},
         album::Antwort::Nein, false},
        {"paste over, cancel",
         einfuegenUeber,
         {"Datei: " + pfad("b/") + "x.jpg\rexistiert bereits!\rSoll die vorhandene Datei überschrieben werden?",
          album::Stil::JaNeinAbbrechen, "Warnung"},
         album::Antwort::Abbrechen, false},
        {"paste over, yes",
         einfuegenUeber,
         {"Datei: " + pfad("b/") + "x.jpg\rexistiert bereits!\rSoll die vorhandene Datei überschrieben werden?",
          album::Stil::JaNeinAbbrechen, "Warnung"},
         album::Antwort::Ja, true},
    };
    // Both files are written anew in each round, since the last case replaces b/x.jpg and the
    // paste cases tell the outcome by its content.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe("a/x.jpg", "neu");
        schreibe("b/x.jpg", "alt");
        std::vector<album::Nachricht> gefragt;
        // Stands in for the window: it records the question and returns the answer of the case.
        // The first argument carries messages due before the question, and none are due here.
        const bool weiter = f.lauf([&](const album::Nachrichten& vorher, const album::Nachricht& frage) {
            EXPECT_TRUE(vorher.empty());
            gefragt.push_back(frage);
            return f.antwort;
        });
        EXPECT_EQ(weiter, f.weiter);
        // Comparing with a list of one element checks text, style and title together, and also
        // that the question was asked only once.
        EXPECT_EQ(gefragt, std::vector<album::Nachricht>{f.frage});
        EXPECT_EQ(lies("a/x.jpg"), "neu");  // nothing deleted or turned without a yes
    }
    // The questions went to the callback above, so a recorded box here would mean that an engine
    // had shown one by itself.
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(DateiablageTest, FehlerErscheinenZwischenDenFragenWoSieGeschehen)
{
    schreibe("a/y.jpg", "neu");
    schreibe("b/y.jpg", "alt");
    mMeldungen->antworten = {"nein"};
    Dateiablage ablage;
    // The missing file is listed first, so its failure has to appear as box 0, before the question
    // about y.jpg as box 1. Failures collected until the end would turn that order round.
    ablage.Kopieren(pfad("a"), {"fehlt.jpg", "y.jpg"});
    ablage.Einfuegen(pfad("b"), explorertest::AlsMeldung(), explorertest::AlsFrage());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    // rfind with position 0 tests for a beginning only, so the rest of the message, after the
    // source path, stays open.
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Fehler beim kopieren der Datei: \r" + pfad("a/fehlt.jpg"), 0), 0u)
        << mMeldungen->gezeigt[0].text;
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Fehler");
    EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind("Datei: " + pfad("b/y.jpg"), 0), 0u);
    EXPECT_EQ(lies("b/y.jpg"), "alt");
}

TEST_F(DateiablageTest, OrdnerDieSichNurImBuchstabenfallUnterscheiden)
{
    // SetUp has already made b; on a file system that tells upper from lower case this is a second
    // folder.
    fs::create_directories(pfad("B"));
    schreibe("b/a.jpg", "A");
    Dateiablage ablage;
    ablage.Kopieren(pfad("b"), {"a.jpg"});
    ablage.Einfuegen(pfad("B"), explorertest::AlsMeldung(), explorertest::AlsFrage());
    EXPECT_EQ(lies("B/a.jpg"), "A");
    // A comparison that ignored case would take B for the source folder and leave a copy name in
    // b.
    EXPECT_FALSE(fs::exists(pfad("b/Kopie von a.jpg")));
}

// Both names are legal but fragile: a list joined with semicolons would split the first, and
// trimming would turn the second into a file that does not exist.
TEST_F(DateiablageTest, NamenMitStrichpunktUndLeerzeichenBleibenGanz)
{
    schreibe("a/x;y.jpg", "1");
    schreibe("a/ z.jpg ", "2");
    Dateiablage ablage;
    ablage.Kopieren(pfad("a"), {"x;y.jpg", " z.jpg "});
    ablage.Einfuegen(pfad("b"), explorertest::AlsMeldung(), explorertest::AlsFrage(), status());
    EXPECT_EQ(lies("b/x;y.jpg"), "1");
    EXPECT_EQ(lies("b/ z.jpg "), "2");
    EXPECT_EQ(mStatus, (std::vector<std::string>{"Start Einfügen", "Kopiere:  z.jpg ", "Kopiere:  z.jpg ",
                                                  "Fertig Kopieren"}));
}

// Names the listing found are files of their folder whatever they hold (".." inside, a control
// character): pasted and deleted like any other. A name that would leave the folder is refused
// and named, never skipped in silence.
TEST_F(DateiablageTest, NamenMitPunktenUndSteuerzeichenWerdenBehandeltHinausfuehrendeGenannt)
{
    // In the second name the hex escape ends at the dot, which is no hex digit. The third begins
    // with two dots yet is an ordinary file name, so a check for a leading ".." alone would refuse
    // it wrongly.
    const std::vector<std::string> namen{"Ferien..Rom.jpg", "Zeile\x01.jpg", "...jpg"};
    for (const auto& name : namen)
        schreibe("a/" + name, name);
    // Lies one level above a and b, so "../draussen.jpg" leads to a real file from either folder.
    // The refusals below therefore come from the name and not from a missing file.
    schreibe("draussen.jpg", "D");
    Dateiablage ablage;
    auto mitFremdem = namen;
    mitFremdem.push_back("../draussen.jpg");
    ablage.Kopieren(pfad("a"), mitFremdem);
    ablage.Einfuegen(pfad("b"), explorertest::AlsMeldung(), explorertest::AlsFrage());
    for (const auto& name : namen)
        EXPECT_EQ(lies("b/" + name), name);
    // One box in all: the three ordinary names raised no message, and the refused one was reported
    // once.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("\"../draussen.jpg\""), std::string::npos);

    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"ja"};
    // The result is true although one name is refused: it says that the user agreed, not that each
    // file went.
    EXPECT_TRUE(LoescheDateien(pfad("b"), mitFremdem, false, explorertest::AlsMeldung(), explorertest::AlsFrage()));
    for (const auto& name : namen)
        EXPECT_FALSE(fs::exists(pfad("b/" + name))) << name;
    EXPECT_EQ(lies("draussen.jpg"), "D");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);  // the question, the name refused
    EXPECT_NE(mMeldungen->gezeigt[1].text.find("\"../draussen.jpg\""), std::string::npos);
}

TEST_F(DateiablageTest, ZweitesEinfuegenNachVerschiebenMeldetFehlendeQuelle)
{
    schreibe("a/a.jpg", "A");
    Dateiablage ablage;
    ablage.Ausschneiden(pfad("a"), {"a.jpg"});
    ablage.Einfuegen(pfad("b"), explorertest::AlsMeldung(), explorertest::AlsFrage());
    EXPECT_EQ(lies("b/a.jpg"), "A");
    EXPECT_FALSE(fs::exists(pfad("a/a.jpg")));
    // Clears the target so that the second paste has nothing to ask about overwriting, and the
    // missing source is the only thing left to report.
    fs::remove(pfad("b/a.jpg"));
    album::kern().ProgrammOptionen.Sprache = "englisch";
    // The clipboard still holds the old source path after the move, so this paste looks for
    // a/a.jpg, which has gone to b.
    ablage.Einfuegen(pfad("b"), explorertest::AlsMeldung(), explorertest::AlsFrage());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Error");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Stopp);
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Error while copying the file: \r" + pfad("a/a.jpg") + "\r to \r", 0), 0u);
}

// With nothing on the clipboard the start is still announced, but no closing status line follows.
TEST_F(DateiablageTest, LeereAblageEndetNachDemStart)
{
    Dateiablage ablage;
    ablage.Einfuegen(pfad("b"), explorertest::AlsMeldung(), explorertest::AlsFrage(), status());
    EXPECT_EQ(mStatus, (std::vector<std::string>{"Start Einfügen"}));
}

// The delete question names what it deletes below its sentence: the files as the list shows them,
// a template by its name, at most ten and how many more, in the user's language.
TEST_F(DateiablageTest, DieLoeschfrageNenntWasGeht)
{
    // Twelve names are two more than the question lists, which gives the "2 weitere" and "2 more"
    // in the expected texts.
    std::vector<std::string> zwoelf;
    for (int i = 1; i <= 12; ++i)
        zwoelf.push_back("foto" + std::to_string(i) + ".jpg");
    // Each name brings its own leading "\r", so the single "\r" after the sentence in the table is
    // enough for the blank line before the first name.
    std::string zehn;
    for (int i = 1; i <= 10; ++i)
        zehn += "\rfoto" + std::to_string(i) + ".jpg";
    // The second file name holds the single bytes FC and DF, while the expected text has "ü" and
    // "ß" in the encoding of this source. Its literal is split before "e" because that letter is a
    // hex digit and would be read as part of the escape.
    struct Fall {
        const char* sprache;
        std::vector<std::string> namen;
        bool vorlagen;
        std::string text;
    } faelle[] = {
        {"deutsch", {"b.jpg", "Gr\xFC\xDF" "e.jpg"}, false,
         "Wollen Sie alle ausgewählten Bilder (Dateien) löschen?\r\rb.jpg\rGrüße.jpg"},
        {"englisch", {"Reise.jpg"}, true, "Would you delete the selected albumtemplate?\r\rReise"},
        {"deutsch", zwoelf, false, "Wollen Sie alle ausgewählten Bilder (Dateien) löschen?\r" + zehn + "\r… und 2 weitere"},
        {"englisch", zwoelf, false, "Would you delete all selected Pictures (Files)?\r" + zehn + "\r… and 2 more"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        // Builds the text only, so none of the named files has to exist.
        EXPECT_EQ(Loeschfrage(f.namen, f.vorlagen), f.text);
    }
}

TEST_F(DateiablageTest, LoeschenFragtUndLegtInDenPapierkorb)
{
    schreibe("a/a.jpg", "A");
    schreibe("a/b.jpg", "B");
    mMeldungen->antworten = {"nein"};
    // A "no" returns false and leaves the file where it is.
    EXPECT_FALSE(LoescheDateien(pfad("a"), {"a.jpg"}, false, explorertest::AlsMeldung(), explorertest::AlsFrage()));
    EXPECT_TRUE(fs::exists(pfad("a/a.jpg")));
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Wollen Sie alle ausgewählten Bilder (Dateien) löschen?\r\ra.jpg");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNein);

    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"ja"};
    // The missing file stands between two real ones: its failure is reported, yet b.jpg after it
    // is still deleted and the result stays true.
    EXPECT_TRUE(LoescheDateien(pfad("a"), {"a.jpg", "fehlt.jpg", "b.jpg"}, false, explorertest::AlsMeldung(), explorertest::AlsFrage()));
    EXPECT_FALSE(fs::exists(pfad("a/a.jpg")));
    EXPECT_FALSE(fs::exists(pfad("a/b.jpg")));
    // Files put in the trash lie in Trash/files below the data home; the content shows that this
    // is the deleted file itself.
    const auto imPapierkorb = testhilfe::LiesBytes(daten() + "/Trash/files/a.jpg");
    EXPECT_EQ(std::string(imPapierkorb.begin(), imPapierkorb.end()), "A");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);  // the question and the one failure
    EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind("Fehler beim Löschen der Datei fehlt.jpg aufgetreten.\r\r", 0), 0u);
}

TEST_F(DateiablageTest, OhnePapierkorbWirdNurNachFrageEndgueltigGeloescht)
{
    // A trash that cannot be made: its folder would lie under a file.
    std::ofstream(daten()) << "";
    // The four answers of the first case are the delete question, then a kept, b deleted and c
    // kept, hence four boxes. In the second, "ja alle" at a.jpg also settles b and c, which makes
    // two; in the third, "nein alle" at b.jpg also covers c, which makes three.
    struct Fall {
        const char* name;
        std::vector<std::string> antworten;  // the delete question first, then one per refused file
        std::vector<bool> bleibt;            // a.jpg, b.jpg, c.jpg
        size_t fragen;
    };
    for (const Fall& f : std::vector<Fall>{
             {"each one asked", {"ja", "nein", "ja", ""}, {true, false, true}, 4},  // a closed box keeps
             {"yes to all", {"ja", "ja alle"}, {false, false, false}, 2},
             {"no to all", {"ja", "ja", "nein alle"}, {false, true, true}, 3},
         }) {
        SCOPED_TRACE(f.name);
        // Written again for each case, because the one before may have deleted them for good.
        for (const char* name : {"a/a.jpg", "a/b.jpg", "a/c.jpg"})
            schreibe(name, "X");
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten.assign(f.antworten.begin(), f.antworten.end());
        // True in all three cases, even where files are kept, since the first question was
        // answered with yes.
        EXPECT_TRUE(LoescheDateien(pfad("a"), {"a.jpg", "b.jpg", "c.jpg"}, false, explorertest::AlsMeldung(), explorertest::AlsFrage()));
        EXPECT_EQ(fs::exists(pfad("a/a.jpg")), f.bleibt[0]);
        EXPECT_EQ(fs::exists(pfad("a/b.jpg")), f.bleibt[1]);
        EXPECT_EQ(fs::exists(pfad("a/c.jpg")), f.bleibt[2]);
        ASSERT_EQ(mMeldungen->gezeigt.size(), f.fragen);  // no failure reported for a kept file
        // Box 0 is the delete question, so the first question about a single file is box 1, and it
        // names a.jpg.
        const auto& frage = mMeldungen->gezeigt[1];
        // In the user's language only: the desktop's reason is English.
        EXPECT_EQ(frage.text, "Die Datei " + pfad("a/a.jpg") + " kann nicht in den Papierkorb gelegt werden.\r"
                              "Soll sie endgültig gelöscht werden? Sie lässt sich danach nicht wiederherstellen.");
        EXPECT_EQ(frage.stil, album::Stil::JaJaAlleNeinNeinAlle | album::Stil::Ausrufezeichen);
        EXPECT_EQ(frage.titel, "Papierkorb");
    }
    album::kern().ProgrammOptionen.Sprache = "englisch";
    schreibe("a/a.jpg", "X");
    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"ja", "nein"};
    EXPECT_TRUE(LoescheDateien(pfad("a"), {"a.jpg"}, false, explorertest::AlsMeldung(), explorertest::AlsFrage()));
    EXPECT_TRUE(fs::exists(pfad("a/a.jpg")));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind("The file " + pfad("a/a.jpg") + " cannot be moved to the trash", 0), 0u);
    EXPECT_NE(mMeldungen->gezeigt[1].text.find("\rDelete it for good?"), std::string::npos);
    EXPECT_EQ(mMeldungen->gezeigt[1].titel, "Trash");
}

// A delete changes the folder: in a folder the user may not write, a file stays whether there is a
// trash or not, nothing asks to delete it for good (which would fail the same way), and the one
// message names the folder as the reason, in the user's language, also for a file that belongs to
// another user (where the tests may give it one).
TEST_F(DateiablageTest, EndgueltigLoeschenImGesperrtenOrdnerNenntDenOrdner)
{
    schreibe("a/a.jpg", "X");
    // Only root may give a file away, so the case of a foreign owner is set up just when the tests
    // run as root.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(pfad("a/a.jpg").c_str(), 4711, 4711), 0);
    }
    // Comes after a.jpg is written, since creating a file needs write access to its folder.
    const testhilfe::Ordnersperre sperre(pfad("a"));
    // Root, for one, is normally not held back by permission bits, so where the lock has no effect
    // the test is skipped instead of failing.
    if (!sperre.Gesperrt())
        GTEST_SKIP() << "the folder cannot be locked here";
    struct Fall {
        bool papierkorb;
        const char* sprache;
        std::string meldung;
    };
    const std::string ordner = pfad("a");
    for (const Fall& f : {Fall{true, "deutsch",
                               "Fehler beim Löschen der Datei a.jpg aufgetreten.\r\rFehlerbeschreibung: In den Ordner " +
                                   ordner + " darf nicht geschrieben werden."},
                          Fall{false, "deutsch",
                               "Fehler beim Löschen der Datei a.jpg aufgetreten.\r\rFehlerbeschreibung: In den Ordner " +
                                   ordner + " darf nicht geschrieben werden."},
                          Fall{true, "englisch",
                               "Error while deleting the file: a.jpg\r\rErrordescription: The folder " + ordner +
                                   " may not be written to."}}) {
        SCOPED_TRACE(std::string(f.sprache) + (f.papierkorb ? " mit Papierkorb" : " ohne Papierkorb"));
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        // Also takes away the plain file that the case without a trash leaves here, which would
        // otherwise block the trash of the case after it.
        fs::remove_all(daten());
        if (!f.papierkorb)
            std::ofstream(daten()) << "";
        mMeldungen->gezeigt.clear();
        // The second "ja" is a spare: if deleting for good were offered, it would be accepted, and
        // the extra box would break the count of two below.
        mMeldungen->antworten = {"ja", "ja"};
        EXPECT_TRUE(LoescheDateien(ordner, {"a.jpg"}, false, explorertest::AlsMeldung(), explorertest::AlsFrage()));
        EXPECT_TRUE(fs::exists(pfad("a/a.jpg")));
        ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);  // the delete question and the failure
        EXPECT_EQ(mMeldungen->gezeigt[1].text, f.meldung);
    }
}

// The list names only the picture Reise.jpg, and the template file Reise.vor with the same base
// name has to go along. Andere.vor checks that other templates in the folder are left alone.
TEST_F(DateiablageTest, VorlageGehtMitIhremVorschaubild)
{
    schreibe("a/Reise.jpg", "J");
    schreibe("a/Reise.vor", "V");
    schreibe("a/Andere.vor", "W");
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(LoescheDateien(pfad("a"), {"Reise.jpg"}, true, explorertest::AlsMeldung(), explorertest::AlsFrage()));
    // The user sees the template's name without the ending of the picture that stands for it in
    // the list.
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Wollen Sie die ausgewählte Albumvorlage löschen?\r\rReise");
    EXPECT_FALSE(fs::exists(pfad("a/Reise.jpg")));
    EXPECT_FALSE(fs::exists(pfad("a/Reise.vor")));
    EXPECT_TRUE(fs::exists(pfad("a/Andere.vor")));
}

}  // namespace
