/*
 * Covers the way from a mouse drag to new page elements. A Gummiband takes the press and the
 * moves, and from it comes either the box for a new element or, through ImBand, the list of
 * existing elements that it catches. The insert functions write a record into the page in a given
 * slot, mark page and album as changed and return the element's index, with 0 for a slot that
 * holds no page. The font for new text comes from the format bar, with the album's normal text
 * font filling in what the bar doesn't supply.
 */
#include "pages/seitenfenster/Einfuegen.h"

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "pages/seitenfenster/Formatleiste.h"
#include "support/TestUmgebung.h"

using album::Elementart;
using album::kern;
using Rechteck = platform::Pixelrechteck;
using seitenfenster::Gummiband;

namespace {

TEST(Gummiband, ElementrechteckAusDemBand)
{
    const geometrie::tRaster aus;
    const geometrie::tRaster raster{true, 10, 10};
    struct Fall {
        const char* name;
        geometrie::tRaster raster;
        float druckX, druckY, losX, losY;
        Rechteck erwartet;
    } faelle[] = {
        {"Klick ohne Ziehen", aus, 40.f, 30.f, 40.f, 30.f, {40, 30, 0, 0}},
        {"nach rechts unten", aus, 10.f, 20.f, 110.f, 90.f, {10, 20, 100, 70}},
        {"nach links oben", aus, 110.f, 90.f, 10.f, 20.f, {10, 20, 100, 70}},
        {"halbe Pixel gerade gerundet", aus, 10.5f, 11.5f, 20.5f, 21.5f, {10, 12, 10, 10}},
        {"Raster", raster, 12.f, 17.f, 58.f, 44.f, {10, 20, 50, 20}},
        {"Raster, Klick", raster, 14.f, 16.f, 14.f, 16.f, {10, 20, 0, 0}},
    };
    for (const auto& f : faelle) {
        Gummiband band;
        seitenfenster::BandDruck(band, true, f.raster, f.druckX, f.druckY);
        EXPECT_TRUE(band.BandAktiv);
        EXPECT_EQ(seitenfenster::Elementrechteck(band, f.raster, f.losX, f.losY), f.erwartet) << f.name;
    }
}

TEST(Gummiband, NurEinfuegewerkzeugeRasten)
{
    const geometrie::tRaster raster{true, 10, 10};
    Gummiband band;
    EXPECT_FALSE(seitenfenster::BandBewegung(band, false, raster, 5.f, 5.f));  // no press, no band
    seitenfenster::BandDruck(band, false, raster, 13.f, 17.f);
    EXPECT_EQ(band.BandStartX, 13);
    // The press leaves the moving end one pixel past the start when nothing snaps.
    EXPECT_EQ(band.BandX, 14);
    EXPECT_TRUE(seitenfenster::BandBewegung(band, false, raster, 33.f, 44.f));
    EXPECT_EQ(band.BandX, 33);
    EXPECT_EQ(band.BandY, 44);
    seitenfenster::BandDruck(band, true, raster, 13.f, 17.f);
    EXPECT_EQ(band.BandStartX, 10);
    EXPECT_EQ(band.BandStartY, 20);
    EXPECT_TRUE(seitenfenster::BandBewegung(band, true, raster, 33.f, 44.f));
    EXPECT_EQ(band.BandX, 30);
    EXPECT_EQ(band.BandY, 40);
}

// A band counts as large from a width plus height of 10: 5 + 4 is too small, 5 + 5 is enough. The
// band from 95 to 100 lies inside the panorama but only touches the picture's corner at 100, so
// the picture isn't caught.
TEST(Gummiband, WasDasBandFaengt)
{
    album::tSeite seite;
    // Element 0 is left unused in these lists, so three entries mean two pictures.
    seite.Bilder.resize(3);
    seite.Bilder[1] = {};
    seite.Bilder[1].Oben = 100, seite.Bilder[1].Links = 100, seite.Bilder[1].Breite = 50, seite.Bilder[1].Hoehe = 50;
    seite.Bilder[2] = seite.Bilder[1];
    seite.Bilder[2].Frei = -1;  // a deleted element lying in the band
    seite.Texte.resize(2);
    seite.Texte[1].Oben = 120, seite.Texte[1].Links = 120, seite.Texte[1].Breite = 10, seite.Texte[1].Hoehe = 10;
    seite.Panoramen.resize(2);
    seite.Panoramen[1].Oben = 90, seite.Panoramen[1].Links = 90, seite.Panoramen[1].Breite = 20, seite.Panoramen[1].Hoehe = 20;
    seite.Suchmaschinen.resize(2);
    seite.Suchmaschinen[1].Oben = 140, seite.Suchmaschinen[1].Links = 140, seite.Suchmaschinen[1].Breite = 5;
    seite.Suchmaschinen[1].Hoehe = 5;

    using Liste = std::vector<std::pair<Elementart, int32_t>>;
    struct Fall {
        const char* name;
        Gummiband band;
        bool gross;
        Liste treffer;
    } faelle[] = {
        {"alle Arten, Bilder zuerst", {80, 80, 200, 200, false}, true,
         {{Elementart::Bild, 1}, {Elementart::Text, 1}, {Elementart::Panorama, 1}, {Elementart::Suchmaschine, 1}}},
        {"nach links oben gezogen", {200, 200, 80, 80, false}, true,
         {{Elementart::Bild, 1}, {Elementart::Text, 1}, {Elementart::Panorama, 1}, {Elementart::Suchmaschine, 1}}},
        {"9 Pixel sind zu klein", {100, 100, 105, 104, false}, false, {}},
        {"10 Pixel reichen", {95, 95, 100, 100, false}, true, {{Elementart::Panorama, 1}}},
        // Downwards from the picture's top edge: its top lies on the start row and does not count.
        {"Oberkante auf der Startzeile", {130, 100, 135, 125, false}, true, {}},
        {"Oberkante auf der Startzeile, nach oben", {135, 125, 130, 100, false}, true, {{Elementart::Bild, 1}}},
        {"nichts getroffen", {0, 0, 50, 50, false}, true, {}},
    };
    for (const auto& f : faelle) {
        const auto t = seitenfenster::ImBand(seite, f.band);
        EXPECT_EQ(t.gross, f.gross) << f.name;
        EXPECT_EQ(t.elemente, f.treffer) << f.name;
    }
    // A box whose far edge lies past the 2-byte limit still reaches into the band.
    seite.Bilder[1].Oben = 32700, seite.Bilder[1].Links = 32700, seite.Bilder[1].Hoehe = 100, seite.Bilder[1].Breite = 100;
    // The box ends at 32700 + 100 = 32800, above the 16-bit maximum of 32767, so the sum must be
    // taken in a wider type.
    EXPECT_EQ(seitenfenster::ImBand(seite, {32750, 32750, 32760, 32760, false}).elemente,
              (Liste{{Elementart::Bild, 1}}));
}

class NeueElemente : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        // Slot 1 holds the test page. The three tables share the slot as their index, so they grow
        // together.
        kern().SeitenDaten.resize(2);
        kern().SeitenStatus.resize(2);
        kern().SeitenFenster.resize(2);
    }
    album::tSeite& seite() { return kern().SeitenDaten[1]; }
    seitenfenster::Formatleiste mLeiste;
};

