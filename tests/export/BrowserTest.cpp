// An exported album as a visitor sees it: opened from disk in headless Chromium, the tree menu
// shows, opens a page, and the search page finds a title with an apostrophe; the lake, rain,
// snow, scrolling-panorama and 360° panorama elements move, and show their still pictures with
// scripts off; all without one script error. The pages look as the album's: no text cut off, every
// font installed or generic, frames in the pictures. A page sound plays after the first click,
// its button covering nothing. Every file the export writes is correct HTML (tidy finds no
// error). Skipped where node or chromium (or tidy) is missing.

#include <array>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "export/Exportlauf.h"
#include "export/Generatorschritte.h"
#include "export/Spezialseiten.h"
#include "export/Webbild.h"
#include "imaging/Bildladen.h"
#include "export/Webbildwandler.h"
#include "imaging/cDIBSection.h"
#include "platform/Midiklang.h"
#include "platform/Textteile.h"
#include "support/Klangserver.h"
#include "support/Midinote.h"
#include "support/Exporttakte.h"
#include "support/Testordner.h"
#include "support/WarteBis.h"

namespace {

using album::kern;

class BrowserTest : public testhilfe::ExportTest {
protected:
    static bool BrowserDa()
    {
        return NodeDa() && std::system("command -v chromium >/dev/null 2>&1") == 0;
    }

    // A word for the shell, in single quotes.
    static std::string Wort(const std::string& text)
    {
        std::string aus = "'";
        for (char c : text)
            aus += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return aus + "'";
    }

    // Every HTML file the export wrote into `ordner`: tidy finds no error in it (warnings about
    // the presentational attributes the pages keep are not errors), it names its document type
    // and language, and none of the faults seen before is back.
    void PruefeHtml(const std::string& ordner)
    {
        if (std::system("command -v tidy >/dev/null 2>&1") != 0) {
            ADD_FAILURE() << "tidy is not installed (scripts/deps.sh installs it)";
            return;
        }
        int dateien = 0;
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            const std::string endung = e.path().extension().string();
            if (endung != ".htm" && endung != ".html")
                continue;
            ++dateien;
            const std::string datei = e.path().string();
            const int rc = std::system(("tidy -errors -q " + Wort(datei) + " > " + Wort(pfad("tidy.log")) + " 2>&1").c_str());
            const auto log = testhilfe::LiesBytes(pfad("tidy.log"));
            EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) < 2) << datei << "\n" << std::string(log.begin(), log.end());
            const auto bytes = testhilfe::LiesBytes(datei);
            const std::string html(bytes.begin(), bytes.end());
            EXPECT_EQ(html.rfind("<!DOCTYPE", 0), 0u) << datei;
            EXPECT_NE(html.find("<html lang=\""), std::string::npos) << datei;
            EXPECT_EQ(html.find("</frameset "), std::string::npos) << datei;
            EXPECT_EQ(html.find("MTMBGColor text="), std::string::npos) << datei;
            EXPECT_EQ(html.find("<span style=\"Color"), std::string::npos) << datei;
        }
        EXPECT_GT(dateien, 0);
    }

    // Exports the album into web/ as the export window does, to its end; the folder.
    std::string Exportiere(std::shared_ptr<webexport::IBildwandler> wandler = nullptr)
    {
        const std::string ziel = pfad("web/");
        webexport::Exportdienste d;
        d.PfadSuchen = [ziel](const std::string&) { return ziel; };
        if (wandler)
            d.Bildwandler = std::move(wandler);
        webexport::Exportlauf lauf(false, webexport::OffenesAlbum(), d);
        testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());
        return ziel;
    }

    // A text a written file holds, or (`darin` false) must not hold.
    struct Fundstelle {
        std::string datei;
        std::string teil;
        bool darin = true;
    };
    void PruefeInhalt(const std::string& ziel, const std::vector<Fundstelle>& fundstellen)
    {
        for (const Fundstelle& f : fundstellen) {
            const auto bytes = testhilfe::LiesBytes(ziel + f.datei);
            const std::string html(bytes.begin(), bytes.end());
            EXPECT_EQ(html.find(f.teil) != std::string::npos, f.darin) << f.datei << ": " << f.teil << "\n" << html;
        }
    }

    // Where a check script leaves its screenshot: in the test's folder, or, to look at it
    // afterwards, at the path in BRISORA_BROWSER_BILD.
    std::string Bildpfad(const std::string& name)
    {
        const char* behalten = std::getenv("BRISORA_BROWSER_BILD");
        return behalten ? behalten : pfad(name);
    }

    // Runs a check script and expects it to pass with each of `erwartet` in its output.
    void PruefeImBrowser(const std::string& skript, const std::vector<std::string>& argumente,
                         const std::vector<std::string>& erwartet = {})
    {
        const auto [ok, text] = Pruefe(skript, argumente);
        EXPECT_TRUE(ok) << text;
        for (const std::string& teil : erwartet)
            EXPECT_NE(text.find(teil), std::string::npos) << teil << " not in:\n" << text;
    }

    // Runs a check script of browser/ with its arguments (each quoted); its output, and whether it passed.
    std::pair<bool, std::string> Pruefe(const std::string& skript, const std::vector<std::string>& argumente)
    {
        std::string befehl = "BRISORA_CHROMIUM_PROFIL=" + Wort(pfad("profil")) + " node "
                             + Wort(std::string(testhilfe::kExportTestquellen) + "/browser/" + skript);
        for (const auto& a : argumente)
            befehl += " " + Wort(a);
        befehl += " > " + Wort(pfad("browser.log")) + " 2>&1";
        const int rc = std::system(befehl.c_str());
        const auto log = testhilfe::LiesBytes(pfad("browser.log"));
        return {rc == 0, std::string(log.begin(), log.end())};
    }
};

