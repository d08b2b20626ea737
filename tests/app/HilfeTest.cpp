// The help books: every topic the program opens is in both books, their pages are whole and their
// links lead somewhere; opening a topic reports what is missing.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "album/Kern.h"
#include "app/shell/Hilfe.h"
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

// "%C3%9Cbersicht" → "Übersicht".
std::string urlDekodiert(const std::string& url)
{
    std::string aus;
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            aus += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            aus += url[i];
        }
    }
    return aus;
}

std::string ohneMarkup(const std::string& html)
{
    return std::regex_replace(html, std::regex("<[^>]*>|\\s+"), "");
}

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
                ziele.insert(urlDekodiert((*it)[1]));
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
            const std::string ziel = urlDekodiert((*it)[1]);
            if (ziel.rfind("http", 0) == 0)
                continue;
            EXPECT_TRUE(fs::exists(eintrag.path().parent_path() / ziel)) << name << " → " << ziel;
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
    auto browser = [&](const std::string& datei) {
        geoeffnet.push_back(datei);
        return true;
    };

    ZeigeHilfe(mOrdner, Hilfebuch::Deutsch, kHilfeText, browser);
    ASSERT_EQ(geoeffnet, std::vector<std::string>{pfad("Hilfe/de/text einfügen.htm")});
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    ZeigeHilfe(mOrdner, Hilfebuch::Englisch, kHilfeText, browser);
    EXPECT_EQ(geoeffnet.size(), 1u);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("The help page was not found"), std::string::npos);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("Hilfe/en/text einfügen.htm"), std::string::npos);

    ZeigeHilfe(mOrdner, Hilfebuch::Deutsch, kHilfeText, [](const std::string&) { return false; });
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_NE(mMeldungen->gezeigt[1].text.find("could not be opened in the browser"), std::string::npos);
}
