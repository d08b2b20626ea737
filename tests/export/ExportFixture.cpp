#include "ExportFixture.h"

#include <cstdlib>
#include <filesystem>

#include "album/Dateischreiber.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "export/Suchdatei.h"

namespace testhilfe {

using album::kern;

void ExportTest::SetUp()
{
    AlbumTest::SetUp();
    album::haken().Zuruecksetzen();
    mAlbumordner = pfad("album/");
    std::filesystem::create_directories(mAlbumordner);
    auto& a = kern().AlbumDaten;
    a.Albumname = "Urlaub";
    a.Albumpfad = mAlbumordner;
    a.Albumdatei = "Urlaub.apr";
    a.MenueHintergrund = 0xA00000;  // red 0, green 0, blue 160
    a.MenueText = 0x00FFFF;
    a.MenueHover = 0xFFFFFF;
    a.HTMLJpegQualitaet = 90;
    a.HTMLMailJpegQualitaet = 65;
    a.Schriften.NormalerText = {0, "Arial", 12, 0, 0, 0};
}

void ExportTest::TearDown()
{
    album::haken().Zuruecksetzen();
    AlbumTest::TearDown();
}

int16_t ExportTest::Seite(const std::string& name, const album::tSeite& seite)
{
    auto& k = kern();
    const int16_t slot = album::FreierSeitenIndex();
    k.SeitenDaten[static_cast<size_t>(slot)] = seite;
    k.AlbumDaten.Seitenliste.push_back({name, "", "", slot});
    ++k.AlbumDaten.Seitenanzahl;
    return slot;
}

void ExportTest::SeiteAufPlatte(const std::string& name, const album::tSeite& seite)
{
    const int16_t slot = Seite(name, seite);
    auto& eintrag = kern().AlbumDaten.Seitenliste.back();
    eintrag.Dateiname = name + ".apg";
    eintrag.Ordner = mAlbumordner;
    ASSERT_TRUE(album::SpeichereDatei(mAlbumordner + eintrag.Dateiname, slot));
    album::GibSlotFrei(slot);
}

album::tTextElement ExportTest::Text(const std::string& text, const std::string& link)
{
    album::tTextElement t;
    t.Eingabetext = text;
    t.Hyperlink = link;
    t.Oben = 10;
    t.Links = 10;
    t.Breite = 200;
    t.Hoehe = 30;
    return t;
}

bool ExportTest::NodeDa()
{
    return std::system("command -v node >/dev/null 2>&1") == 0;
}

std::string ExportTest::Node(const std::string& skript)
{
    const std::string datei = pfad("probe.js");
    SchreibeBytes(datei, std::vector<uint8_t>(skript.begin(), skript.end()));
    const std::string aus = pfad("probe.out");
    const std::string befehl = "node '" + datei + "' > '" + aus + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    const auto bytes = LiesBytes(aus);
    std::string text(bytes.begin(), bytes.end());
    return rc == 0 ? text : "node failed: " + text;
}

}  // namespace testhilfe
