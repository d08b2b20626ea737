// The album explorer's nodes, renames with their files, and the page moves.

#include <filesystem>
#include <fstream>

#include "album/Dateistand.h"
#include "album/Kern.h"
#include "app/shell/Explorerbaum.h"
#include "platform/Dateisperre.h"
#include "support/TestUmgebung.h"

using namespace shell;
using album::kern;
namespace fs = std::filesystem;

namespace explorerbaumtest {

class ExplorerbaumTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        kern().ProgrammOptionen.Sprache = "deutsch";
        auto& a = kern().AlbumDaten;
        a.Albumname = "Urlaub";
        a.Albumpfad = mOrdner;
        a.Albumdatei = "Urlaub.apr";
        for (const char* name : {"Meer", "Berge", "Inhalt", "Stadt", "Wald"})
            a.Seitenliste.push_back({name, std::string(name) + ".apg", mOrdner, 0});
        a.Seitenanzahl = 5;
        std::ofstream(pfad("Urlaub.apr")) << "album";
        std::ofstream(pfad("Meer.apg")) << "meer";
    }
    [[nodiscard]] std::string inhalt(const std::string& name) const
    {
        std::ifstream datei(pfad(name));
        return {std::istreambuf_iterator<char>(datei), {}};
    }
};

}  // namespace explorerbaumtest

using namespace explorerbaumtest;

TEST_F(ExplorerbaumTest, KnotenFolge)
{
    const auto knoten = ExplorerKnoten(kern().AlbumDaten, {"Vorlagen", "Allgemein", "Seitenvorlage", "Umschlagvorlage"});
    ASSERT_EQ(knoten.size(), 10u);
    EXPECT_EQ(knoten[0], (Knoten{"", "Urlaub", 0, "AlbumZu", "Album", true}));
    EXPECT_EQ(knoten[1], (Knoten{"", "Meer", 1, "Seite", "Seite", false}));
    EXPECT_EQ(knoten[5].text, "Wald");
    EXPECT_EQ(knoten[6], (Knoten{"Vorlagen", "Vorlagen", 0, "VorlagenZu", "Vorlagen", false}));
    for (size_t i = 7; i < 10; ++i)
        EXPECT_EQ(knoten[i].eltern, 7);
    EXPECT_EQ(knoten[9].schluessel, "Umschlagvorlage");
}

TEST_F(ExplorerbaumTest, AbgelehnteNamen)
{
    const struct { int index; std::string alt, neu; std::string titel; } faelle[] = {
        {2, "Meer", "Inhalt", "Hinweis"},            // reserved, case counts
        {4, "Inhalt", "Kapitel", "Hinweis"},         // renaming a reserved page
        {2, "Meer", "Berge", "Ungültiger Name"},     // another page's name
        {2, "Meer", "../Meer", "Ungültiger Name"},   // leaves the folder
        {2, "Meer", "a/b", "Ungültiger Name"},
        {2, "Meer", "a\\b", "Ungültiger Name"},
        {2, "Meer", "", "Ungültiger Name"},
        {1, "Urlaub", "..", "Ungültiger Name"},
    };
    const auto vorher = kern().AlbumDaten;
    for (const auto& f : faelle) {
        mMeldungen->gezeigt.clear();
        EXPECT_TRUE(BenenneKnotenUm(f.index, f.alt, f.neu).abbrechen) << f.neu;
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u) << f.neu;
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, f.titel) << f.neu;
    }
    EXPECT_EQ(kern().AlbumDaten.Seitenliste, vorher.Seitenliste);
    EXPECT_EQ(kern().AlbumDaten.Albumname, "Urlaub");
    EXPECT_EQ(inhalt("Meer.apg"), "meer");
    // Lower case is not reserved; a template node keeps its text without a message.
    EXPECT_FALSE(BenenneKnotenUm(2, "Meer", "inhalt").abbrechen);
    mMeldungen->gezeigt.clear();
    EXPECT_TRUE(BenenneKnotenUm(8, "Allgemein", "Neu").abbrechen);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A label edit that ends with the text it began with (Enter, Tab or a click elsewhere) is no
