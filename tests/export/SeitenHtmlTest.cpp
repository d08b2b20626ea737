// The web page of an album page, read back: element order, links, tips, colours, forwarding,
// escaping, and the media placed beside it.

#include <filesystem>
#include <optional>
#include <regex>
#include <tuple>

#include <gtest/gtest.h>

#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Reihenfolge.h"
#include "album/Schriftstapel.h"
#include "album/Seitentabellen.h"
#include "export/Medien.h"
#include "export/SeitenHtml.h"
#include "export/Webbild.h"
#include "export/Webeffekte.h"
#include "ExportFixture.h"
#include "support/Klangserver.h"
#include "support/TestUmgebung.h"

namespace {

namespace fs = std::filesystem;
using album::kern;

// Records what it was asked to convert and writes a marker file.
struct MerkenderSeitenwandler : webexport::IBildwandler {
    std::vector<std::string> ziele;
    std::vector<std::pair<int32_t, int32_t>> groessen;
    std::vector<std::optional<webexport::Webrahmen>> rahmen;
    Ergebnis Wandle(const webexport::Bildquelle&, const std::string& ziel, int32_t breite, int32_t hoehe, webexport::Bildformat,
                    int32_t, const std::optional<webexport::Webrahmen>& r) override
    {
        ziele.push_back(ziel);
        groessen.emplace_back(breite, hoehe);
        rahmen.push_back(r);
        testhilfe::SchreibeBytes(ziel, {1});
        return Ergebnis::Ok;
    }
};

class SeitenHtmlTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        album::haken().Zuruecksetzen();
        auto& a = kern().AlbumDaten;
        for (const char* n : {"Seite1", "Seite2", "Seite3"})
            a.Seitenliste.push_back({n, "", "", 0});
        a.Seitenanzahl = 3;
        kern().SeitenDaten.resize(2);
        kern().SeitenStatus.resize(2);
        kern().SeitenFenster.resize(2);
        a.Seitenliste[1].Slot = 1;
        fs::create_directories(pfad("web"));
        fs::create_directories(pfad("quelle"));
    }
    void TearDown() override
    {
        album::haken().Zuruecksetzen();
        AlbumTest::TearDown();
    }

    album::tSeite& seite() { return kern().SeitenDaten[1]; }

    webexport::Exportzustand mZustand;
    // The export's state with the album as it is now.
    webexport::Exportzustand& zustand()
    {
        mZustand.Album = webexport::ExportalbumAus(webexport::OffenesAlbum());
        return mZustand;
    }

    album::tTextElement& neuerText(const std::string& text)
    {
        album::tTextElement t;
        t.Eingabetext = text;
        t.Breite = 100;
        t.Hoehe = 20;
        seite().Texte.push_back(t);
        return seite().Texte.back();
    }

    // Writes the page and shows what it reports, as the page-save command does: the open page's
    // record with its order list checked.
    std::string schreibe()
    {
        album::PruefeReihenfolge(1);
        const album::tSeite kopie = seite();  // the page table may grow while a question is open
        EXPECT_TRUE(webexport::SchreibeEinzelseiteHtml(pfad("web/Seite1.htm"), kopie, album::SucheSeite(1, ""),
                                                       webexport::OffenesAlbum(), zustand()));
        album::ZeigeMeldungen(mZustand.NimmNachrichten());
        const auto bytes = testhilfe::LiesBytes(pfad("web/Seite1.htm"));
        return {bytes.begin(), bytes.end()};
    }

    // The ids of the placed elements, in the order they appear.
    static std::vector<std::string> elemente(const std::string& html)
    {
        std::vector<std::string> ids;
        const std::regex muster("<div class=\"e\" id=\"([a-z]+[0-9]+)\"");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), muster); it != std::sregex_iterator(); ++it)
            ids.push_back((*it)[1]);
        return ids;
    }

    // A file in quelle/: for a picture's name a picture `groesse` pixels wide in a colour of its
    // name (pictures of other names differ), else that many bytes.
    std::string quelldatei(const std::string& name, size_t groesse)
    {
        const std::string endung = name.substr(name.rfind('.'));
        const bool bild = endung == ".jpg" || endung == ".gif" || endung == ".bmp" || endung == ".png";
        uint8_t farbe = 7;
        for (const char c : name)
            farbe = static_cast<uint8_t>(farbe * 31 + static_cast<uint8_t>(c));
        testhilfe::SchreibeBytes(pfad("quelle/" + name), bild ? testhilfe::Bmpbild(static_cast<int>(groesse), 1, farbe)
                                                              : std::vector<uint8_t>(groesse, 7));
        return pfad("quelle/" + name);
    }
};

TEST_F(SeitenHtmlTest, ElementeInReihenfolge)
{
    neuerText("eins").ReihenfolgeNr() = 3;
    neuerText("zwei").ReihenfolgeNr() = 2;
    album::tBildElement b;
    b.ReihenfolgeNr() = 1;
    seite().Bilder.push_back(b);
    seite().Reihenfolge = {{}, {1, "bild"}, {2, "text"}, {1, "text"}};
    EXPECT_EQ(elemente(schreibe()), (std::vector<std::string>{"bild1", "text2", "text1"}));
}

TEST_F(SeitenHtmlTest, KeinElementGehtVerloren)
{
    // Two elements claim the same place, one has none, the order list knows neither.
    neuerText("a").ReihenfolgeNr() = 1;
    neuerText("b").ReihenfolgeNr() = 1;
    neuerText("c").ReihenfolgeNr() = 0;
    album::tSuchElement s;
    s.ReihenfolgeNr() = 1;
    seite().Suchmaschinen.push_back(s);
    auto ids = elemente(webexport::SeitenHtml(seite(), "Seite1", 1, pfad("web/"), zustand()));
    EXPECT_EQ(ids, (std::vector<std::string>{"text3", "text1", "text2", "suche1"}));

    ids = elemente(schreibe());  // the writer checks the order list first
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"suche1", "text1", "text2", "text3"}));
}