// A 24-bit BMP of w × h with coloured stripes and a gradient, so that every move shows.
void SchreibeStreifenbild(const std::string& pfad, int w, int h)
{
    testhilfe::SchreibeBytes(pfad, testhilfe::Bmpbild(w, h, [w, h](int x, int y, uint8_t* p) {
        const bool streifen = (x / 16) % 2 == 0;
        p[0] = static_cast<uint8_t>(streifen ? 255 * y / h : 40);
        p[1] = static_cast<uint8_t>(255 * x / w);
        p[2] = static_cast<uint8_t>(streifen ? 60 : 230);
    }));
}

TEST_F(BrowserTest, TheAlbumOpenedFromDiskShowsItsMenuOpensAPageAndFindsAWord)
{
    if (!BrowserDa())
        GTEST_SKIP() << "node or chromium is not installed";
    kern().AlbumDaten.Albumname = "Ferien \"Süd\" & <Nord>";
    album::tSeite start;
    start.Hintergrundfarbe = 0xE0F0FF;
    start.Texte.push_back(Text("Willkommen im Album"));
    start.Titel = "Start";
    Seite("Start", start);
    album::tSeite ann;
    ann.Texte.push_back(Text("Ein Tag am Strand mit </script> und 'Zitat'"));
    ann.Titel = "Ann's Café";
    SeiteAufPlatte("Ann's Seite", ann);
    album::tSeite suchen;
    suchen.Texte.push_back(Text("Suchen"));
    album::tSuchElement feld;
    feld.Oben = 100;
    feld.Links = 100;
    feld.Breite = 420;
    feld.Hoehe = 120;
    suchen.Suchmaschinen.push_back(feld);
    Seite("Suchen", suchen);

    const std::string ziel = Exportiere();
    ASSERT_TRUE(mMeldungen->gezeigt.empty());

    const std::string bild = Bildpfad("menu.png");
    PruefeImBrowser("pruefe_album.js",
                    {ziel + "Ferien _Süd_ & _Nord_.html", bild, "Ann's Seite", "Suchen.htm", "strand", "Ann's Café"},
                    {"menu: [\"Start\",\"Ann's Seite\",\"Suchen\"]"});
    EXPECT_TRUE(std::filesystem::file_size(bild) > 0);
    PruefeHtml(ziel);
}