// rename: a reserved page tells nothing, and an album whose name differs from its file's keeps
// its file.
TEST_F(ExplorerbaumTest, UnveraenderteBeschriftungBenenntNichtsUm)
{
    auto& a = kern().AlbumDaten;
    a.Albumname = "Ferien";
    const auto vorher = a;
    for (const auto& [index, text] : {std::pair{4, "Inhalt"}, {2, "Meer"}, {1, "Ferien"}, {8, "Allgemein"}}) {
        const Umbenennung u = BenenneKnotenUm(index, text, text);
        EXPECT_FALSE(u.abbrechen) << text;
        EXPECT_EQ(u.text, text);
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(a.Seitenliste, vorher.Seitenliste);
    EXPECT_EQ(a.Albumdatei, "Urlaub.apr");
    EXPECT_EQ(a.Geaendert, 0);
    EXPECT_EQ(inhalt("Urlaub.apr"), "album");
    EXPECT_FALSE(fs::exists(pfad("Ferien.apr")));
}

TEST_F(ExplorerbaumTest, SeiteUmbenennen)
{
    // Its own name: nothing changes.
    EXPECT_FALSE(BenenneKnotenUm(3, "Berge", "Berge").abbrechen);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, 0);
    // A page with a file keeps it, as the album file on disk names it, until the album is saved.
    const Umbenennung u = BenenneKnotenUm(2, "Meer", "Küste");
    EXPECT_FALSE(u.abbrechen);
    EXPECT_EQ(u.text, "Küste");
    EXPECT_EQ(inhalt("Meer.apg"), "meer");
    EXPECT_FALSE(fs::exists(pfad("Küste.apg")));
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Dateiname, "Meer.apg");
    EXPECT_TRUE(kern().AlbumDaten.Seitenliste[1].DateiFolgtNamen);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, -1);
    // An open page without a file is marked modified instead.
    auto& k = kern();
    k.SeitenStatus.resize(2);
    k.SeitenFenster.resize(2);
    k.SeitenDaten.resize(2);
    k.AlbumDaten.Seitenliste[4].Slot = 1;
    EXPECT_FALSE(BenenneKnotenUm(5, "Stadt", "Hafen").abbrechen);
    EXPECT_EQ(k.SeitenStatus[1].Geaendert, -1);
    EXPECT_EQ(k.AlbumDaten.Seitenliste[4].Dateiname, "");  // its first save picks a free name
}

// A file of the new name that is not the album's stays as it is: the page's file gets a free name
// beside it when the album is saved.
TEST_F(ExplorerbaumTest, EineFremdeDateiDesNeuenNamensBleibt)
{
    std::ofstream(pfad("Küste.apg")) << "fremd";
    EXPECT_FALSE(BenenneKnotenUm(2, "Meer", "Küste").abbrechen);
    EXPECT_EQ(inhalt("Küste.apg"), "fremd");
    EXPECT_EQ(inhalt("Meer.apg"), "meer");
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Seitenname, "Küste");
}

TEST_F(ExplorerbaumTest, AlbumUmbenennen)
{
    std::ofstream(pfad("Reise.apr")) << "andere";
    // No to the overwrite question (and a closed box) keeps both files.
    for (const char* antwort : {"nein", ""}) {
        mMeldungen->antworten = {antwort};
        EXPECT_TRUE(BenenneKnotenUm(1, "Urlaub", "Reise").abbrechen);
        EXPECT_EQ(mMeldungen->gezeigt.back().stil, album::Stil::JaNein);
        EXPECT_EQ(inhalt("Reise.apr"), "andere");
        EXPECT_EQ(inhalt("Urlaub.apr"), "album");
    }
    mMeldungen->antworten = {"ja"};
    EXPECT_FALSE(BenenneKnotenUm(1, "Urlaub", "Reise").abbrechen);
    EXPECT_EQ(inhalt("Reise.apr"), "album");
    EXPECT_FALSE(fs::exists(pfad("Urlaub.apr")));
    EXPECT_EQ(kern().AlbumDaten.Albumdatei, "Reise.apr");
    EXPECT_EQ(kern().AlbumDaten.Albumname, "Reise");
    EXPECT_EQ(kern().AlbumDaten.Geaendert, 0);
    // The same name asks nothing and keeps the file.
    mMeldungen->gezeigt.clear();
    EXPECT_FALSE(BenenneKnotenUm(1, "Reise", "Reise").abbrechen);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(inhalt("Reise.apr"), "album");
}