TEST_F(SeitenHtmlTest, LinkZieleUndVerbotenes)
{
    struct { const char* link; int verhalten; const char* erwartet; } faelle[] = {
        {"http://example.org/a?b=1&c", 0, "<a href=\"http://example.org/a?b=1&amp;c\" style"},
        {"Seite2", 1, "<a href=\"Seite2.htm\" target=\"_top\""},
        {"seite3.htm", 2, "<a href=\"Seite3.htm\" target=\"_blank\""},
        {"<vor>", 0, "<a href=\"Seite2.htm\" style"},
        {"<zurück>", 0, "<a href=\"Seite3.htm\" style"},  // the page list is a ring
    };
    for (const auto& f : faelle) {
        seite() = album::tSeite{};
        auto& t = neuerText("x");
        t.Hyperlink = f.link;
        t.LinkVerhalten() = f.verhalten;
        EXPECT_NE(schreibe().find(f.erwartet), std::string::npos) << f.link;
    }
    // "<inhalt>": the album has no contents page.
    for (const char* boese : {"javascript:alert(1)", "data:text/html,x", "Unbekannt", "<inhalt>"}) {
        seite() = album::tSeite{};
        neuerText("x").Hyperlink = boese;
        EXPECT_EQ(schreibe().find("<a "), std::string::npos) << boese;
    }
}

// A page record is written against the page list it is handed, whatever the open album holds:
// its place there gives its neighbours, and a page outside the list (position 0) has none.
TEST_F(SeitenHtmlTest, LinksFolgenDerUebergebenenSeitenliste)
{
    mZustand.Album.Seitennamen = {"Anfang", "AlbumDirectory", "Ende"};
    struct { int16_t pos; const char* link; const char* erwartet; } faelle[] = {
        {3, "<vor>", "<a href=\"Anfang.htm\""},
        {3, "<zurück>", "<a href=\"AlbumDirectory.htm\""},
        {1, "<inhalt>", "<a href=\"AlbumDirectory.htm\""},  // the list's own contents page
        {1, "ende.htm", "<a href=\"Ende.htm\""},
        {1, "Seite2", nullptr},  // a page of the open album only
        {0, "<vor>", nullptr},
    };
    for (const auto& f : faelle) {
        album::tSeite seite;
        album::tTextElement t;
        t.Eingabetext = "x";
        t.Hyperlink = f.link;
        seite.Texte.push_back(t);
        album::PruefeReihenfolge(seite);
        const std::string html = webexport::SeitenHtml(seite, "Hier", f.pos, pfad("web/"), mZustand);
        if (f.erwartet)
            EXPECT_NE(html.find(f.erwartet), std::string::npos) << f.pos << " " << f.link;
        else
            EXPECT_EQ(html.find("<a "), std::string::npos) << f.pos << " " << f.link;
    }
}

// The web page lists the tips the page shows in play mode, day by day
// (tests/pages/SpielmodusTest.cpp): a ";" at the start of a tip stays text, blanks around go.
TEST_F(SeitenHtmlTest, TippsWieAufDerSeite)
{
    struct Fall {
        const char* liste;
        const char* skript;
    };
    for (const Fall f : {Fall{"erster \"Tipp\";zwei\r\nter;</script>",
                              "var t=[\"erster \\x22Tipp\\x22\",\"zweiter\",\"\\x3C/script\\x3E\"]"},
                         Fall{"Mo;;Mi", "var t=[\"Mo\",\";Mi\"]"}, Fall{" Mo ; Di ;", "var t=[\"Mo\",\"Di\"]"}}) {
        seite() = album::tSeite{};
        auto& t = neuerText("Start");
        t.Tippmodus() = 1;
        t.Tippliste() = f.liste;
        const auto html = schreibe();
        EXPECT_NE(html.find(f.skript), std::string::npos) << f.liste << "\n" << html;
    }
}

TEST_F(SeitenHtmlTest, TexteWachsenMitIhremTextUndBrechenUmWieAufDerSeite)
{
    // The page's size is the least size: a browser that sets the text wider shows all of it.
    struct { int32_t tippmodus; const char* box; } faelle[] = {
        {0, "left:7px;top:9px;min-width:100px;min-height:20px;z-index:1;overflow:visible;white-space:pre;"},
        {1, "left:7px;top:9px;min-width:100px;min-height:20px;z-index:1;overflow:visible;white-space:pre;"},
        {2, "left:7px;top:9px;width:100px;min-height:20px;z-index:1;overflow:visible;white-space:pre-wrap;"},
    };
    for (const auto& f : faelle) {
        seite() = album::tSeite{};
        auto& t = neuerText("zwei\r\nZeilen");
        t.Links = 7;
        t.Oben = 9;
        t.Tippmodus() = f.tippmodus;
        const auto html = schreibe();
        EXPECT_NE(html.find(std::string("id=\"text1\" style=\"") + f.box), std::string::npos) << html;
        EXPECT_EQ(html.find("height:20px"), html.find("min-height:20px") + 4) << html;
    }
}

