// The search database: its records, what each holds, and that the browser reads back every text.

#include <filesystem>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "export/Suchdatei.h"
#include "support/Testordner.h"

namespace {

using album::kern;
using webexport::ErzeugeSuchdatei;

// Adds reading daten.js back as raw bytes, so that line ends and encoded characters are compared
// exactly as they were written.
class SuchdateiTest : public testhilfe::ExportTest {
protected:
    std::string Datenjs(const std::string& ordner)
    {
        const auto bytes = testhilfe::LiesBytes(ordner + "daten.js");
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(SuchdateiTest, OnePageGivesOneRecordBetweenTheFixedLines)
{
    album::tSeite seite;
    seite.Texte.push_back(Text("Sonne"));
    // The carriage return, the line feed and the apostrophe each become one space among the
    // keywords: "Zeile 1", two spaces, then "Jo s Strand".
    seite.Texte.push_back(Text("Zeile 1\r\nJo's Strand"));
    auto frei = Text("gelöscht");
    // Marks the text as deleted; it must not turn up among the keywords.
    frei.Frei = album::kWahr;
    seite.Texte.push_back(frei);
    album::tBildElement bild;
    bild.Bilddatei = "/fotos/urlaub/strand.jpg";
    seite.Bilder.push_back(bild);
    album::tPanoramaElement pano;
    // The panorama's pictures count from 1 up to MaxBild, so eins.jpg and zwei.jpg are exported
    // and entry 0 is not. The path is cut at backslashes as well as at slashes.
    pano.MaxBild = 2;
    pano.Panoramabilder[0].BildURL = "/p/null.jpg";
    pano.Panoramabilder[1].BildURL = "C:\\p\\eins.jpg";
    pano.Panoramabilder[2].BildURL = "/p/zwei.jpg";
    seite.Panoramen.push_back(pano);
    seite.Titel = "Am Meer";
    // A description of nothing but spaces counts as empty, so the record has no desc line.
    seite.Beschreibung = "   ";
    Seite("Seite 1", seite);
    EXPECT_TRUE(ErzeugeSuchdatei(mAlbumordner, webexport::OffenesAlbum()));
    EXPECT_EQ(Datenjs(mAlbumordner),
              "var p = new Array(); // Sammlung aller Seiten\r\n\r\n"
              "p[p.length]          = new Eintrag();\r\n"
              "p[p.length-1].kw     = 'Brisora,Sonne Zeile 1  Jo s Strand ';\r\n"
              "p[p.length-1].url    = 'Seite 1.htm';\r\n"
              "p[p.length-1].Bilder = 'strand.jpg eins.jpg zwei.jpg '\r\n"
              "p[p.length-1].title  = 'Am Meer';\r\n"
              "\r\n"
              "for (var i=0; i < p.length; i++)\r\n"
              "  p[i].kw = splitter(p[i].kw);\r\n"
              "function Eintrag(kw, url, title, Bilder, desc)\r\n{\r\n"
              "  this.kw     = kw;\r\n  this.url    = url;\r\n  this.title  = title;\r\n"
              "  this.Bilder  = Bilder;\r\n  this.desc   = desc;\r\n}\r\n\r\n\r\n");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(SuchdateiTest, PagesWithoutAFileAreLeftOutAndOpenPagesGiveWhatTheyShow)
{
    album::tSeite eins;
    eins.Texte.push_back(Text("gespeichert"));
    SeiteAufPlatte("Eins", eins);
    SeiteAufPlatte("Zwei");
    // The page stays in the album's list but has nothing to read. It is passed over without a
    // message, and the result is still a success.
    std::filesystem::remove(mAlbumordner + "Zwei.apg");
    const int16_t drei = Seite("Drei");
    // Changed in memory after the page was made, so the text can only come from the open page.
    kern().SeitenDaten[static_cast<size_t>(drei)].Texte.push_back(Text("ungespeichert"));
    EXPECT_TRUE(ErzeugeSuchdatei(mAlbumordner, webexport::OffenesAlbum()));
    const std::string js = Datenjs(mAlbumordner);
    EXPECT_NE(js.find("'Brisora,gespeichert ';\r\np[p.length-1].url    = 'Eins.htm';"), std::string::npos);
    EXPECT_EQ(js.find("Zwei.htm"), std::string::npos);
    EXPECT_NE(js.find("'Brisora,ungespeichert ';\r\np[p.length-1].url    = 'Drei.htm';"), std::string::npos);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(SuchdateiTest, ADamagedPageFileIsReportedOnceAndTheOthersAreWritten)
{
    SeiteAufPlatte("Eins");
    SeiteAufPlatte("Zwei");
    SeiteAufPlatte("Drei");
    testhilfe::SchreibeBytes(mAlbumordner + "Zwei.apg", {1, 2, 3});
    // A second damaged file, to show that two failures still give a single reason.
    testhilfe::SchreibeBytes(mAlbumordner + "Drei.apg", {1, 2, 3});
    // The result is a failure although daten.js is written with the pages that could be read.
    const auto erfolg = ErzeugeSuchdatei(mAlbumordner, webexport::OffenesAlbum());
    const std::string js = Datenjs(mAlbumordner);
    EXPECT_NE(js.find("'Eins.htm'"), std::string::npos);
    EXPECT_EQ(js.find("'Zwei.htm'"), std::string::npos);
    // An ASSERT, because the reason is dereferenced next and would not be there after a success.
    ASSERT_FALSE(erfolg);
    EXPECT_EQ(erfolg.grund()->text.rfind("Fehler beim generieren der Suchdatei: " + mAlbumordner + "daten.js\r", 0), 0u);
    EXPECT_EQ(erfolg.grund()->stil, album::Stil::Stopp);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // told by the caller
}

// The browser's view: node loads our search script and the database and finds pages by words of
// their texts, titles and pictures, whatever characters the album holds.
TEST_F(SuchdateiTest, TheSearchScriptReadsEveryTextBackAndFindsATitleWithAnApostrophe)
{
    if (!NodeDa())
        GTEST_SKIP() << "node is not installed";
    album::tSeite eins;
    // Characters that could end the script or the string early if written as they are: a closing
    // script tag, a backslash and the line separator U+2028.
    eins.Texte.push_back(Text("Wir waren am </script> Strand\\ \u2028 & <b>"));
    // The title must come back with its apostrophe, unlike the keywords, where it becomes a space.
    eins.Titel = "Ann's Café";
    eins.Beschreibung = "Zwei\r\nZeilen 'da'";
    album::tBildElement bild;
    bild.Bilddatei = "/f/O'Neil.jpg";
    eins.Bilder.push_back(bild);
    Seite("Ann's \"Seite\"", eins);
    album::tSeite zwei;
    zwei.Texte.push_back(Text("Berge"));
    Seite("Zwei", zwei);
    EXPECT_TRUE(ErzeugeSuchdatei(mAlbumordner, webexport::OffenesAlbum()));
    const auto such = testhilfe::LiesBytes(std::string(testhilfe::kRessourcenOrdner) + "/suchscr.js");
    // The search script has to come first, since daten.js calls its splitter while loading. finde
    // splits the query with the same splitter and collects the addresses of the pages that brPasst
    // accepts.
    const std::string skript =
        std::string(such.begin(), such.end()) + "\n" + Datenjs(mAlbumordner)
        + "\nfunction finde(q){var g=splitter(q);var r=[];for(var i=0;i<p.length;i++)if(brPasst(p[i],g))r.push(p[i].url);return r;}\n"
          "console.log(JSON.stringify([p[0].title, p[0].desc, p[0].Bilder, p[0].url, finde(\"ann\"), finde(\"strand\"),"
          " finde(\"berge\"), finde(\"o neil\"), p[0].kw.indexOf(\"</script>\") >= 0]));\n";
    // Queries in small letters find "Ann's", "Strand" and "O'Neil.jpg", so neither case nor the
    // apostrophe matters. The last value shows that the closing script tag is still whole among
    // the keywords.
    EXPECT_EQ(Node(skript), "[\"Ann's Café\",\"Zwei\\r\\nZeilen 'da'\",\"O'Neil.jpg \",\"Ann's \\\"Seite\\\".htm\","
                            "[\"Ann's \\\"Seite\\\".htm\"],[\"Ann's \\\"Seite\\\".htm\"],[\"Zwei.htm\"],"
                            "[\"Ann's \\\"Seite\\\".htm\"],true]\n");
}

}  // namespace
