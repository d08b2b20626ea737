/*
 * Checks how page slots are handed out and how pages are found and named, by calling the functions
 * on the shared state behind kern().
 */
#include "album/Seitentabellen.h"

#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace album;
using testhilfe::AlbumTest;

TEST_F(AlbumTest, FreierSeitenIndexNimmtDenNiedrigstenFreien)
{
    auto& k = kern();
    EXPECT_EQ(FreierSeitenIndex(), 1);
    EXPECT_EQ(FreierSeitenIndex(), 2);
    EXPECT_EQ(FreierSeitenIndex(), 3);
    // Marks slot 2 as free; handing it out again resets the flag to 0 and adds no fourth slot.
    k.SeitenStatus[2].Frei = -1;
    k.SeitenDaten[2].Titel = "alt";
    EXPECT_EQ(FreierSeitenIndex(), 2);
    EXPECT_EQ(k.SeitenStatus[2].Frei, 0);
    EXPECT_EQ(k.SeitenDaten[2].Titel, "alt");  // a reused slot keeps its record until it is filled
    EXPECT_EQ(k.SeitenFenster.size(), 4u);
    EXPECT_EQ(k.SeitenDaten.size(), 4u);
}

TEST_F(AlbumTest, SucheSeiteUndEindeutigeNamen)
{
    auto& album = kern().AlbumDaten;
    // Entry 0 is a filler: positions run from 1 to Seitenanzahl, so 0 can mean "not found".
    album.Seitenliste = {{}, {"Seite1", "", "", 3}, {"Seite3", "", "", 0}, {"seite2", "", "", 5}};
    album.Seitenanzahl = 3;
    EXPECT_EQ(SucheSeite(0, ""), 0);
    EXPECT_EQ(SucheSeite(5, ""), 3);
    EXPECT_EQ(SucheSeite(0, "Seite3"), 2);
    EXPECT_EQ(SucheSeite(3, "Seite3"), 1);  // the first entry that matches either way
    EXPECT_EQ(SucheSeite(9, "fehlt"), 0);
    EXPECT_EQ(EindeutigerSeitenname("Seite"), "Seite2");  // case counts: "seite2" does not block
    album.Seitenliste.push_back({"Seite2", "", "", 0});
    album.Seitenanzahl = 4;
    // Seite1, Seite2 and Seite3 are taken now.
    EXPECT_EQ(EindeutigerSeitenname("Seite"), "Seite4");
    EXPECT_EQ(EindeutigerSeitenname("Page"), "Page1");
}