TEST_F(SeitenHtmlTest, SchriftenAlsStapelMitErsatzUndGattung)
{
    struct { const char* schrift; const char* stapel; } faelle[] = {
        {"Nimbus Sans [urw]", "'Nimbus Sans','Arial','Helvetica','Liberation Sans','Nimbus Sans L','Arimo','FreeSans',sans-serif"},
        {"Nimbus Roman [UKWN]", "'Nimbus Roman','Times New Roman','Times','Liberation Serif','Nimbus Roman No9 L','Tinos','FreeSerif',serif"},
        {"Nimbus Mono PS", "'Nimbus Mono PS','Courier New','Courier','Liberation Mono','Nimbus Mono L','Cousine','FreeMono',monospace"},
        {"DejaVu Sans Mono", "'DejaVu Sans Mono','Bitstream Vera Sans Mono',monospace"},
        {"Liberation Serif", "'Liberation Serif','Times New Roman','Times','Nimbus Roman','Nimbus Roman No9 L','Tinos','FreeSerif',serif"},
        {"Noto Sans Mono CJK", "'Noto Sans Mono CJK',monospace"},
        {"Gentium Book Plus", "'Gentium Book Plus',serif"},
        {"Ubuntu", "'Ubuntu',sans-serif"},
        {"Arial';}</style><x>", "'Arialstylex',sans-serif"},
        {" [urw]", "'Arial','Helvetica','Liberation Sans','Nimbus Sans','Nimbus Sans L','Arimo','FreeSans',sans-serif"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(album::CssSchriftstapel(f.schrift), f.stapel) << f.schrift;

    neuerText("x").Schrift.Schriftart = "Nimbus Sans [urw]";
    EXPECT_NE(schreibe().find("font-family:&#39;Nimbus Sans&#39;,&#39;Arial&#39;"), std::string::npos);

    // A font that is not installed: the family the page drew in follows the asked one, once.
    EXPECT_EQ(album::CssSchriftstapel("Comic Sans MS", "DejaVu Sans [PfEd]"), "'Comic Sans MS','DejaVu Sans','Comic Neue',cursive");
    EXPECT_EQ(album::CssSchriftstapel("Comic Sans MS", "Comic Neue"), "'Comic Sans MS','Comic Neue',cursive");
    EXPECT_EQ(album::CssSchriftstapel("Arial", "arial"), album::CssSchriftstapel("Arial"));
    EXPECT_EQ(album::CssSchriftstapel("Arial", "x';}<"), "'Arial','x','Helvetica','Liberation Sans','Nimbus Sans','Nimbus Sans L','Arimo','FreeSans',sans-serif");
    album::haken().GezeichneteFamilie = [](const album::tSchrift& s) {
        return s.Schriftart == "Comic Sans MS" ? std::string("DejaVu Sans") : s.Schriftart;
    };
    seite().Texte.back().Schrift.Schriftart = "Comic Sans MS";
    EXPECT_NE(schreibe().find("font-family:&#39;Comic Sans MS&#39;,&#39;DejaVu Sans&#39;,&#39;Comic Neue&#39;,cursive"),
              std::string::npos);
}

TEST_F(SeitenHtmlTest, ZeilenImAbstandDerSeite)
{
    auto& t = neuerText("eins\r\nzwei");
    t.Schrift.Groesse = 14;
    EXPECT_EQ(schreibe().find("line-height"), std::string::npos);  // without a page: the browser's own
    album::haken().Zeilenabstand = [](const album::tSchrift& s) { return s.Groesse * 2 + 1; };
    EXPECT_NE(schreibe().find(";font-size:14pt;line-height:29px"), std::string::npos);
    // The box moves by what the page sets the first line lower (or higher) than a browser.
    for (const int versatz : {5, -1}) {
        album::haken().Grundlinienversatz = [versatz](const album::tSchrift&) { return versatz; };
        EXPECT_NE(schreibe().find("line-height:29px;margin-top:" + std::to_string(versatz) + "px"), std::string::npos);
    }
}

TEST_F(SeitenHtmlTest, LinkfarbenNurWennEingeschaltet)
{
    auto& s = kern().AlbumDaten.Schriften;
    s.LinkNeu.Farbe = 0xFF0000;
    s.LinkBesucht.Farbe = 0x800080;
    s.LinkAktiv.Farbe = 0x0000FF;
    seite().Hintergrundfarbe = 0x00A0FF;
    neuerText("zur Seite").Hyperlink = "Seite2";
    // Without the album's link colours a link is pure blue, as the page shows it.
    auto html = schreibe();
    EXPECT_NE(html.find("<body bgcolor=#FFA000>"), std::string::npos);
    // Links that read alike are told apart by the page they lead to.
    EXPECT_NE(html.find("<a href=\"Seite2.htm\" style=\"color:#0000FF\" aria-label=\"zur Seite: Seite2\">zur Seite</a>"),
              std::string::npos) << html;
    s.LinkformatAktiv = -1;
    html = schreibe();
    EXPECT_NE(html.find("<body bgcolor=#FFA000 link=#0000FF vlink=#800080 alink=#FF0000>"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"Seite2.htm\" aria-label=\"zur Seite: Seite2\">zur Seite</a>"), std::string::npos) << html;
}

// A page link differing from the page's name in the case of an umlaut leads to that page.
TEST_F(SeitenHtmlTest, SeitenlinkOhneRuecksichtAufGrossUndKlein)
{
    kern().AlbumDaten.Seitenliste[2].Seitenname = "Übersicht";
    neuerText("hin").Hyperlink = "übersicht";
    const auto html = schreibe();
    EXPECT_NE(html.find("<a href=\"%C3%9Cbersicht.htm\""), std::string::npos) << html;
}

TEST_F(SeitenHtmlTest, Weiterschalten)
{
    struct { int32_t zeit; int16_t seite; const char* erwartet; } faelle[] = {
        {5, 1, "content=\"5; url=Seite2.htm\""},
        {-5, 1, "content=\"5; url=Seite3.htm\""},  // before the first page comes the last
        {7, 3, "content=\"7; url=Seite1.htm\""},
        {0, 1, nullptr},
    };
    for (const auto& f : faelle) {
        auto& a = kern().AlbumDaten;
        for (int i = 1; i <= 3; ++i)
            a.Seitenliste[static_cast<size_t>(i)].Slot = i == f.seite ? 1 : 0;
        seite().Navigation.Weiterschaltzeit() = f.zeit;
        const auto html = schreibe();
        if (f.erwartet) {
            EXPECT_NE(html.find(f.erwartet), std::string::npos) << f.zeit;
        } else {
            EXPECT_EQ(html.find("http-equiv=\"refresh\""), std::string::npos);
        }
    }
}

TEST_F(SeitenHtmlTest, NutzertexteMaskiert)
{
    neuerText("<script>alert('x')</script>\r\nzweite & Zeile").Schrift.Schriftart = "Arial';}</style><script>";
    seite().Titel = "T<i>tel";
    kern().AlbumDaten.Seitenliste[1].Seitenname = "Seite1";
    const auto html = schreibe();
    EXPECT_EQ(html.find("<script>alert"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;<br>zweite &amp; Zeile"), std::string::npos);
    EXPECT_NE(html.find("<title>T&lt;i&gt;tel</title>"), std::string::npos);
    EXPECT_EQ(html.find("</style><script>"), std::string::npos);
}

TEST_F(SeitenHtmlTest, NavigationsknoepfeNurMitZiel)
{
    seite().Navigation.BildZurueck = quelldatei("zurueck.jpg", 3);
    seite().Navigation.BildVor = quelldatei("vor.jpg", 3);
    auto html = schreibe();
    EXPECT_NE(html.find("<a href=\"Seite3.htm\"><img src=\"zurueck.jpg\""), std::string::npos) << html;
    EXPECT_NE(html.find("<a href=\"Seite2.htm\"><img src=\"vor.jpg\""), std::string::npos) << html;
    EXPECT_EQ(mZustand.Medienliste, (std::vector<std::string>{"zurueck.jpg", "vor.jpg"}));

    // A page outside the page list has no neighbours: no buttons, and their pictures stay where they are.
    fs::remove(pfad("web/zurueck.jpg"));
    fs::remove(pfad("web/vor.jpg"));
    mZustand.Medienliste.clear();
    kern().AlbumDaten.Seitenliste[1].Slot = 0;
    html = schreibe();
    EXPECT_EQ(html.find("class=\"nav\""), std::string::npos);
    EXPECT_TRUE(mZustand.Medienliste.empty());
    EXPECT_FALSE(fs::exists(pfad("web/vor.jpg")));
}

TEST_F(SeitenHtmlTest, SuchfeldBringtSkriptUndSuchdatei)
{
    album::tSuchElement s;
    seite().Suchmaschinen.push_back(s);
    const auto html = schreibe();
    EXPECT_NE(html.find("<script src=\"suchscr.js\"></script>"), std::string::npos);
    EXPECT_NE(html.find("brSuche(this,'treffer1')"), std::string::npos);
    EXPECT_TRUE(fs::exists(pfad("web/suchscr.js")));
    EXPECT_TRUE(fs::exists(pfad("web/daten.js")));
    EXPECT_EQ(kern().AlbumDaten.LetzterHTMLOrdner, pfad("web/"));

    seite().Suchmaschinen[1].Frei = -1;
    fs::remove(pfad("web/suchscr.js"));
    fs::remove(pfad("web/daten.js"));
    EXPECT_EQ(schreibe().find("suchscr.js"), std::string::npos);
    EXPECT_FALSE(fs::exists(pfad("web/daten.js")));
}

// Rain and snow on a framed picture keep off the frame, which the web picture holds, as they do in
// play mode: the page tells the script how wide the frame is.
TEST_F(SeitenHtmlTest, RegenUndSchneeBleibenInnerhalbDesRahmens)
{
    const struct {
        const char* effekt;
        const char* rahmen;
        const char* attribute;
    } faelle[] = {
        {"Rain,30,50", "6,50,50,0,None,1,", " data-effekt=\"rain\" data-speed=\"30\" data-dichte=\"50\" data-rahmen=\"6\">"},
        {"Snow,30,50", "9,50,50,0,None,1,", " data-effekt=\"snow\" data-speed=\"30\" data-dichte=\"50\" data-rahmen=\"9\">"},
        {"Rain,30,50", "6,50,50,0,None,0,", " data-effekt=\"rain\" data-speed=\"30\" data-dichte=\"50\">"},
        {"Lake,40,70", "6,50,50,0,None,1,", " data-effekt=\"lake\" data-lakewavespeed=\"40\" data-lakeheight=\"70\">"},
    };
    const std::string bild = quelldatei("see.jpg", 10);
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.effekt) + " " + f.rahmen);
        seite() = album::tSeite{};
        album::tBildElement b;
        b.Bilddatei = bild;
        b.Breite = 50;
        b.Hoehe = 40;
        b.EffektTag() = f.effekt;
        b.RahmenTag() = f.rahmen;
        seite().Bilder.push_back(b);
        const auto html = schreibe();
        EXPECT_NE(html.find(std::string("z-index:1\"") + f.attribute + "<img src="), std::string::npos) << html;
    }
}

// An effect tag comes from the page file: whatever it holds, the page gets whole numbers within
// the dialog's ranges, and effects without a web form stay still pictures.
TEST_F(SeitenHtmlTest, EffekteMitGeprueftenParameternUndIhrenSkripten)
{
    const struct {
        const char* tag;
        const char* attribute;  // "" for none
    } faelle[] = {
        {"Lake,40,70,0,0,0", " data-effekt=\"lake\" data-lakewavespeed=\"40\" data-lakeheight=\"70\">"},
        {"Lake,0,None", " data-effekt=\"lake\" data-lakewavespeed=\"60\" data-lakeheight=\"50\">"},
        {"Lake,999,2.6", " data-effekt=\"lake\" data-lakewavespeed=\"200\" data-lakeheight=\"3\">"},
        {"Rain,1e300,-3,0,0,0", " data-effekt=\"rain\" data-speed=\"100\" data-dichte=\"50\">"},
        {"Snow,\"><script>,7", " data-effekt=\"snow\" data-speed=\"30\" data-dichte=\"7\">"},
        {"Pano,25,250,", " data-effekt=\"pano\" data-speed=\"25\" data-startspeed=\"100\">"},
        {"Pano, 25, 4,", " data-effekt=\"pano\" data-speed=\"25\" data-startspeed=\"4\">"},  // as the dialog writes it
        {"Pano,", " data-effekt=\"pano\" data-speed=\"30\" data-startspeed=\"10\">"},
        {"UnderWater,25,10,10,20", ""},
        {"AnyGif,", ""},
        {"lake,40,50", ""},  // effect words are compared with case, as play mode does
        {"", ""},
    };
    const std::string bild = quelldatei("see.jpg", 10);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        seite() = album::tSeite{};
        album::tBildElement b;
        b.Bilddatei = bild;
        b.Breite = 50;
        b.Hoehe = 40;
        b.EffektTag() = f.tag;
        seite().Bilder.push_back(b);
        for (const auto& name : webexport::EffektSkripte())
            fs::remove(pfad("web/" + name));
        const auto html = schreibe();
        const std::string skript = std::string(f.tag).substr(0, 4) == "Lake" ? "brlake.js"
                                   : std::string(f.tag).substr(0, 4) == "Pano" ? "brpano.js"
                                                                               : "brrain.js";
        if (*f.attribute) {
            EXPECT_NE(html.find(std::string("id=\"bild1\" style=\"left:0px;top:0px;width:50px;height:40px;z-index:1\"")
                                + f.attribute + "<img src=\"see.jpg\""),
                      std::string::npos)
                << html;
            EXPECT_NE(html.find("<script src=\"breffekte.js\" defer></script>\r\n<script src=\"" + skript
                                + "\" defer></script>"),
                      std::string::npos)
                << html;
            EXPECT_EQ(webexport::SeitenSkripte(seite()), (std::vector<std::string>{"breffekte.js", skript}));
            EXPECT_TRUE(fs::exists(pfad("web/breffekte.js")));
            EXPECT_TRUE(fs::exists(pfad("web/" + skript)));
        } else {
            EXPECT_EQ(html.find("data-effekt"), std::string::npos) << html;
            EXPECT_EQ(html.find("breffekte.js"), std::string::npos);
            EXPECT_FALSE(fs::exists(pfad("web/breffekte.js")));
        }
    }
}

