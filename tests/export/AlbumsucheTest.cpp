// The album search of a search element in the editor: its three preconditions with their messages,
// and the search through the database the album save writes, read back from that file.

#include <filesystem>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "export/Albumsuche.h"
#include "export/Suchdatei.h"

namespace {

using album::kern;
using webexport::Albumsuchergebnis;
using Art = Albumsuchergebnis::Art;

class AlbumsucheTest : public testhilfe::ExportTest {
protected:
    std::vector<std::string> seiten(const Albumsuchergebnis& e)
    {
        std::vector<std::string> namen;
        for (const auto& t : e.treffer)
            namen.push_back(t.seitenname + "|" + t.titel);
        return namen;
    }
};

TEST_F(AlbumsucheTest, PreconditionsEndTheSearchWithTheirMessages)
{
    // Never saved: the first message, even though a database lies in the album folder.
    std::vector<album::Nachricht> gruende;
    const auto sucheAbgebrochen = [&](const std::string& suchtext) {
        const auto ergebnis = webexport::SucheImAlbum(suchtext, false);
        EXPECT_EQ(ergebnis.art, Art::Abgebrochen) << suchtext;
        // The reason is what the search element's command shows.
        EXPECT_EQ(webexport::Albumsuchnachricht(ergebnis), ergebnis.grund);
        gruende.push_back(ergebnis.grund);
    };
    testhilfe::SchreibeBytes(mAlbumordner + "daten.js", {'x'});
    kern().AlbumDaten.Albumpfad.clear();
    sucheAbgebrochen("Strand");
    kern().AlbumDaten.Albumpfad = mAlbumordner;
    sucheAbgebrochen("");
    std::filesystem::remove(mAlbumordner + "daten.js");
    sucheAbgebrochen("Strand");
    ASSERT_EQ(gruende.size(), 3u);
    EXPECT_EQ(gruende[0].text, "Um die Seiten des Albums zu durchsuchen, müssen Sie Ihr Album gespeichert haben");
    EXPECT_EQ(gruende[0].titel, "Suchen nicht möglich");
    EXPECT_EQ(gruende[1].text, "Bitte mindestens einen Suchbegriff eingeben");
    EXPECT_EQ(gruende[1].titel, "Suche");
    EXPECT_EQ(gruende[2].text, "Die Datenbank: " + mAlbumordner + "daten.js\r konnte nicht gefunden werden!");
    for (const auto& m : gruende)
        EXPECT_EQ(m.stil, album::Stil::Ausrufezeichen);

    kern().ProgrammOptionen.Sprache = "englisch";
    sucheAbgebrochen("Strand");
    EXPECT_EQ(gruende.back().text, "The Database: " + mAlbumordner + "daten.js\r could not be founded!");
    EXPECT_EQ(gruende.back().titel, "Search");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the search shows nothing itself
}

TEST_F(AlbumsucheTest, FindsThePagesThatHoldEveryWordReadBackFromTheDatabase)
{
    album::tSeite eins;
    eins.Texte.push_back(Text("Ein Tag am Strand, mit </script> & 'Zitat'"));
    eins.Titel = "Ann's Café";
    Seite("Ann's \"Seite\"", eins);
    album::tSeite zwei;
    zwei.Texte.push_back(Text("Berge und STRANDKORB"));
    Seite("Zwei", zwei);
    Seite("Leer");
    ASSERT_TRUE(webexport::ErzeugeSuchdatei(mAlbumordner, webexport::OffenesAlbum()));

    const struct {
        const char* suchtext;
        bool grossKlein;
        std::vector<std::string> treffer;
    } faelle[] = {
        {"strand", false, {"Ann's \"Seite\"|Ann's Café", "Zwei|"}},
        {"strand", true, {}},
        {"STRAND", true, {"Zwei|"}},
        {"tag strand", false, {"Ann's \"Seite\"|Ann's Café"}},
        {"zitat </script>", false, {"Ann's \"Seite\"|Ann's Café"}},
        {"brisora", false, {"Ann's \"Seite\"|Ann's Café", "Zwei|", "Leer|"}},  // every record holds the product word
        {"meer", false, {}},
        {"  ", false, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.suchtext);
        const auto e = webexport::SucheImAlbum(f.suchtext, f.grossKlein);
        EXPECT_EQ(e.art, Art::Gesucht);
        EXPECT_EQ(seiten(e), f.treffer);
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A database without one record ends with "no data" instead of reading past its end.
TEST_F(AlbumsucheTest, ADatabaseWithoutRecordsGivesNoData)
{
    for (const std::string daten : {"", "var p = new Array(); // Sammlung aller Seiten\r\n\r\n", "p[p.length]"}) {
        EXPECT_EQ(webexport::DurchsucheDaten(daten, "strand", false).art, Art::KeineDaten);
    }
    // A record cut off after its first line still counts, and matches nothing.
    const auto e = webexport::DurchsucheDaten("p[p.length]          = new Eintrag();", "strand", false);
    EXPECT_EQ(e.art, Art::Gesucht);
    EXPECT_TRUE(e.treffer.empty());
}

TEST_F(AlbumsucheTest, TheWordLineIsPreparedAsTheSearchComparesIt)
{
    EXPECT_EQ(webexport::BereiteSuchzeileVor("p[p.length-1].kw     = 'Brisora,Am See; \\x3Cb\\x3E Rom ';", false),
              "    brisora am see  <b> rom   ");
    EXPECT_EQ(webexport::BereiteSuchzeileVor("p[p.length-1].kw     = 'Brisora,Am See';", true), "    Brisora Am See  ");
    EXPECT_EQ(webexport::BereiteSuchzeileVor("kurz", false), "  ");
}

TEST_F(AlbumsucheTest, TheResultIsShownInTheUsersLanguage)
{
    using webexport::Albumsuchnachricht;
    const album::Nachricht gefunden = Albumsuchnachricht({Art::Gesucht, {{"Zwei", ""}, {"Ann", "Ann's Café"}}, {}});
    EXPECT_EQ(gefunden.text, "Gefunden auf den Seiten:\rZwei\rAnn (Ann's Café)");
    EXPECT_EQ(gefunden.stil, album::Stil::Information);
    EXPECT_EQ(gefunden.titel, "Suche");
    EXPECT_EQ(Albumsuchnachricht({Art::Gesucht, {}, {}}).text, "Keine Seite enthält die Suchbegriffe.");
    kern().ProgrammOptionen.Sprache = "englisch";
    const album::Nachricht leer = Albumsuchnachricht({Art::KeineDaten, {}, {}});
    EXPECT_EQ(leer.text, "The database holds no pages. Save the album to make it anew.");
    EXPECT_EQ(leer.titel, "Search");
}

}  // namespace
