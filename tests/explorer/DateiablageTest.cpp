// The file clipboard and the delete command: copy names, the overwrite question and its answers,
// pastes onto the same file by any spelling, and deleting to the trash.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "tools/explorer/Dateiablage.h"

namespace {

using namespace explorer;
namespace fs = std::filesystem;

class DateiablageTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        const char* alt = std::getenv("XDG_DATA_HOME");
        mAltDaten = alt ? std::optional<std::string>(alt) : std::nullopt;
        ::setenv("XDG_DATA_HOME", pfad("daten").c_str(), 1);
        fs::create_directories(pfad("daten"));
        fs::create_directories(pfad("a"));
        fs::create_directories(pfad("b"));
    }
    void TearDown() override
    {
        if (mAltDaten)
            ::setenv("XDG_DATA_HOME", mAltDaten->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        AlbumTest::TearDown();
    }
    void schreibe(const std::string& name, const std::string& inhalt) { std::ofstream(pfad(name)) << inhalt; }
    std::string lies(const std::string& name)
    {
        const auto b = testhilfe::LiesBytes(pfad(name));
        return {b.begin(), b.end()};
    }
    std::optional<std::string> mAltDaten;
    std::vector<std::string> mStatus;
    Statusanzeige status() { return [this](const std::string& s) { mStatus.push_back(s); }; }
};

TEST_F(DateiablageTest, KopieInDenselbenOrdnerBekommtKopienamen)
{
    schreibe("a/a.jpg", "A");
    Dateiablage ablage;
    EXPECT_TRUE(ablage.Leer());
    ablage.Kopieren(pfad("a"), {"a.jpg"});
    EXPECT_FALSE(ablage.Leer());
    EXPECT_EQ(ablage.KopierQuelle(), pfad("a/a.jpg"));
    for (int i = 0; i < 3; ++i)
        ablage.Einfuegen(pfad("a"));
    EXPECT_EQ(lies("a/Kopie von a.jpg"), "A");
    EXPECT_EQ(lies("a/Kopie1 von a.jpg"), "A");
    EXPECT_EQ(lies("a/Kopie2 von a.jpg"), "A");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(DateiablageTest, AusschneidenUndEinfuegenAmSelbenOrtAendertNichts)
{
    schreibe("a/a.jpg", "A");
    Dateiablage ablage;
    ablage.Ausschneiden(pfad("a/"), {"a.jpg"});
    EXPECT_TRUE(ablage.Verschieben());
    ablage.Einfuegen(pfad("a"));
    EXPECT_EQ(lies("a/a.jpg"), "A");
    EXPECT_EQ(std::distance(fs::directory_iterator(pfad("a")), fs::directory_iterator()), 1);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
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
    ablage.Einfuegen(pfad("link"));
    EXPECT_EQ(lies("a/a.jpg"), "A");
    ablage.Einfuegen(pfad("link"));  // now a copy clipboard
    EXPECT_EQ(lies("a/Kopie von a.jpg"), "A");
    EXPECT_EQ(lies("a/a.jpg"), "A");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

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
        ablage.Einfuegen(pfad("b"));
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].text, "Datei: " + pfad("b/") + "x.jpg\rexistiert bereits!\r"
                                               "Soll die vorhandene Datei überschrieben werden?");
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, 3);
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Warnung");
        EXPECT_EQ(lies("b/x.jpg"), f.zielX);
        EXPECT_EQ(fs::exists(pfad("a/x.jpg")), f.quelleXDa);
        EXPECT_EQ(fs::exists(pfad("b/y.jpg")), f.yKopiert);
    }
}

TEST_F(DateiablageTest, OrdnerDieSichNurImBuchstabenfallUnterscheiden)
{
    fs::create_directories(pfad("B"));
    schreibe("b/a.jpg", "A");
    Dateiablage ablage;
    ablage.Kopieren(pfad("b"), {"a.jpg"});
    ablage.Einfuegen(pfad("B"));
    EXPECT_EQ(lies("B/a.jpg"), "A");
    EXPECT_FALSE(fs::exists(pfad("b/Kopie von a.jpg")));
}

TEST_F(DateiablageTest, NamenMitStrichpunktUndLeerzeichenBleibenGanz)
{
    schreibe("a/x;y.jpg", "1");
    schreibe("a/ z.jpg ", "2");
    Dateiablage ablage;
    ablage.Kopieren(pfad("a"), {"x;y.jpg", " z.jpg "});
    ablage.Einfuegen(pfad("b"), status());
    EXPECT_EQ(lies("b/x;y.jpg"), "1");
    EXPECT_EQ(lies("b/ z.jpg "), "2");
    EXPECT_EQ(mStatus, (std::vector<std::string>{"Start Einfügen", "Kopiere:  z.jpg ", "Kopiere:  z.jpg ",
                                                  "Fertig Kopieren"}));
}

TEST_F(DateiablageTest, ZweitesEinfuegenNachVerschiebenMeldetFehlendeQuelle)
{
    schreibe("a/a.jpg", "A");
    Dateiablage ablage;
    ablage.Ausschneiden(pfad("a"), {"a.jpg"});
    ablage.Einfuegen(pfad("b"));
    EXPECT_EQ(lies("b/a.jpg"), "A");
    EXPECT_FALSE(fs::exists(pfad("a/a.jpg")));
    fs::remove(pfad("b/a.jpg"));
    album::kern().ProgrammOptionen.Sprache = "englisch";
    ablage.Einfuegen(pfad("b"));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Error");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, 16);
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Error while copying the file: \r" + pfad("a/a.jpg") + "\r to \r", 0), 0u);
}

TEST_F(DateiablageTest, LeereAblageEndetNachDemStart)
{
    Dateiablage ablage;
    ablage.Einfuegen(pfad("b"), status());
    EXPECT_EQ(mStatus, (std::vector<std::string>{"Start Einfügen"}));
}

TEST_F(DateiablageTest, LoeschenFragtUndLegtInDenPapierkorb)
{
    schreibe("a/a.jpg", "A");
    schreibe("a/b.jpg", "B");
    mMeldungen->antworten = {"nein"};
    EXPECT_FALSE(LoescheDateien(pfad("a"), {"a.jpg"}, false));
    EXPECT_TRUE(fs::exists(pfad("a/a.jpg")));
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Wollen Sie alle ausgewählten Bilder (Dateien) löschen?");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, 4);

    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(LoescheDateien(pfad("a"), {"a.jpg", "fehlt.jpg", "b.jpg"}, false));
    EXPECT_FALSE(fs::exists(pfad("a/a.jpg")));
    EXPECT_FALSE(fs::exists(pfad("a/b.jpg")));
    EXPECT_EQ(lies("daten/Trash/files/a.jpg"), "A");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);  // the question and the one failure
    EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind("Fehler beim Löschen der Datei fehlt.jpg aufgetreten.\r\r", 0), 0u);
}

TEST_F(DateiablageTest, VorlageGehtMitIhremVorschaubild)
{
    schreibe("a/Reise.jpg", "J");
    schreibe("a/Reise.vor", "V");
    schreibe("a/Andere.vor", "W");
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(LoescheDateien(pfad("a"), {"Reise.jpg"}, true));
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Wollen Sie die ausgewählte Albumvorlage löschen?");
    EXPECT_FALSE(fs::exists(pfad("a/Reise.jpg")));
    EXPECT_FALSE(fs::exists(pfad("a/Reise.vor")));
    EXPECT_TRUE(fs::exists(pfad("a/Andere.vor")));
}

}  // namespace