// The panorama element carries its whole picture table: every picture up to the highest in use,
// with hotspots that lead to a picture of the table, and no picture the copier refuses.
TEST_F(SeitenHtmlTest, PanoramaMitBildtabelle)
{
    album::tPanoramaElement p;
    p.Breite = 300;
    p.Hoehe = 100;
    p.MaxBild = 3;
    p.AktuellesBild = 1;
    p.Panoramabilder[0].BildURL = quelldatei("rund \"um\".jpg", 10);
    p.Panoramabilder[0].Rundum = -1;
    p.Panoramabilder[0].XStart = 40;
    p.Panoramabilder[0].HotX1 = {10, 0, 5};
    p.Panoramabilder[0].HotY1 = {20, 0, 5};
    p.Panoramabilder[0].HotX2 = {50, 0, 1};
    p.Panoramabilder[0].HotY2 = {60, 0, 9};
    p.Panoramabilder[0].HotZiel = {1, 2, 1, -1, -1, -1, -1, -1, -1, -1, -1};  // the second is empty, the third reversed
    p.Panoramabilder[0].NextBild = 1;
    p.Panoramabilder[0].NextZeit = 2000;
    p.Panoramabilder[1].BildURL = quelldatei("zwei.jpg", 10);
    p.Panoramabilder[1].HotX1[0] = 1;
    p.Panoramabilder[1].HotY1[0] = 1;
    p.Panoramabilder[1].HotX2[0] = 9;
    p.Panoramabilder[1].HotY2[0] = 9;
    p.Panoramabilder[1].HotZiel[0] = 4;  // beyond the highest picture
    p.Panoramabilder[1].NextBild = 7;
    p.Panoramabilder[1].NextZeit = 100;
    p.Panoramabilder[2].BildURL = "javascript:alert(1)";
    p.Panoramabilder[3].BildURL = quelldatei("drei.jpg", 10);
    p.Panoramabilder[4].BildURL = quelldatei("vier.jpg", 10);  // beyond the highest picture
    seite().Panoramen.push_back(p);
    const auto html = schreibe();
    EXPECT_NE(html.find("id=\"panorama1\" style=\"left:0px;top:0px;width:300px;height:100px;z-index:1;"
                        "overflow-x:auto;overflow-y:hidden\" data-effekt=\"spherama\" data-bild=\"1\">"
                        "<img src=\"zwei.jpg\" alt=\"zwei.jpg\" style=\"height:100%;max-width:none\">"
                        "<i hidden class=\"br-bild\" data-nr=\"0\" data-src=\"rund%20%22um%22.jpg\" data-rundum=\"1\" "
                        "data-xstart=\"40\" data-ystart=\"0\" data-next=\"1\" data-nextzeit=\"2000\" "
                        "data-hotspots=\"10 20 50 60 1\"></i>"
                        "<i hidden class=\"br-bild\" data-nr=\"1\" data-src=\"zwei.jpg\" data-rundum=\"0\" "
                        "data-xstart=\"0\" data-ystart=\"0\" data-hotspots=\"\"></i>"
                        "<i hidden class=\"br-bild\" data-nr=\"3\" data-src=\"drei.jpg\" data-rundum=\"0\" "
                        "data-xstart=\"0\" data-ystart=\"0\" data-hotspots=\"\"></i></div>"),
              std::string::npos)
        << html;
    EXPECT_EQ(webexport::SeitenSkripte(seite()),
              (std::vector<std::string>{"breffekte.js", "panorbitbilder.js", "spherama.js"}));
    EXPECT_FALSE(fs::exists(pfad("web/vier.jpg")));
    EXPECT_TRUE(fs::exists(pfad("web/spherama.js")));
}