TEST_F(NeueElemente, RecordsKastenFlagsUndReihenfolge)
{
    const Rechteck r{10, 20, 100, 70};
    EXPECT_EQ(seitenfenster::NeuesBild(1, r, "/x/a.jpg"), 1);
    const auto& b = seite().Bilder[1];
    EXPECT_EQ(b.Links, 10);
    EXPECT_EQ(b.Oben, 20);
    EXPECT_EQ(b.Breite, 100);
    EXPECT_EQ(b.Hoehe, 70);
    EXPECT_EQ(b.Bilddatei, "/x/a.jpg");
    EXPECT_EQ(kern().SeitenStatus[1].Geaendert, -1);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, -1);
    EXPECT_EQ(seitenfenster::NeuesSuchelement(1, r), 1);
    // A box without area is accepted and stored as it is, such as a click without dragging gives.
    EXPECT_EQ(seitenfenster::NeuesPanoramaElement(1, {5, 6, 0, 0}), 1);
    EXPECT_EQ(seite().Panoramen[1].Breite, 0);
    album::tSchrift schrift{0x0000FF, "Liberation Sans", 14, -1, 0, 0};
    EXPECT_EQ(seitenfenster::NeuerText(1, 30, 40, "Hallo", schrift), 1);
    const auto& t = seite().Texte[1];
    EXPECT_EQ(t.Groessenmodus(), 1);
    EXPECT_EQ(t.Anzeigetext(), "Hallo");
    EXPECT_EQ(t.Schrift, schrift);
    // The order list has each new element in front of the ones before; a text waits for its window.
    const auto& liste = seite().Reihenfolge;
    // Picture, search element and panorama fill entries 1 to 3 in the order they were made; entry
    // 0 is unused.
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[1].Art, "bild");
    EXPECT_EQ(liste[3].Art, "panorama");
    EXPECT_EQ(t.ReihenfolgeNr(), 0);

    // A freed slot is reused and starts empty.
    seite().Texte[1].Frei = -1;
    seite().Texte[1].Hyperlink = "alt";
    EXPECT_EQ(seitenfenster::NeuerText(1, 0, 0, "Neu", schrift), 1);
    EXPECT_TRUE(seite().Texte[1].Hyperlink.empty());
    EXPECT_EQ(seite().Texte[1].Frei, 0);
    // A slot that holds no page gets nothing.
    EXPECT_EQ(seitenfenster::NeuesBild(5, r, "a"), 0);
    // Slot 1 exists but is now marked free, which refuses the picture as well.
    kern().SeitenStatus[1].Frei = -1;
    EXPECT_EQ(seitenfenster::NeuesBild(1, r, "a"), 0);
}

TEST_F(NeueElemente, SchriftDerFormatleiste)
{
    // The size of 0 stored here comes out as 10.
    kern().AlbumDaten.Schriften.NormalerText = {0x112233, "Liberation Serif", 0, 0, -1, 0};
    album::tSchrift s = seitenfenster::HoleToolbarSchrift(mLeiste);
    EXPECT_EQ(s, (album::tSchrift{0x112233, "Liberation Serif", 10, 0, -1, 0}));
    seitenfenster::Formatleiste& leiste = mLeiste;
    leiste.Schriftname = [] { return std::string("DejaVu Sans"); };
    leiste.Fett = [] { return true; };
    // Halves go to the even size: 12.5 gives 12 and 13.5 gives 14. Text that is no number gives 10
    // here.
    for (const auto& [text, groesse] : std::vector<std::pair<std::string, int32_t>>{{"12", 12}, {"12.5", 12}, {"13.5", 14}, {"gross", 10}, {"", 10}}) {
        // The lambda stays in the bar after this pass of the loop, so it holds its own copy of the
        // text.
        leiste.Groesse = [t = text] { return t; };
        s = seitenfenster::HoleToolbarSchrift(mLeiste);
        EXPECT_EQ(s.Groesse, groesse) << text;
        EXPECT_EQ(s.Schriftart, "DejaVu Sans");
        EXPECT_EQ(s.Fett, -1);
    }
}

}  // namespace
