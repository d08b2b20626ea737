// The help books: every topic the program opens is in both books, their pages are whole and their
// links and pictures lead somewhere, each topic leads on to another, the main window's menus are
// named with their own captions, and what the books say of the web album's sound, its menu and the
// contents page is what the export does; opening a topic reports what is missing.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <vector>

#include "album/Kern.h"
#include "app/shell/Hilfe.h"
#include "app/shell/Sprache.h"
#include "platform/Programmordner.h"
#include "support/TestUmgebung.h"

using namespace shell;
using album::kern;
namespace fs = std::filesystem;

namespace {

const fs::path kBuecher = fs::path(platform::ShippedRessourcen()) / "Hilfe";

std::string liesDatei(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

std::string ohneMarkup(const std::string& html)
{
    return std::regex_replace(html, std::regex("<[^>]*>|\\s+"), "");
}

// The text of a page with its markup gone and its white space made single blanks.
std::string lesbarerText(const std::string& html)
{
    return std::regex_replace(std::regex_replace(html, std::regex("<[^>]*>"), " "), std::regex("\\s+"), " ");
}

// The paragraphs and list items of a page, as readable text.
std::vector<std::string> absaetze(const std::string& html)
{
    std::vector<std::string> aus;
    const std::regex absatz("<(p|li|dd)>([\\s\\S]*?)</\\1>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), absatz); it != std::sregex_iterator(); ++it)
        aus.push_back(lesbarerText((*it)[2]));
    return aus;
}

// The pages of a book that a page links to, decoded ("bild einfügen.htm").
std::set<std::string> verweiseAufSeiten(const std::string& html)
{
    std::set<std::string> ziele;
    const std::regex link("href=\"([^\"#]+\\.htm)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it)
        if ((*it)[1].str().find('/') == std::string::npos)
            ziele.insert(testhilfe::UrlDekodiert((*it)[1]));
    return ziele;
}

std::set<std::string> seitenDesBuchs(const char* buch)
{
    std::set<std::string> seiten;
    for (const auto& eintrag : fs::directory_iterator(kBuecher / buch))
        if (eintrag.path().extension() == ".htm")
            seiten.insert(eintrag.path().filename().string());
    return seiten;
}

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

}  // namespace

TEST(Hilfebuecher, JedesThemaStehtInBeidenBuechernUndDerInhaltVerweistAufJedes)
{
    for (const char* buch : {"de", "en"}) {
        const std::string inhalt = liesDatei(kBuecher / buch / "index.htm");
        for (const auto& thema : Hilfethemen()) {
            EXPECT_TRUE(fs::is_regular_file(kBuecher / buch / thema)) << buch << "/" << thema;
            std::set<std::string> ziele;
            const std::regex link("href=\"([^\"]+)\"");
            for (auto it = std::sregex_iterator(inhalt.begin(), inhalt.end(), link); it != std::sregex_iterator(); ++it)
                ziele.insert(testhilfe::UrlDekodiert((*it)[1]));
            EXPECT_TRUE(ziele.count(thema)) << buch << "/index.htm links no " << thema;
        }
    }
}

TEST(Hilfebuecher, SeitenHabenTitelUndTextUndIhreVerweiseFuehrenZuDateien)
{
    for (const auto& eintrag : fs::recursive_directory_iterator(kBuecher)) {
        if (eintrag.path().extension() != ".htm")
            continue;
        const std::string html = liesDatei(eintrag.path());
        const std::string name = eintrag.path().lexically_relative(kBuecher).string();
        std::smatch titel;
        ASSERT_TRUE(std::regex_search(html, titel, std::regex("<title>([^<]*)</title>"))) << name;
        EXPECT_FALSE(ohneMarkup(titel[1]).empty()) << name;
        std::smatch koerper;
        ASSERT_TRUE(std::regex_search(html, koerper, std::regex("<body>([\\s\\S]*)</body>"))) << name;
        EXPECT_GT(ohneMarkup(koerper[1]).size(), 200u) << name;
        const std::regex verweis("(?:href|src)=\"([^\"#]+)");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), verweis); it != std::sregex_iterator(); ++it) {
            const std::string ziel = testhilfe::UrlDekodiert((*it)[1]);
            if (ziel.rfind("http", 0) == 0)
                continue;
            EXPECT_TRUE(fs::exists(eintrag.path().parent_path() / ziel)) << name << " → " << ziel;
        }
    }
}

TEST(Hilfebuecher, BeideBuecherHabenDieselbenThemenUndJedesFuehrtWeiterUndIstVomInhaltErreichbar)
{
    EXPECT_EQ(seitenDesBuchs("de"), seitenDesBuchs("en"));
    for (const char* buch : {"de", "en"}) {
        const std::set<std::string> seiten = seitenDesBuchs(buch);
        std::set<std::string> erreicht{"index.htm"};
        std::vector<std::string> offen{"index.htm"};
        while (!offen.empty()) {
            const std::string seite = offen.back();
            offen.pop_back();
            for (const auto& ziel : verweiseAufSeiten(liesDatei(kBuecher / buch / seite)))
                if (erreicht.insert(ziel).second)
                    offen.push_back(ziel);
        }
        EXPECT_EQ(erreicht, seiten) << buch;
        for (const auto& seite : seiten) {
            std::set<std::string> weiter = verweiseAufSeiten(liesDatei(kBuecher / buch / seite));
            weiter.erase("index.htm");
            weiter.erase("Stichwörter.htm");
            weiter.erase(seite);
            EXPECT_FALSE(weiter.empty()) << buch << "/" << seite << " leads to no other topic";
        }
    }
}