TEST_F(SeitenHtmlTest, BilderVerkleinertOderOriginal)
{
    auto wandler = std::make_shared<MerkenderSeitenwandler>();
    mZustand.Bildwandler = wandler;
    kern().AlbumDaten.HTMLVerkleinern = -1;
    album::tBildElement b;
    b.Bilddatei = quelldatei("foto #1.jpg", 10);
    b.Breite = 120;
    b.Hoehe = 80;
    b.Link = "<vollbild>";
    seite().Bilder.push_back(b);
    b.Bilddatei = quelldatei("tanz.gif", 10);
    b.EffektTag() = "AnyGif,";
    seite().Bilder.push_back(b);
    kern().AlbumDaten.VollbildImNeuenFenster = -1;

    const auto html = schreibe();
    ASSERT_EQ(wandler->ziele, std::vector<std::string>{pfad("web/Seite1_b1.jpg")});
    EXPECT_EQ(wandler->groessen[0], std::make_pair(120, 80));
    EXPECT_NE(html.find("<a href=\"foto%20%231.jpg\" target=\"_blank\"><img src=\"Seite1_b1.jpg\""), std::string::npos)
        << html;
    EXPECT_NE(html.find("<img src=\"tanz.gif\""), std::string::npos);  // an animation keeps its file
    EXPECT_TRUE(fs::exists(pfad("web/foto #1.jpg")));
    EXPECT_EQ(mZustand.Medienliste, (std::vector<std::string>{"Seite1_b1.jpg", "foto #1.jpg", "tanz.gif"}));
}

