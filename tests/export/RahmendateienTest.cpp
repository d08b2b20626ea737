// The frame and menu files of a web album: their lines, and every album text escaped for its place.

#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "export/Exportnamen.h"
#include "export/Rahmendateien.h"
#include "support/Testordner.h"

namespace {

using album::kern;
using webexport::CodeHtml;
using webexport::FramesetHtml;
using webexport::MenueHtml;

// Holds the export state that the tests hand to the generators. Only zustand() fills its Album;
// the frameset and tree menu tests pass mZustand without calling it, so the pages they expect do
// not come through a snapshot taken here.
class RahmendateienTest : public testhilfe::ExportTest {
protected:
    webexport::Exportzustand mZustand;
    // The export's state with the album as it is now.
    webexport::Exportzustand& zustand()
    {
        // Built anew on each call, so a test adds its pages first and calls zustand() afterwards.
        mZustand.Album = webexport::ExportalbumAus(webexport::OffenesAlbum());
        return mZustand;
    }
};

// Compares the whole file, so a change to any byte of the frameset has to be repeated here. Only
// the first of the two pages appears, as the source of the frame named text. The menu takes a
// quarter of a window below 700 px but at least 90 px: 400 px gives 100, 320 px gives 90, and 699
// px rounds to 175, the fixed width from 700 px on, so the width does not jump there.
TEST_F(RahmendateienTest, TheFramesetStartsOnTheFirstPageAndNamesTheAlbum)
{
    Seite("Seite 1");
    Seite("Strand & Meer");
    // Standards mode, the language, the border on the frameset it belongs to, named frames, and
    // a menu narrower than 175 px on a phone.
    EXPECT_EQ(FramesetHtml(kern().AlbumDaten, mZustand),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" \"http://www.w3.org/TR/html4/frameset.dtd\">\r\n"
              "<html lang=\"de\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
              "<title>Urlaub wurde mit brisora erstellt</title>\r\n"
              "<script type=\"text/javascript\">function brMenuBreite(){var r=document.getElementById(\"brseiten\");"
              "var w=window.innerWidth;if(r)r.cols=(w<700?Math.max(90,Math.round(w/4)):175)+\",*\";}"
              "window.addEventListener(\"resize\",brMenuBreite);</script>\r\n</head>\r\n"
              "<frameset cols=\"*\" rows=\"*\" onload=\"brMenuBreite()\">\r\n"
              "<frameset id=\"brseiten\" cols=\"175,*\" rows=\"*\" frameborder=1 framespacing=5 border=5>\r\n"
              "<frameset cols=\"*\" rows=\"100%,*\" frameborder=0 framespacing=0 border=0>\r\n"
              "<frame marginwidth=0 marginheight=10 src=\"menu.html\" name=\"menu\" scrolling=\"auto\" title=\"Menü\">\r\n"
              "<frame marginwidth=0 marginheight=0 src=\"code.html\" name=\"code\" scrolling=\"no\" title=\"Baummenü\">\r\n"
              "</frameset>\r\n"
              "<frame marginwidth=0 marginheight=0 src=\"Seite%201.htm\" name=\"text\" title=\"Seite\">\r\n"
              "</frameset>\r\n<noframes>\r\n"
              "<body><p>The <code>NOFRAMES</code> could be help but sorry you have a very old browser change it</p></body>\r\n"
              "</noframes>\r\n</frameset>\r\n</html>\r\n");
}

// Builds the menu twice from the same pages: first with the link colours off and a plain font,
// then with the colours on and every style flag set.
TEST_F(RahmendateienTest, TheFallbackMenuListsEveryPageInTheNormalStyle)
{
    Seite("Seite 1");
    Seite("Grüße & <Küsse>");
    auto& a = kern().AlbumDaten;
    const std::string ohne = MenueHtml(a, mAlbumordner, zustand());
    EXPECT_NE(ohne.find("<body bgcolor=#FFFFFF>\r\n"), std::string::npos);
    // No style flags: two blanks before the size.
    EXPECT_NE(ohne.find("<div style=\"Color:#000000;  font-size:12pt; font-family:'Arial','Helvetica','Liberation Sans','Nimbus Sans','Nimbus Sans L','Arimo','FreeSans',sans-serif;\">\r\n"), std::string::npos);
    // The target is the name the frameset gives its page frame, so a click changes the page and
    // leaves the menu standing.
    EXPECT_NE(ohne.find("<a href=\"Seite%201.htm\" target=\"text\" style=\"white-space:nowrap\">Seite 1</a><br>\r\n"),
              std::string::npos);
    // One name is escaped in two ways: the address percent-encodes its UTF-8 bytes (ü becomes
    // %C3%BC), while the visible text keeps the umlauts and masks only the HTML characters.
    EXPECT_NE(ohne.find("<a href=\"Gr%C3%BC%C3%9Fe%20%26%20%3CK%C3%BCsse%3E.htm\" target=\"text\" style=\"white-space:nowrap\">"
                        "Grüße &amp; &lt;Küsse&gt;</a><br>\r\n"),
              std::string::npos);
    const std::string anfang = "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                               "<title>Brisora Ausweichmenü</title>\r\n</head>\r\n";
    const std::string ende = "</p>\r\n</div>\r\n</body>\r\n</html>\r\n";
    // The searches above accept a match anywhere; these two comparisons pin the head to the very
    // start and the closing tags to the very end.
    EXPECT_EQ(ohne.substr(0, anfang.size()), anfang);
    EXPECT_EQ(ohne.substr(ohne.size() - ende.size()), ende);

    a.Schriften.LinkformatAktiv = album::kWahr;
    // Colours are stored with red in the lowest byte, so 0x0000FF comes out as #FF0000 and
    // 0x102030 as #302010. Three different values show a mix-up of link, vlink and alink.
    a.Schriften.LinkNeu.Farbe = 0x0000FF;
    a.Schriften.LinkBesucht.Farbe = 0x00FF00;
    a.Schriften.LinkAktiv.Farbe = 0xFF0000;
    // The font name tries to leave the style attribute. The quote, semicolon, brace and angle
    // brackets are dropped and the x stays, giving Times New Romanx; that name gets no substitute
    // fonts, only the generic serif.
    a.Schriften.NormalerText = {0x102030, "Times New Roman\";}<x>", 10, album::kWahr, album::kWahr, album::kWahr};
    const std::string mit = MenueHtml(a, mAlbumordner, zustand());
    EXPECT_NE(mit.find("<body bgcolor=#FFFFFF link=#FF0000 vlink=#00FF00 alink=#0000FF>\r\n"), std::string::npos);
    EXPECT_NE(mit.find("<div style=\"Color:#302010; font-weight:bold; font-style:italic; text-decoration:underline;  "
                       "font-size:10pt; font-family:'Times New Romanx',serif;\">"),
              std::string::npos);
}

TEST_F(RahmendateienTest, TheTreeMenuPageCarriesTheAlbumColoursAndOneItemPerPage)
{
    Seite("Seite 1");
    Seite("Ann's \"Tag\"</script>");
    const std::string code = CodeHtml(kern().AlbumDaten, mZustand);
    EXPECT_NE(code.find("var MTMBGColor = \"#0000A0\";\r\n"), std::string::npos);
    EXPECT_NE(code.find("var MTMLinkColor = \"#FFFF00\";\r\n"), std::string::npos);
    EXPECT_NE(code.find("var MTMAhoverColor = \"#FFFFFF\";\r\n"), std::string::npos);
    EXPECT_NE(code.find("var MTMRootColor = \"#FFFF00\";\r\n"), std::string::npos);
    EXPECT_NE(code.find("var MTMTrackColor =\"yellow\";\r\n"), std::string::npos);
    EXPECT_NE(code.find("menu.MTMAddItem(new MTMenuItem(\"Seite 1\",\"Seite%201.htm\", \"text\"));\r\n"), std::string::npos);
    // The page's own closing script tags are allowed. The quote after the tag makes this match
    // only a name written raw, at the point where its JavaScript string ends.
    EXPECT_EQ(code.find("</script>\"") , std::string::npos);
    // The menu's background colour itself, not the name of the script's variable.
    EXPECT_NE(code.find("<body onload=\"MTMStartMenu()\" bgcolor=#0000A0 text=\"#ffffcc\" link=\"yellow\" "
                        "vlink=\"lime\" alink=\"red\">\r\n"),
              std::string::npos);
}

// The inline script of code.html, run by node with our tree-menu script, gives back every name as
// it was: nothing ends the string or the script early.
TEST_F(RahmendateienTest, TheTreeMenuSettingsParseBackToTheNamesWithNode)
{
    if (!NodeDa())
        GTEST_SKIP() << "node is not installed";
    // Each part could break the script in its own way: quotes and the backslash within a string,
    // the closing tag in the HTML parser, and U+2028, which older JavaScript treats as a line end
    // inside a string literal.
    const std::string boese = "Ann's \"Tag\"</script><script>x()</script>\\ \u2028 Grüße";
    kern().AlbumDaten.Albumname = boese;
    Seite(boese);
    Seite("Seite 2");
    const std::string code = CodeHtml(kern().AlbumDaten, mZustand);
    // The match is lazy and ends at the first closing tag, as a browser's parser does. A name
    // written raw would therefore cut the block short and node would fail on it. [\s\S] is needed
    // because a dot does not match line breaks.
    const std::regex block("<script type=\"text/javascript\">\r\n([\\s\\S]*?)</script>");
    std::smatch treffer;
    ASSERT_TRUE(std::regex_search(code, treffer, block));
    const auto mtm = testhilfe::LiesBytes(std::string(testhilfe::kRessourcenOrdner) + "/Menü/mtmcode.js");
    // Node has no window object, so the global object takes its place. The tree-menu script goes
    // ahead of the inline block, which already uses its objects while it runs.
    const std::string skript = "var window = globalThis;\n" + std::string(mtm.begin(), mtm.end()) + "\n" + treffer[1].str()
                               + "\nconsole.log(JSON.stringify([MTMenuText, menu.items.map(function(i){return [i.text,i.url,i.target];})]));\n";
    // JSON adds its own backslashes before quotes and backslashes; the names themselves are
    // unchanged. In the address the slash stays as it is, while U+2028 becomes its three bytes
    // %E2%80%A8.
    EXPECT_EQ(Node(skript),
              "[\"Ann's \\\"Tag\\\"</script><script>x()</script>\\\\ \u2028 Grüße\",[[\"Ann's \\\"Tag\\\"</script>"
              "<script>x()</script>\\\\ \u2028 Grüße\",\"Ann%27s%20%22Tag%22%3C/script%3E%3Cscript%3Ex%28%29%3C/script"
              "%3E%5C%20%E2%80%A8%20Gr%C3%BC%C3%9Fe.htm\",\"text\"],[\"Seite 2\",\"Seite%202.htm\",\"text\"]]]\n");
}

TEST_F(RahmendateienTest, TheStepWritesItsSixteenFilesInListOrder)
{
    Seite("Seite 1");
    const std::string ziel = pfad("web/");
    // The paths are joined by plain appending, so the target must end in a slash.
    std::filesystem::create_directories(ziel);
    const auto ergebnis = webexport::SchreibeRahmendateien(ziel, kern().AlbumDaten, zustand());
    // Stops the test here on a wrong count, since the lines below index the list. The sixteen are
    // the frameset, the script, eleven menu pictures at 2 to 12, and three menu pages.
    ASSERT_EQ(ergebnis.dateien.size(), 16u);
    EXPECT_EQ(ergebnis.dateien[0], ziel + "Urlaub.html");
    EXPECT_EQ(ergebnis.dateien[1], ziel + "mtmcode.js");
    EXPECT_EQ(ergebnis.dateien[2], ziel + "menu-images/menu_bar.gif");
    EXPECT_EQ(ergebnis.dateien[12], ziel + "menu-images/menu_link_default.gif");
    EXPECT_EQ(ergebnis.dateien[13], ziel + "menu.html");
    EXPECT_EQ(ergebnis.dateien[14], ziel + "menu_empty.html");
    EXPECT_EQ(ergebnis.dateien[15], ziel + "code.html");
    EXPECT_TRUE(ergebnis.fehler.empty());
    for (const char* datei : {"Urlaub.html", "mtmcode.js", "menu.html", "code.html"})
        EXPECT_TRUE(std::filesystem::is_regular_file(ziel + datei)) << datei;
    EXPECT_TRUE(std::filesystem::is_directory(ziel + "menu-images"));
    // The list names this file, but the step neither creates it nor reports an error for it.
    EXPECT_FALSE(std::filesystem::exists(ziel + "menu_empty.html"));
}

TEST_F(RahmendateienTest, AnAlbumNamedLikeAFrameFileNeverReplacesIt)
{
    // Pairs an album name with the file name expected for it, without the extension. Blanks and
    // dots at the ends go before the name is compared with the reserved ones, so " menu " also
    // gets the suffix, and case is ignored (Code, INDEX). A name with nothing left, such as "..",
    // becomes Album. Replacement goes by character, not by byte: the two bytes of U+0085 give one
    // underscore.
    struct Fall {
        const char* name;
        const char* datei;
    } faelle[] = {
        {"Urlaub", "Urlaub"},      {"menu", "menu_album"},  {"Code", "Code_album"},   {"INDEX", "INDEX_album"},
        {"daten", "daten_album"},  {"a/../b", "a_.._b"},     {"..", "Album"},         {"", "Album"},
        {"Tab\tName", "Tab_Name"}, {"Grüße", "Grüße"},
        {"Ferien \"Süd\" & <Nord>", "Ferien _Süd_ & _Nord_"}, {"Zeile\u2028zwei\u202Eiwz", "Zeile_zwei_iwz"},
        {"a?b*c#d%e|f:g", "a_b_c_d_e_f_g"}, {" .versteckt. ", "versteckt"}, {"kaputt\xC3(", "kaputt_("},
        {"\xC2\x85", "_"}, {" menu ", "menu_album"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(webexport::AlbumDateiname(f.name), f.datei) << f.name;

    // The same rule through the real step: the frameset has to move aside to menu_album.html.
    kern().AlbumDaten.Albumname = "menu";
    Seite("Seite 1");
    const std::string ziel = pfad("web/");
    std::filesystem::create_directories(ziel);
    webexport::SchreibeRahmendateien(ziel, kern().AlbumDaten, zustand());
    const auto menue = testhilfe::LiesBytes(ziel + "menu.html");
    // This word stands in the title of the fallback menu, so finding it shows that menu.html was
    // not overwritten by the frameset.
    EXPECT_NE(std::string(menue.begin(), menue.end()).find("Ausweichmenü"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ziel + "menu_album.html"));
}

}  // namespace
