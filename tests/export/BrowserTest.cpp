// An exported album as a visitor sees it: opened from disk in headless Chromium, the tree menu
// shows, opens a page, and the search page finds a title with an apostrophe, without one script
// error. Skipped where node or chromium is missing.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "export/Exportlauf.h"

namespace {

using album::kern;

class BrowserTest : public testhilfe::ExportTest {};

TEST_F(BrowserTest, TheAlbumOpenedFromDiskShowsItsMenuOpensAPageAndFindsAWord)
{
    if (!NodeDa() || std::system("command -v chromium >/dev/null 2>&1") != 0)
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

    const std::string ziel = pfad("web/");
    webexport::Exportdienste d;
    d.PfadSuchen = [&](const std::string&) { return ziel; };
    webexport::Exportlauf lauf(false, d);
    for (int takt = lauf.Form_Load(); takt != 0;)
        takt = lauf.Timer2_Timer();
    lauf.Form_Unload();
    ASSERT_TRUE(mMeldungen->gezeigt.empty());

    const char* behalten = std::getenv("BRISORA_BROWSER_BILD");
    const std::string bild = behalten ? behalten : pfad("menu.png");
    const std::string befehl = "BRISORA_CHROMIUM_PROFIL='" + pfad("profil") + "' node '"
                               + std::string(BRISORA_TESTQUELLEN) + "/browser/pruefe_album.js' '" + ziel
                               + "Ferien \"Süd\" & <Nord>.html' '" + bild
                               + "' \"Ann's Seite\" Suchen.htm strand \"Ann's Café\" > '" + pfad("browser.log") + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    const auto log = testhilfe::LiesBytes(pfad("browser.log"));
    const std::string text(log.begin(), log.end());
    EXPECT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("menu: [\"Start\",\"Ann's Seite\",\"Suchen\"]"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::file_size(bild) > 0);
}

}  // namespace