TEST_F(BrowserTest, EffekteBewegenSichUndStehenOhneSkripte)
{
    if (!BrowserDa())
        GTEST_SKIP() << "node or chromium is not installed";
    const std::string streifen = pfad("bilder/streifen.bmp");
    const std::string breit = pfad("bilder/breit 'rund'.bmp");
    std::filesystem::create_directories(pfad("bilder"));
    SchreibeStreifenbild(streifen, 160, 100);
    SchreibeStreifenbild(breit, 640, 100);

    album::tSeite seite;
    auto effekt = [&](int16_t links, int16_t oben, const std::string& datei, const std::string& tag) {
        album::tBildElement b;
        b.Links = links;
        b.Oben = oben;
        b.Breite = 160;
        b.Hoehe = 100;
        b.Bilddatei = datei;
        b.EffektTag() = tag;
        b.LinkVerhalten() = -1;
        seite.Bilder.push_back(b);
    };
    effekt(10, 10, streifen, "Lake,20,50,0,0,0");
    effekt(180, 10, streifen, "Rain,20,80,0,0,0");
    effekt(350, 10, streifen, "Snow,20,40,0,0,0");
    effekt(10, 130, breit, "Pano,20,4,");
    album::tPanoramaElement p;
    p.Links = 180;
    p.Oben = 130;
    p.Breite = 300;
    p.Hoehe = 100;
    p.MaxBild = 1;
    p.Panoramabilder[0].BildURL = breit;
    p.Panoramabilder[0].Rundum = -1;
    p.Panoramabilder[1].BildURL = streifen;
    seite.Panoramen.push_back(p);
    Seite("Effekte", seite);

    const std::string ziel = Exportiere();
    ASSERT_TRUE(mMeldungen->gezeigt.empty());
    PruefeHtml(ziel);

    PruefeImBrowser("pruefe_effekte.js",
                    {ziel + "Effekte.htm", Bildpfad("effekte.png"), "bild1", "bild2", "bild3", "bild4", "panorama1"},
                    {"bewegt: [\"bild1\",\"bild2\",\"bild3\",\"bild4\",\"panorama1\"]"});
}

TEST_F(BrowserTest, ARefusedPageOrPictureLeavesNoReferenceThatLeadsNowhere)
{
    // A page whose name is too long for a file: on the contents page, linked from a text, and
    // between the start page and "Berge" in the page list.
    const std::string lang(252, 'L');
    std::filesystem::create_directories(pfad("bilder/.privat"));
    SchreibeStreifenbild(pfad("bilder/vor.bmp"), 32, 16);
    SchreibeStreifenbild(pfad("bilder/.privat/geheim.bmp"), 32, 16);
    album::tSeite start;
    start.Navigation.BildVor = pfad("bilder/vor.bmp");
    start.Navigation.BildZurueck = pfad("bilder/vor.bmp");
    start.Texte.push_back(Text("Mehr dazu", lang + ".htm"));
    for (const std::string& datei : {pfad("bilder/.privat/geheim.bmp"), pfad("bilder/fehlt.bmp")}) {
        album::tBildElement b;
        b.Bilddatei = datei;
        b.Oben = 100;
        b.Breite = 64;
        b.Hoehe = 32;
        b.Link = "<vollbild>";
        start.Bilder.push_back(b);
    }
    Seite("Start", start);
    Seite(lang, start);
    Seite("Berge", start);
    webexport::Generatordienste generator;
    ASSERT_TRUE(webexport::ErzeugeInhaltsverzeichnis(false, generator));

    const std::string ziel = Exportiere();

    // The hidden picture is named in each page's notice; the page once, at the end.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 3u);
    EXPECT_EQ(mMeldungen->gezeigt[2].text, "Diese Seiten wurden nicht exportiert:\r\"" + lang
                                               + "\" (kein Name, unter dem sie als Datei geschrieben werden kann)");
    PruefeInhalt(ziel, {
                           {"Start.htm", lang, false},
                           {"Start.htm", ">Mehr dazu</div>"},  // the text stays, without its link
                           {"Start.htm", "<a href=\"Berge.htm\"><img src=\"vor.bmp\""},
                           {"Start.htm", ">geheim.bmp</span>"},
                           {"Start.htm", ">fehlt.bmp</span>"},
                           {"Start.htm", "src=\"\"", false},
                           {"Inhalt.htm", "<a href=\"Berge.htm\""},
                           {"Inhalt.htm", lang, false},
                       });

    if (!BrowserDa())
        GTEST_SKIP() << "node or chromium is not installed";
    // Three pages, the frameset, two menu pages.
    PruefeImBrowser("pruefe_verweise.js", {ziel}, {"seiten: 6", "\"Berge.htm\",\"Inhalt.htm\",\"Start.htm\""});
}

