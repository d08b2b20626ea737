// One exported page, byte for byte: a page with texts, links, a picture with a lake, a framed picture, a
// scrolling panorama, a 360° panorama, navigation buttons and a search element, written by the
// export run, compared with the page and search database it wrote before (erwartet/).

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "export/Exportlauf.h"
#include "export/Webbild.h"
#include "export/Webbildwandler.h"
#include "support/Exporttakte.h"
#include "support/Testordner.h"

namespace {

using album::kern;

// Builds one album page in memory, stores it among three plain pages, drives a whole export into a
// scratch folder and compares two of the written files with stored copies. The source pictures are
// painted by the test itself, so the album needs no picture files from outside. Files are read
// into strings for the comparison. An intended change of the export's output means renewing the
// expected files too.
class WebseiteTest : public testhilfe::ExportTest {
protected:
    std::string Inhalt(const std::string& datei)
    {
        const auto bytes = testhilfe::LiesBytes(datei);
        return {bytes.begin(), bytes.end()};
    }

    // A small BMP of w × h in two colours.
    void Bild(const std::string& datei, int w, int h)
    {
        // Only the blue byte is set, in stripes eight columns wide: x = 7 gives 30, x = 8 gives
        // 200, the same in every row.
        testhilfe::SchreibeBytes(datei, testhilfe::Bmpbild(w, h, [](int x, int, uint8_t* bgr) {
            bgr[0] = static_cast<uint8_t>((x / 8) % 2 ? 200 : 30);
        }));
    }
};

TEST_F(WebseiteTest, EineSeiteMitAllemBleibtByteFuerByteGleich)
{
    std::filesystem::create_directories(pfad("bilder"));
    // Blank, ampersand and quotes are special in HTML and URLs; wherever this name reaches the
    // output, the comparison pins how it is written.
    const std::string foto = pfad("bilder/foto & 'see'.bmp");
    const std::string breit = pfad("bilder/breit.bmp");
    const std::string knopf = pfad("bilder/vor.bmp");
    Bild(foto, 64, 40);
    Bild(breit, 256, 40);
    Bild(knopf, 16, 16);

    album::tSeite seite;
    seite.Titel = "Am \"See\"";
    seite.Beschreibung = "Ein Tag <am> See";
    seite.Hintergrundfarbe = 0xE0F0FF;
    seite.Navigation.BildVor = knopf;
    seite.Navigation.BildZurueck = knopf;
    seite.Navigation.BildInhalt = knopf;
    auto text = Text("Weiter zu den Bergen\r\nzweite Zeile", "Berge");
    text.Schrift = {0x0000FF, "DejaVu Serif", 14, album::kWahr, 0, 0};
    seite.Texte.push_back(text);
    auto netz = Text("Mehr im Netz", "https://example.org/a b?c=1&d=2");
    netz.Oben = 60;
    seite.Texte.push_back(netz);
    album::tBildElement see;
    see.Links = 10;
    see.Oben = 100;
    see.Breite = 64;
    see.Hoehe = 40;
    see.Bilddatei = foto;
    see.EffektTag() = "Lake,20,50,0,0,0";
    see.Link = "<vor>";
    seite.Bilder.push_back(see);
    album::tBildElement lauf;
    lauf.Links = 100;
    lauf.Oben = 100;
    // The picture is 256 pixels wide and its element 160, so 96 columns are left over to scroll.
    lauf.Breite = 160;
    lauf.Hoehe = 40;
    lauf.Bilddatei = breit;
    lauf.EffektTag() = "Pano,20,4,";
    seite.Bilder.push_back(lauf);
    // A copy of the lake picture brings its file, size and effect along; the effect is cleared so
    // that only the frame remains.
    album::tBildElement gerahmt = see;
    gerahmt.Links = 300;
    gerahmt.EffektTag().clear();
    gerahmt.RahmenTag() = "4,60,40,255,None,1,";
    gerahmt.Link = "<inhalt>";
    seite.Bilder.push_back(gerahmt);
    album::tPanoramaElement rund;
    rund.Links = 10;
    rund.Oben = 160;
    rund.Breite = 200;
    rund.Hoehe = 60;
    rund.Panoramabilder[0].BildURL = breit;
    rund.Panoramabilder[0].Rundum = -1;
    seite.Panoramen.push_back(rund);
    album::tSuchElement such;
    such.Links = 300;
    such.Oben = 10;
    such.Breite = 200;
    such.Hoehe = 80;
    seite.Suchmaschinen.push_back(such);
    Seite("Start", {});
    SeiteAufPlatte("See", seite);
    Seite("Berge", {});
    Seite("Inhalt", {});

    const std::string ziel = pfad("web/");
    webexport::Exportdienste d;
    // Gives the target folder whatever is asked. The lambda refers to ziel, which is declared
    // before the run and so outlives it.
    d.PfadSuchen = [&](const std::string&) { return ziel; };
    d.Bildwandler = std::make_shared<webexport::Webbildwandler>();
    webexport::Exportlauf exportlauf(false, webexport::OffenesAlbum(), d);
    // The run has to reach its end here, since the files are read right below.
    testhilfe::LaufeZuEnde(exportlauf, exportlauf.Form_Load());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    const std::string erwartet = std::string(testhilfe::kExportTestquellen) + "/erwartet/";
    EXPECT_EQ(Inhalt(ziel + "See.htm"), Inhalt(erwartet + "See.htm"));
    EXPECT_EQ(Inhalt(ziel + "daten.js"), Inhalt(erwartet + "daten.js"));
}

}  // namespace