TEST_F(SeitenHtmlTest, EinRiesigesElementBekommtHoechstensEinBildDasEineSeiteZeigenKann)
{
    auto wandler = std::make_shared<MerkenderSeitenwandler>();
    mZustand.Bildwandler = wandler;
    kern().AlbumDaten.HTMLVerkleinern = -1;
    album::tBildElement b;
    b.Bilddatei = quelldatei("klein.jpg", 10);
    b.Breite = 18900;
    b.Hoehe = 9450;
    seite().Bilder.push_back(b);
    b.Breite = 400;
    b.Hoehe = 300;
    seite().Bilder.push_back(b);

    const auto html = schreibe();
    ASSERT_EQ(wandler->groessen.size(), 2u);
    EXPECT_EQ(wandler->groessen[0], std::make_pair(webexport::kGroessteWebbildkante, webexport::kGroessteWebbildkante / 2));
    EXPECT_EQ(wandler->groessen[1], std::make_pair(400, 300));
    // The page still shows the element at its size.
    EXPECT_NE(html.find("width:18900px;height:9450px"), std::string::npos) << html;
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Diese Bilder sind größer, als eine Seite zeigen kann; ihre Webbilder wurden verkleinert:\r"
                  + pfad("quelle/klein.jpg") + " (18900 × 9450 → 8192 × 4096)");
}

TEST_F(SeitenHtmlTest, ZweiBilderGleichenNamensAusVerschiedenenOrdnernBehaltenIhrBild)
{
    fs::create_directories(pfad("quelle/zwei"));
    const std::string erstes = quelldatei("foto.jpg", 10);
    const std::string zweites = pfad("quelle/zwei/Foto.jpg");
    testhilfe::SchreibeBytes(zweites, testhilfe::Bmpbild(10, 1, 9));
    for (const auto& datei : {erstes, zweites, erstes}) {
        album::tBildElement b;
        b.Bilddatei = datei;
        b.Breite = 20;
        b.Hoehe = 20;
        seite().Bilder.push_back(b);
    }
    mZustand.Medienliste.clear();
    const auto html = schreibe();
    // The media list (what the mailed archive takes along) names each copy as it was placed.
    EXPECT_EQ(mZustand.Medienliste, (std::vector<std::string>{"foto.jpg", "Foto_2.jpg", "foto.jpg"}));
    EXPECT_EQ(elemente(html), (std::vector<std::string>{"bild1", "bild2", "bild3"}));
    EXPECT_NE(html.find("id=\"bild1\" style=\"left:0px;top:0px;width:20px;height:20px;z-index:1\"><img src=\"foto.jpg\""),
              std::string::npos) << html;
    EXPECT_NE(html.find("z-index:2\"><img src=\"Foto_2.jpg\""), std::string::npos) << html;
    EXPECT_NE(html.find("z-index:3\"><img src=\"foto.jpg\""), std::string::npos) << html;
    EXPECT_EQ(testhilfe::LiesBytes(pfad("web/foto.jpg")), testhilfe::LiesBytes(erstes));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("web/Foto_2.jpg")), testhilfe::Bmpbild(10, 1, 9));

    // Written again in the same run the page keeps the names; no question about sizes is asked.
    EXPECT_NE(schreibe().find("<img src=\"Foto_2.jpg\""), std::string::npos);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(SeitenHtmlTest, DrehungAusDemSeitenrecord)
{
    // The unturned size is text in the page file; it saturates like the record's own sizes. The
    // frame is no border of the box: it is painted into the web picture.
    struct { const char* rahmen; const char* breite; const char* hoehe; const char* groesse; } faelle[] = {
        {"3,0,0,255,None,1,", "40", "30", "width:40px;height:30px"},
        {"1e300,0,0,0,None,1,", "1e300", "2.5", "width:32767px;height:2px"},
        {"-4,0,0,0,None,1,", "1e999", "-1e300", "width:100%;height:100%;transform"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.rahmen);
        seite() = album::tSeite{};
        album::tBildElement b;
        b.Bilddatei = quelldatei("gedreht.jpg", 4);
        b.Breite = 50;
        b.Hoehe = 50;
        b.RahmenTag() = f.rahmen;
        b.Drehwinkel() = 90;
        b.Block.Text[2] = f.breite;  // the drawn size as the page file holds it
        b.Block.Text[3] = f.hoehe;
        seite().Bilder.push_back(b);
        const auto html = schreibe();
        EXPECT_EQ(html.find("border:"), std::string::npos) << html;
        EXPECT_NE(html.find(f.groesse), std::string::npos) << html;
    }
}