// Without "Bilder verkleinern" a picture in a format no browser shows (a run-length TGA, one under
// a JPEG's name), its full view and a TGA background reach the web album as pictures the browser
// shows.
TEST_F(BrowserTest, APictureNoBrowserShowsReachesTheWebAsOneItShows)
{
    kern().AlbumDaten.HTMLVerkleinern = 0;
    std::filesystem::create_directories(pfad("bilder"));
    testhilfe::SchreibeBytes(pfad("bilder/lauf.tga"), testhilfe::Tgabild(64, 32, 30, 90, 200));
    testhilfe::SchreibeBytes(pfad("bilder/falsch.jpg"), testhilfe::Tgabild(64, 32, 200, 90, 30));
    testhilfe::SchreibeBytes(pfad("bilder/grund.tga"), testhilfe::Tgabild(16, 16, 240, 240, 200));
    album::tSeite seite;
    seite.Hintergrundbild = pfad("bilder/grund.tga");
    for (const char* name : {"lauf.tga", "falsch.jpg"}) {
        album::tBildElement b;
        b.Bilddatei = pfad(std::string("bilder/") + name);
        b.Oben = static_cast<int16_t>(40 * seite.Bilder.size());
        b.Breite = 64;
        b.Hoehe = 32;
        b.Link = "<vollbild>";
        seite.Bilder.push_back(b);
    }
    Seite("Fremd", seite);

    const std::string ziel = Exportiere(std::make_shared<webexport::Webbildwandler>());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    PruefeInhalt(ziel, {{"Fremd.htm", "<a href=\"lauf.jpg\"><img src=\"lauf.jpg\""},
                        {"Fremd.htm", "background=\"grund.jpg\""},
                        {"Fremd.htm", "src=\"lauf.tga\"", false}});
    if (!BrowserDa())
        GTEST_SKIP() << "node or chromium is not installed";
    PruefeImBrowser("pruefe_verweise.js", {ziel}, {"\"falsch.jpg\"", "\"grund.jpg\"", "\"lauf.jpg\""});
}

