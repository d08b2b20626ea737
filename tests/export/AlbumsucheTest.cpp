// The album search of a search element in the editor: its three preconditions with their messages,
// the search through the database the album save writes, read back from that file, and its rule,
// which is the web album's search page's.

#include <filesystem>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "support/Testordner.h"
#include "album/Kern.h"
#include "export/Albumsuche.h"
#include "export/Maskierung.h"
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
        const auto ergebnis = webexport::SucheImAlbum(suchtext);
        EXPECT_EQ(ergebnis.art, Art::Abgebrochen) << suchtext;
        // The reason is what the search element's command shows.
        EXPECT_EQ(webexport::Albumsuchnachricht(ergebnis), std::optional(ergebnis.grund));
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
        std::vector<std::string> treffer;
    } faelle[] = {
        {"strand", {"Ann's \"Seite\"|Ann's Café", "Zwei|"}},
        {"STRAND", {"Ann's \"Seite\"|Ann's Café", "Zwei|"}},
        {"tag strand", {"Ann's \"Seite\"|Ann's Café"}},
        {"zitat </script>", {"Ann's \"Seite\"|Ann's Café"}},
        {"café", {"Ann's \"Seite\"|Ann's Café"}},  // the title counts
        {"brisora", {"Ann's \"Seite\"|Ann's Café", "Zwei|", "Leer|"}},  // every record holds the product word
        {"meer", {}},
        {"  ", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.suchtext);
        const auto e = webexport::SucheImAlbum(f.suchtext);
        EXPECT_EQ(e.art, Art::Gesucht);
        EXPECT_EQ(seiten(e), f.treffer);
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// The program and the web album's search page answer alike: the same queries over one database,
// through the search of a search element and through the page's own script under node.
TEST_F(AlbumsucheTest, TheProgramAndTheWebPageFindTheSamePages)
{
    if (!NodeDa())
        GTEST_SKIP() << "node is not installed";
    album::tBildElement bild;
    album::tSeite ruegen;
    ruegen.Titel = "Binz";
    ruegen.Beschreibung = "Ein Tag am Strand, (Sellin;Baabe)!";
    ruegen.Texte.push_back(Text("Übermut tut selten gut\r\nΟΔΟΣ"));
    bild.Bilddatei = "/fotos/IMG_0002.JPG";
    ruegen.Bilder.push_back(bild);
    Seite("Rügen", ruegen);
    album::tSeite mac;
    mac.Texte.push_back(Text("Straße\u00A0Ærø\u3000İstanbul"));
    bild.Bilddatei = "/fotos/U\u0308bermut am Meer.jpg";  // decomposed, as a Mac names files
    mac.Bilder.push_back(bild);
    mac.Titel = "Ann's Café";
    Seite("Mac", mac);
    Seite("Leer");
    ASSERT_TRUE(webexport::ErzeugeSuchdatei(mAlbumordner, webexport::OffenesAlbum()));

    const std::vector<std::string> anfragen = {
        "Binz", "binz", "BINZ", "IMG_0002", "img_0002.jpg", "0002", "strand", "STRAND tag", "sellin", "baabe",
        "übermut", "ÜBERMUT", "U\u0308bermut", "uebermut", "οδος", "οδοσ", "ΟΔΟΣ", "straße", "STRASSE", "ærø", "ÆRØ",
        "istanbul", "İstanbul", "café", "ann", "ann's", "rügen binz", "binz meer", "meer", "brisora", "Leer", "",
        " , ; ", "(binz)"};
    std::vector<std::string> programm;
    for (const auto& anfrage : anfragen) {
        std::string seiten;
        for (const auto& t : webexport::SucheImAlbum(anfrage).treffer)
            seiten += t.seitenname + ".htm|";
        programm.push_back(seiten);
    }
    std::string liste;
    for (const auto& anfrage : anfragen)
        liste += (liste.empty() ? "" : ",") + std::string("\"") + webexport::JsText(anfrage) + "\"";
    const auto such = testhilfe::LiesBytes(std::string(testhilfe::kRessourcenOrdner) + "/suchscr.js");
    const auto daten = testhilfe::LiesBytes(mAlbumordner + "daten.js");
    const std::string antwort = Node(
        std::string(such.begin(), such.end()) + "\n" + std::string(daten.begin(), daten.end())
        + "\n[" + liste + "].forEach(function(q){var g=splitter(q),r='';"
          "for(var i=0;i<p.length;i++)if(g.length&&brPasst(p[i],g))r+=p[i].url+'|';console.log(r);});\n");
    std::vector<std::string> web;
    for (size_t anfang = 0, ende; (ende = antwort.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
        web.push_back(antwort.substr(anfang, ende - anfang));
    ASSERT_EQ(web.size(), anfragen.size()) << antwort;
    for (size_t i = 0; i < anfragen.size(); ++i)
        EXPECT_EQ(programm[i], web[i]) << "query \"" << anfragen[i] << "\"";
    // The answers the user was missing in the program.
    EXPECT_EQ(programm[0], "Rügen.htm|");
    EXPECT_EQ(programm[3], "Rügen.htm|");
    EXPECT_EQ(programm[6], "Rügen.htm|");
    EXPECT_EQ(programm[10], "Rügen.htm|Mac.htm|");
}

// A database without one record ends with "no data" instead of reading past its end.
TEST_F(AlbumsucheTest, ADatabaseWithoutRecordsGivesNoData)
{
    for (const std::string daten : {"", "var p = new Array(); // Sammlung aller Seiten\r\n\r\n", "p[p.length]"}) {
        EXPECT_EQ(webexport::DurchsucheDaten(daten, "strand").art, Art::KeineDaten);
    }
    // A record cut off after its first line still counts, and matches nothing.
    const auto e = webexport::DurchsucheDaten("p[p.length]          = new Eintrag();", "strand");
    EXPECT_EQ(e.art, Art::Gesucht);
    EXPECT_TRUE(e.treffer.empty());
}

// A text's words as the search compares them: split at blanks and marks, every letter's case
// ignored, composed and decomposed letters alike.
TEST_F(AlbumsucheTest, AllTheWordsOfATextWithoutCase)
{
    const struct {
        const char* text;
        std::vector<std::string> woerter;
    } faelle[] = {
        {"Brisora,Am See; Rom ", {"brisora", "am", "see", "rom"}},
        {"IMG_0002.JPG Ann's(Strand)!?", {"img_0002", "jpg", "ann", "s", "strand"}},
        {"ÜBERMUT Ærø ÇA", {"übermut", "ærø", "ça"}},
        {"U\u0308bermut", {"übermut"}},                                  // decomposed as a Mac names files
        {"ΟΔΟΣ Σ", {"οδοσ", "σ"}},                                          // no final sigma of its own
        {"a\u00A0b\u3000c\u2028d\te\u200Af", {"a", "b", "c", "d", "e", "f"}},  // every blank a script knows
        {"a-b_c/d", {"a-b_c/d"}},
        {"", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(webexport::Suchwoerter(f.text), f.woerter);
    }
}

TEST_F(AlbumsucheTest, TheResultIsShownInTheUsersLanguage)
{
    using webexport::Albumsuchnachricht;
    const Albumsuchergebnis gefunden{Art::Gesucht, {{"Zwei", ""}, {"Ann", "Ann's Café"}, {"Drei", "Drei"}}, {}};
    EXPECT_EQ(Albumsuchnachricht(gefunden), std::nullopt);  // the pages are offered instead
    EXPECT_EQ(webexport::Fundzeilen(gefunden), (std::vector<std::string>{"Zwei", "Ann (Ann's Café)", "Drei"}));
    const auto nichts = Albumsuchnachricht({Art::Gesucht, {}, {}});
    ASSERT_TRUE(nichts);
    EXPECT_EQ(nichts->text, "Keine Seite enthält die Suchbegriffe.");
    EXPECT_EQ(nichts->stil, album::Stil::Information);
    EXPECT_EQ(nichts->titel, "Suche");
    kern().ProgrammOptionen.Sprache = "englisch";
    const auto leer = Albumsuchnachricht({Art::KeineDaten, {}, {}});
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->text, "The database holds no pages. Save the album to make it anew.");
    EXPECT_EQ(leer->titel, "Search");
}

}  // namespace