TEST(Hilfebuecher, DieUebersichtNenntJedesMenueDesHauptfenstersMitSeinerBeschriftung)
{
    const std::string de = liesDatei(kBuecher / "de" / kHilfeUebersicht);
    const std::string en = liesDatei(kBuecher / "en" / kHilfeUebersicht);
    const auto ohneKuerzel = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        return text;
    };
    for (const auto& eintrag : shell::Menuetabelle()) {
        // The separator, and the "Spezial" entry the main window keeps hidden.
        if (std::string(eintrag.deutsch) == "-" || std::string(eintrag.steuerelement) == "mnuSpezial")
            continue;
        EXPECT_TRUE(enthaelt(de, ohneKuerzel(eintrag.deutsch))) << eintrag.deutsch;
        EXPECT_TRUE(enthaelt(en, ohneKuerzel(eintrag.englisch))) << eintrag.englisch;
    }
}

// What the export does, as the export's own tests pin it: a MIDI page sound goes to the web as an
// Ogg file, a page sound starts at the reader's first click where the browser holds it back, the
// menu names the pages by their names, the title is the browser page's, and the contents page
// lists every page but the special pages.
TEST(Hilfebuecher, WasDieBuecherVomWebAlbumSagenStimmt)
{
    struct Buch {
        const char* ordner;
        const char* ersterKlick;
        const char* webAlbum;
        const char* menueNenntNamen;
        const char* ausserSpezialseiten;
        std::vector<const char*> falsch;
    };
    const Buch buecher[] = {
        {"de", "beim ersten Klick", "Web-Album", "Menü des Web-Albums nennt die Seiten dagegen mit ihrem Namen",
         "außer den Spezialseiten", {"erscheinen im Menü", "mit einem Link auf jede Seite", "Link auf jede Seite."}},
        {"en", "at the reader's first click", "web album", "web album's menu, by contrast, names the pages by their names",
         "except the special pages", {"appear in the web album's menu", "a link to every page"}},
    };
    for (const auto& buch : buecher) {
        SCOPED_TRACE(buch.ordner);
        const std::string klang = lesbarerText(liesDatei(kBuecher / buch.ordner / "Klang.htm"));
        EXPECT_TRUE(enthaelt(klang, buch.ersterKlick));
        EXPECT_TRUE(enthaelt(klang, ".ogg"));
        EXPECT_TRUE(enthaelt(lesbarerText(liesDatei(kBuecher / buch.ordner / kHilfeHintergrund)), buch.menueNenntNamen));
        EXPECT_TRUE(enthaelt(lesbarerText(liesDatei(kBuecher / buch.ordner / kHilfeSpezialseiten)), buch.ausserSpezialseiten));
        for (const auto& seite : seitenDesBuchs(buch.ordner)) {
            const std::string html = liesDatei(kBuecher / buch.ordner / seite);
            const std::string text = lesbarerText(html);
            for (const char* fehler : buch.falsch)
                EXPECT_FALSE(enthaelt(text, fehler)) << seite << ": " << fehler;
            // Wherever MIDI and the web album meet, the book says the web gets an Ogg file.
            for (const auto& absatz : absaetze(html)) {
                if (enthaelt(absatz, "MIDI") && enthaelt(absatz, buch.webAlbum)) {
                    EXPECT_TRUE(enthaelt(absatz, "Ogg")) << seite << ": " << absatz;
                }
            }
        }
    }
}

TEST(Hilfebuecher, BuchJeSprache)
{
    EXPECT_EQ(BuchFuerSprache("deutsch"), Hilfebuch::Deutsch);
    EXPECT_EQ(BuchFuerSprache("englisch"), Hilfebuch::Englisch);
    EXPECT_EQ(BuchFuerSprache("Deutsch"), std::nullopt);
    EXPECT_EQ(BuchFuerSprache(""), std::nullopt);
    EXPECT_EQ(Hilfeseite("/p/", Hilfebuch::Englisch, kHilfeBild), "/p/Hilfe/en/bild einfügen.htm");
}

class HilfeOeffnen : public testhilfe::AlbumTest {};

TEST_F(HilfeOeffnen, EinVorhandenesThemaGehtAnDenBrowserEinFehlendesWirdGemeldet)
{
    kern().ProgrammOptionen.Sprache = "englisch";
    fs::create_directories(pfad("Hilfe/de"));
    std::ofstream(pfad("Hilfe/de/") + kHilfeText) << "<html></html>";
    std::vector<std::string> geoeffnet;
    auto browser = [&](const std::string& datei) { geoeffnet.push_back(datei); };

    ZeigeHilfe(mOrdner, Hilfebuch::Deutsch, kHilfeText, browser);
    ASSERT_EQ(geoeffnet, std::vector<std::string>{pfad("Hilfe/de/text einfügen.htm")});
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    ZeigeHilfe(mOrdner, Hilfebuch::Englisch, kHilfeText, browser);
    EXPECT_EQ(geoeffnet.size(), 1u);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("The help page was not found"), std::string::npos);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("Hilfe/en/text einfügen.htm"), std::string::npos);
}