// The album's lock goes with its name, taken under the new name before the file is renamed and
// given up under the old one after: a second program is told the album is open under either name
// at every moment. An album another program has open under either name is not renamed, nor
// replaced by the rename. What was read of the file follows it too.
TEST_F(ExplorerbaumTest, DieSperreGehtMitDemNamen)
{
    using platform::Dateisperre;
    const auto zustand = [this](const char* datei) { return Dateisperre(album::Sperrdatei(pfad(datei))).Zustand(); };
    ASSERT_TRUE(album::SperreAlbum(pfad("Urlaub.apr")).empty());
    album::MerkeStand(pfad("Urlaub.apr"), album::StandVon(pfad("Urlaub.apr")));
    std::ofstream(pfad("Reise.apr")) << "andere";
    {
        const Dateisperre anderes(album::Sperrdatei(pfad("Reise.apr")));
        mMeldungen->antworten = {"ja"};
        EXPECT_TRUE(BenenneKnotenUm(1, "Urlaub", "Reise").abbrechen);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);  // asked nothing
        EXPECT_NE(mMeldungen->gezeigt[0].text.find("in einem anderen laufenden Brisora geöffnet"), std::string::npos);
        EXPECT_NE(mMeldungen->gezeigt[0].text.find(pfad("Reise.apr")), std::string::npos);
        EXPECT_EQ(inhalt("Reise.apr"), "andere");
        EXPECT_EQ(inhalt("Urlaub.apr"), "album");
        EXPECT_EQ(zustand("Urlaub.apr"), Dateisperre::Stand::Anderswo);
    }
    fs::remove(pfad("Reise.apr"));
    EXPECT_FALSE(BenenneKnotenUm(1, "Urlaub", "Reise").abbrechen);
    EXPECT_FALSE(fs::exists(album::Sperrdatei(pfad("Urlaub.apr"))));
    EXPECT_EQ(zustand("Reise.apr"), Dateisperre::Stand::Anderswo);
    std::ofstream(pfad("Reise.apr"), std::ios::app) << " von anderswo";
    EXPECT_TRUE(album::GeaendertSeitGelesen(pfad("Reise.apr")));

    // Opened here while another program had it open: its file stays where that program has it.
    album::GibAlbumFrei();
    {
        const Dateisperre anderes(album::Sperrdatei(pfad("Reise.apr")));
        EXPECT_FALSE(album::SperreAlbum(pfad("Reise.apr")).empty());
        mMeldungen->gezeigt.clear();
        EXPECT_TRUE(BenenneKnotenUm(1, "Reise", "Sommer").abbrechen);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_NE(mMeldungen->gezeigt[0].text.find(pfad("Reise.apr")), std::string::npos);
        EXPECT_TRUE(fs::exists(pfad("Reise.apr")));
        EXPECT_FALSE(fs::exists(pfad("Sommer.apr")));
        EXPECT_FALSE(fs::exists(album::Sperrdatei(pfad("Sommer.apr"))));
    }
}

TEST_F(ExplorerbaumTest, AlbumOhneDatei)
{
    auto& a = kern().AlbumDaten;
    a.Albumdatei.clear();
    EXPECT_FALSE(BenenneKnotenUm(1, "Urlaub", "Sommer").abbrechen);
    EXPECT_EQ(a.Albumname, "Sommer");
    EXPECT_TRUE(a.Albumpfad.empty());
    EXPECT_EQ(a.Geaendert, -1);
    EXPECT_EQ(inhalt("Urlaub.apr"), "album");
    EXPECT_FALSE(fs::exists(pfad("Sommer.apr")));
}

TEST(Seitenzug, DreiSeiten)
{
    using Z = std::optional<std::pair<int, int>>;
    const struct { int p; const char* wort; Z zug; } faelle[] = {
        {1, "ExplUp", std::pair{1, 3}}, {2, "ExplUp", std::pair{2, 1}},   {3, "explup", std::pair{3, 2}},
        {3, "ExplDown", std::pair{3, 1}}, {1, "EXPLDOWN", std::pair{1, 2}}, {0, "ExplUp", std::nullopt},
        {2, "Expl", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SeitenZug(f.p, 3, f.wort), f.zug) << f.p << f.wort;
}

TEST_F(ExplorerbaumTest, AlbumUeberSchreibgeschuetzteDateiWirdAbgelehnt)
{
    // "ja" to the overwrite question does not replace a file the user may not write, also for root.
    std::ofstream(pfad("Reise.apr")) << "andere";
    fs::permissions(pfad("Reise.apr"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(BenenneKnotenUm(1, "Urlaub", "Reise").abbrechen);
    EXPECT_EQ(inhalt("Reise.apr"), "andere");
    EXPECT_EQ(inhalt("Urlaub.apr"), "album");
    EXPECT_EQ(kern().AlbumDaten.Albumdatei, "Urlaub.apr");
    EXPECT_FALSE(fs::exists(album::Sperrdatei(pfad("Reise.apr"))));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_NE(mMeldungen->gezeigt[1].text.find("schreibgeschützt"), std::string::npos) << mMeldungen->gezeigt[1].text;
}