TEST_F(BrowserTest, DasExportierteAlbumSiehtAusWieSeineSeiten)
{
    if (!BrowserDa())
        GTEST_SKIP() << "node or chromium is not installed";
    const auto wandler = std::make_shared<webexport::Webbildwandler>();
    auto& a = kern().AlbumDaten;
    a.Albumname = "Ferien \"Süd\" <Nord>\u2028zwei";
    a.HTMLVerkleinern = 0;  // the originals are copied: two of one name must not share a copy
    a.Schriften.Ueberschrift = {0x800000, "Nimbus Sans [urw]", 20, album::kWahr, 0, 0};
    a.Schriften.NormalerText = {0, "Nimbus Roman [UKWN]", 12, 0, 0, 0};

    // Texts in several fonts and sizes, each in a box a little smaller than a browser sets it.
    album::tSeite texte;
    const struct { const char* schrift; int16_t groesse; album::Flag fett; const char* text; } schriften[] = {
        {"Nimbus Sans [urw]", 9, 0, "Klein gesetzt in Nimbus Sans"},
        {"Nimbus Roman [UKWN]", 14, 0, "Eine Zeile in Nimbus Roman\r\nund ihre zweite Zeile"},
        {"Nimbus Mono PS [urw]", 11, 0, "Schreibmaschine: Nimbus Mono"},
        {"DejaVu Serif", 24, album::kWahr, "Fett und groß"},
        {"Liberation Sans", 36, 0, "Sehr groß"},
        {"Eine Schrift, die keiner hat [xyz]", 16, 0, "Unbekannte Schrift"},
    };
    int16_t oben = 20;
    for (const auto& s : schriften) {
        album::tTextElement t = Text(s.text);
        t.Schrift = {0x202020, s.schrift, s.groesse, s.fett, 0, 0};
        t.Links = 20;
        t.Oben = oben;
        t.Breite = static_cast<int16_t>(std::string(s.text).size() * s.groesse / 3);
        t.Hoehe = s.groesse;
        oben = static_cast<int16_t>(oben + s.groesse * 4);
        texte.Texte.push_back(t);
    }
    Seite("Texte", texte);

    // A framed picture, and two pictures of one file name from different folders.
    std::filesystem::create_directories(pfad("bilder/zwei"));
    SchreibeStreifenbild(pfad("bilder/rahmen.bmp"), 160, 100);
    SchreibeStreifenbild(pfad("bilder/foto.bmp"), 120, 80);
    SchreibeStreifenbild(pfad("bilder/zwei/foto.bmp"), 80, 120);
    album::tSeite bilder;
    auto bild = [&](int16_t links, const std::string& datei, int16_t breite, int16_t hoehe, const std::string& rahmen) {
        album::tBildElement b;
        b.Links = links;
        b.Oben = 20;
        b.Breite = breite;
        b.Hoehe = hoehe;
        b.Bilddatei = datei;
        b.RahmenTag() = rahmen;
        // As an inserted picture's record carries it: drawn at the size of its box.
        b.SetzeSkaliertGezeichnet({breite, hoehe});
        bilder.Bilder.push_back(b);
    };
    bild(20, pfad("bilder/rahmen.bmp"), 160, 100, "12,70,30,255,None,1,");
    bild(200, pfad("bilder/foto.bmp"), 120, 80, "");
    bild(340, pfad("bilder/zwei/foto.bmp"), 80, 120, "");
    Seite("Bilder", bilder);

    webexport::Generatordienste generator;
    generator.Bildwandler = wandler;
    a.BildIndexBreite = 100;
    a.BildIndexHoehe = 100;
    a.BildIndexSpalten = 5;
    ASSERT_TRUE(webexport::ErzeugeUmschlagVorne(generator));
    ASSERT_TRUE(webexport::ErzeugeInhaltsverzeichnis(true, generator));
    bool indexFertig = false;
    webexport::ErzeugeBildIndex(false, generator, [&] { indexFertig = true; });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return indexFertig; }));
    ASSERT_TRUE(generator.Nachrichten.empty());
    for (int pos = 1; pos <= a.Seitenanzahl; ++pos)
        kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[static_cast<size_t>(pos)].Slot)].Hintergrundfarbe = 0xF0F8FF;

    const std::string ziel = Exportiere(wandler);
    ASSERT_TRUE(mMeldungen->gezeigt.empty());

    // The album's name made safe for a file name.
    EXPECT_TRUE(std::filesystem::exists(ziel + "Ferien _Süd_ _Nord__zwei.html"));
    // Each picture shows its own file, on its page and in the picture index.
    PruefeInhalt(ziel, {
                           {"Bilder.htm", "src=\"foto.bmp\""},
                           {"Bilder.htm", "src=\"foto_2.bmp\""},
                           {"BildIndex.htm", "src=\"BRIndexfoto.bmp\""},
                           {"BildIndex.htm", "src=\"BRIndexfoto_2.bmp\""},
                       });
    EXPECT_EQ(testhilfe::LiesBytes(ziel + "foto_2.bmp"), testhilfe::LiesBytes(pfad("bilder/zwei/foto.bmp")));

    // The frame is in the web picture: a red band, light above and dark below, the picture inside.
    imaging::cDIBSection webbild;
    webbild.CreateFromPicture(imaging::LadeBildDatei(ziel + "Bilder_b1.jpg", album::Ladeumgebung()).bild);
    ASSERT_EQ(webbild.Width(), 160);
    ASSERT_EQ(webbild.Height(), 100);
    auto punkt = [&](int x, int y) {  // red, green, blue of the pixel x, y from the top
        const uint8_t* p = webbild.m_lPtr() + static_cast<ptrdiff_t>(99 - y) * webbild.BytesPerScanLine() + 3 * x;
        return std::array<int, 3>{p[2], p[1], p[0]};
    };
    // The bevel scales the three channels of the red ground alike (green and blue raised to 75 first).
    for (const int y : {1, 3, 6, 9, 90, 93, 96, 98}) {
        const auto p = punkt(80, y);
        EXPECT_GT(p[0], p[1] + 40) << y;
        EXPECT_NEAR(p[1], p[2], 12) << y;
    }
    EXPECT_GT(punkt(80, 3)[1], punkt(80, 96)[1] + 50) << "light above, shadow below";
    // Inside the band: the striped picture (its green rises from left to right).
    EXPECT_LT(punkt(20, 50)[1] + 60, punkt(140, 50)[1]);

    const std::string familien = pfad("familien.txt");
    ASSERT_EQ(std::system(("fc-list : family > " + Wort(familien)).c_str()), 0);
    std::vector<std::string> argumente{familien, Bildpfad("aussehen-")};
    for (const char* name : {"Umschlag Vorne", "Inhalt", "Texte", "Bilder", "BildIndex"})
        argumente.push_back(ziel + name + ".htm");
    PruefeImBrowser("pruefe_aussehen.js", argumente);
    PruefeHtml(ziel);
    // Each special page has a title of its own.
    for (const std::string name : {"Umschlag Vorne", "Inhalt", "BildIndex"})
        PruefeInhalt(ziel, {{name + ".htm", "<title>" + name + "</title>"}});
}