TEST_F(SeitenHtmlTest, EinGerahmtesBildTraegtSeinenRahmenImWebbild)
{
    // Also an album that keeps its originals gets a web picture for a framed picture: the frame
    // lives in it. A tiled frame picture from a hidden folder is not published; its colour is.
    auto wandler = std::make_shared<MerkenderSeitenwandler>();
    mZustand.Bildwandler = wandler;
    kern().AlbumDaten.HTMLVerkleinern = 0;
    fs::create_directories(pfad(".privat"));
    const std::string geheim = pfad(".privat/muster.bmp");
    testhilfe::SchreibeBytes(geheim, {1, 2, 3});
    const std::string muster = quelldatei("muster.bmp", 3);
    struct { std::string tag; bool gerahmt; int32_t dicke, licht, schatten, farbe; std::string textur; } faelle[] = {
        {"12,70,30,255,None,1,", true, 12, 70, 30, 255, ""},
        {"1e300,-1e300,50,0," + muster + ",1,", true, 2147483647, -2147483647 - 1, 50, 0, muster},
        {"5,50,50,65280," + geheim + ",1,", true, 5, 50, 50, 65280, ""},
        {"12,70,30,255,None,0,", false, 0, 0, 0, 0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        seite() = album::tSeite{};
        wandler->rahmen.clear();
        album::tBildElement b;
        b.Bilddatei = quelldatei("foto.jpg", 10);
        b.Breite = 120;
        b.Hoehe = 80;
        b.RahmenTag() = f.tag;
        seite().Bilder.push_back(b);
        const auto html = schreibe();
        if (!f.gerahmt) {
            EXPECT_TRUE(wandler->rahmen.empty());
            EXPECT_NE(html.find("<img src=\"foto.jpg\""), std::string::npos) << html;
            continue;
        }
        ASSERT_EQ(wandler->rahmen.size(), 1u);
        ASSERT_TRUE(wandler->rahmen[0].has_value());
        const auto& r = *wandler->rahmen[0];
        EXPECT_EQ(std::tie(r.dicke, r.licht, r.schatten, r.farbe, r.textur),
                  std::tie(f.dicke, f.licht, f.schatten, f.farbe, f.textur));
        EXPECT_NE(html.find("<img src=\"Seite1_b1.jpg\""), std::string::npos) << html;
    }
}

TEST_F(SeitenHtmlTest, KopiereMediumErsetztNieEineAndereDatei)
{
    // The export folder may be the album's own: a file of that name is another page's sound.
    const std::vector<uint8_t> klang = testhilfe::WavBytes(8000, 1, 16, 4);
    struct Fall {
        const char* name;
        std::optional<std::vector<uint8_t>> imZiel;  // nothing: no file of that name
        bool ordner;                                  // a folder of that name
        const char* erwartet;
    } faelle[] = {
        {"fehlt im Ziel", std::nullopt, false, "m.wav"},
        {"dieselben Bytes", klang, false, "m.wav"},
        {"gleiche Größe, andere Bytes", std::vector<uint8_t>(klang.size(), 1), false, "m_2.wav"},
        {"andere Größe", std::vector<uint8_t>(3, 1), false, "m_2.wav"},
        {"ein Ordner", std::nullopt, true, "m_2.wav"},
    };
    const std::string quelle = pfad("quelle/m.wav");
    testhilfe::SchreibeBytes(quelle, klang);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(pfad("web"));
        fs::create_directories(pfad("web"));
        if (f.imZiel)
            testhilfe::SchreibeBytes(pfad("web/m.wav"), *f.imZiel);
        if (f.ordner)
            fs::create_directories(pfad("web/m.wav"));
        mZustand = {};
        mMeldungen->gezeigt.clear();
        EXPECT_EQ(webexport::KopiereMedium(quelle, pfad("web/"), webexport::Medienart::Klang, zustand()), f.erwartet);
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
        EXPECT_EQ(testhilfe::LiesBytes(pfad("web/") + f.erwartet), klang);
        if (f.imZiel) {
            EXPECT_EQ(testhilfe::LiesBytes(pfad("web/m.wav")), *f.imZiel);
        }
        EXPECT_EQ(mZustand.Medienliste, (std::vector<std::string>{f.erwartet}));
    }
    EXPECT_EQ(webexport::KopiereMedium(pfad("quelle/fehlt.jpg"), pfad("web/"), webexport::Medienart::Bild, zustand()), "");
}

TEST_F(SeitenHtmlTest, RelativerBezugUnterhalbDesZielordners)
{
    kern().AlbumDaten.RelBezugErlaubt = -1;
    fs::create_directories(pfad("web/bilder"));
    testhilfe::SchreibeBytes(pfad("web/bilder/a.jpg"), testhilfe::Bmpbild());
    EXPECT_EQ(webexport::KopiereMedium(pfad("web/bilder/a.jpg"), pfad("web/"), webexport::Medienart::Bild, zustand()), "bilder/a.jpg");
    EXPECT_TRUE(mZustand.Medienliste.empty());
    // Outside the folder it is copied.
    EXPECT_EQ(webexport::KopiereMedium(quelldatei("b.jpg", 2), pfad("web/"), webexport::Medienart::Bild, zustand()), "b.jpg");
    EXPECT_TRUE(fs::exists(pfad("web/b.jpg")));
}

}  // namespace