TEST_F(BrowserTest, DerSeitenklangSpieltNachDemErstenKlickUndSeinKnopfVerdecktNichts)
{
    if (!BrowserDa())
        GTEST_SKIP() << "node or chromium is not installed";
    if (platform::FindeKlangschrift().empty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    // Elements in the corner where the old sound control sat, and across the page.
    album::tSeite seite;
    auto oben = Text("Oben links in der Ecke");
    oben.Oben = 0;
    oben.Links = 0;
    seite.Texte.push_back(oben);
    auto mitte = Text("Weiter unten");
    mitte.Oben = 300;
    mitte.Links = 200;
    seite.Texte.push_back(mitte);
    testhilfe::SchreibeBytes(pfad("Lied.mid"), testhilfe::MidiNote(8));
    seite.Seitenklang = pfad("Lied.mid");
    Seite("Klang", seite);

    const std::string ziel = Exportiere();
    ASSERT_TRUE(mMeldungen->gezeigt.empty());
    PruefeHtml(ziel);
    PruefeImBrowser("pruefe_klang.js", {ziel + "Klang.htm", "Lied.ogg"}, {"knopfbild: brklang_aus.png Ton aus"});
}


// A page sound in each form the program plays reaches the web album in one Chromium plays: FLAC
// and AAC as they are, WMA and AIFF made into Ogg Vorbis; each plays after the first click.
TEST_F(BrowserTest, JederSeitenklangDesProgrammsSpieltImBrowser)
{
    if (!BrowserDa())
        GTEST_SKIP() << "node or chromium is not installed";
    const std::pair<std::string, std::string> klaenge[] = {
        {"Bach.flac", "Bach.flac"}, {"Sturm.m4a", "Sturm.m4a"}, {"Regen.wma", "Regen.ogg"}, {"Meer.aiff", "Meer.ogg"}};
    for (const auto& [quelle, web] : klaenge) {
        ASSERT_TRUE(testhilfe::SchreibeTon(pfad(quelle))) << quelle;
        album::tSeite seite;
        seite.Texte.push_back(Text("Klang " + quelle));
        seite.Seitenklang = pfad(quelle);
        Seite(platform::OhneEndung(quelle), seite);
    }
    const std::string ziel = Exportiere();
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    for (const auto& [quelle, web] : klaenge) {
        SCOPED_TRACE(quelle);
        PruefeImBrowser("pruefe_klang.js", {ziel + platform::OhneEndung(quelle) + ".htm", web}, {"spielt nach dem Klick"});
    }
}

}  // namespace