namespace {

TEST_F(SeitenHtmlTest, NurDateienDerPassendenArtAusserhalbVersteckterOrdner)
{
    // A crafted page names files the export must not publish; what fits its element still goes.
    auto wandler = std::make_shared<MerkenderSeitenwandler>();
    mZustand.Bildwandler = wandler;
    fs::create_directories(pfad("quelle/.ssh"));
    testhilfe::SchreibeBytes(pfad("quelle/.ssh/id_ed25519"), {1, 2, 3});
    testhilfe::SchreibeBytes(pfad("quelle/.ssh/foto.jpg"), {1, 2, 3});
    fs::create_symlink(pfad("quelle/.ssh/id_ed25519"), pfad("quelle/harmlos.jpg"));
    fs::create_symlink(pfad("quelle/.ssh/foto.jpg"), pfad("quelle/auch.png"));
    const std::string gut = quelldatei("gut.jpg", 4);
    const std::string klang = quelldatei("lied.mid", 4);

    struct Fall {
        const char* name;
        std::string quelle;
        bool verkleinern;
        const char* grund;  // nullptr: published
    };
    const Fall faelle[] = {
        {"Bild", gut, false, nullptr},
        {"kein Bild", pfad("quelle/.ssh/id_ed25519"), false, "keine Bilddatei"},
        {"versteckter Ordner", pfad("quelle/.ssh/foto.jpg"), false, "in einem versteckten Ordner"},
        {"Verknüpfung auf einen Schlüssel", pfad("quelle/harmlos.jpg"), false, "keine Bilddatei"},
        {"Verknüpfung in einen versteckten Ordner", pfad("quelle/auch.png"), false, "in einem versteckten Ordner"},
        {"verkleinert aus versteckten Ordner", pfad("quelle/.ssh/foto.jpg"), true, "in einem versteckten Ordner"},
        {"Klang als Bild", klang, false, "keine Bilddatei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(pfad("web"));
        fs::create_directories(pfad("web"));
        wandler->ziele.clear();
        mMeldungen->gezeigt.clear();
        mZustand.Medienliste.clear();
        kern().AlbumDaten.HTMLVerkleinern = f.verkleinern ? -1 : 0;
        seite() = album::tSeite{};
        album::tBildElement b;
        b.Bilddatei = f.quelle;
        b.Link = "<vollbild>";
        seite().Bilder.push_back(b);

        const auto html = schreibe();
        const std::string name = fs::path(f.quelle).filename().string();
        if (!f.grund) {
            EXPECT_TRUE(fs::exists(pfad("web/") + name));
            EXPECT_TRUE(mMeldungen->gezeigt.empty());
            continue;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(pfad("web")), {}), 1) << "only the page itself";
        EXPECT_TRUE(wandler->ziele.empty());
        EXPECT_EQ(html.find("src=\"" + name), std::string::npos) << html;
        // The element stays as a visible gap with the file's name, never an image without a source.
        EXPECT_EQ(html.find("src=\"\""), std::string::npos) << html;
        EXPECT_NE(html.find(">" + name + "</span></div>"), std::string::npos) << html;
        EXPECT_TRUE(mZustand.Medienliste.empty());
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Ausrufezeichen);
        EXPECT_EQ(mMeldungen->gezeigt[0].text,
                  "Diese Dateien wurden nicht in die Webseite übernommen:\r" + f.quelle + " (" + f.grund + ")");
    }

    // A sound, a background and a picture link, each judged by its own kind, listed in one notice.
    seite() = album::tSeite{};
    seite().Seitenklang = gut;
    seite().Hintergrundbild = klang;
    neuerText("Link").Hyperlink = pfad("quelle/.ssh/foto.jpg");
    mMeldungen->gezeigt.clear();
    kern().ProgrammOptionen.Sprache = "englisch";
    const auto html = schreibe();
    EXPECT_EQ(html.find("<audio"), std::string::npos);
    EXPECT_EQ(html.find("background="), std::string::npos);
    EXPECT_EQ(html.find("<a href"), std::string::npos);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Note");
    const std::string& text = mMeldungen->gezeigt[0].text;
    EXPECT_NE(text.find(klang + " (not a picture file)"), std::string::npos) << text;
    EXPECT_NE(text.find(gut + " (not a sound file)"), std::string::npos) << text;
    EXPECT_NE(text.find("foto.jpg (in a hidden folder)"), std::string::npos) << text;

    // A text under a sound's name is no sound by its contents: the page stays silent as well.
    const std::string notiz = pfad("quelle/notiz.mp3");
    testhilfe::SchreibeBytes(notiz, {'P', 'I', 'N', ' ', '1', '2', '3', '4'});
    seite() = album::tSeite{};
    seite().Seitenklang = notiz;
    mMeldungen->gezeigt.clear();
    EXPECT_EQ(schreibe().find("<audio"), std::string::npos);
    EXPECT_FALSE(fs::exists(pfad("web/notiz.mp3")));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find(notiz + " (not a sound file)"), std::string::npos) << mMeldungen->gezeigt[0].text;

    // A MIDI sound goes to the web as a rendered sound; one that cannot be rendered leaves the
    // page silent, and the page's notice says which file and why.
    seite() = album::tSeite{};
    seite().Seitenklang = klang;
    mMeldungen->gezeigt.clear();
    EXPECT_EQ(schreibe().find("<audio"), std::string::npos);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "These page sounds are missing from the web album:\r"
                                               + fs::weakly_canonical(klang).string()
                                               + " (The MIDI file is damaged or holds no sound.)");
}

TEST_F(SeitenHtmlTest, DasProgrammLiegtSelbstInEinemVerstecktenOrdner)
{
    // The program folder is ~/.local/share/brisora by default: its own backgrounds still go.
    kern().Programmpfad = pfad(".local/brisora/");
    fs::create_directories(kern().Programmpfad);
    testhilfe::SchreibeBytes(kern().Programmpfad + "Papier.jpg", testhilfe::Bmpbild());
    seite().Hintergrundbild = "Papier.jpg";
    EXPECT_NE(schreibe().find("background=\"Papier.jpg\""), std::string::npos);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    fs::create_directories(kern().Programmpfad + ".geheim");
    testhilfe::SchreibeBytes(kern().Programmpfad + ".geheim/p.jpg", {5});
    seite().Hintergrundbild = kern().Programmpfad + ".geheim/p.jpg";
    EXPECT_EQ(schreibe().find("background="), std::string::npos);  // hidden below it: not
}

}  // namespace
