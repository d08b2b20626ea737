/*
 * Checks how a link's text is sorted into a kind of target and how a page name becomes a page
 * number. Linkziel goes by the text and the type of the element that carries it, while ZielSeite
 * and InhaltsSeite search the Seitenliste of an album built by hand. Pages count from 1, and 0
 * means that no page matched.
 */
#include "pages/geometrie/Links.h"

#include <gtest/gtest.h>

#include "pages/geometrie/Typen.h"

using namespace geometrie;
using album::Elementart;

TEST(Links, ZielTabelle)
{
    struct Fall {
        const char* link;
        Elementart typ;
        Linkart art;
    };
    // The type decides for "<vollbild>" and for a file path: both lead somewhere on a picture but
    // give Keiner on a text.
    for (const auto& f : std::initializer_list<Fall>{
             {"", Elementart::Bild, Linkart::Keiner},
             {"<inhalt>", Elementart::Text, Linkart::Inhalt},
             {"<vor>", Elementart::Bild, Linkart::Vor},
             {"<zurück>", Elementart::Text, Linkart::Zurueck},
             {"<Vor>", Elementart::Text, Linkart::Seite},  // keywords count only as written
             {"<vollbild>", Elementart::Bild, Linkart::Vollbild},
             {"<vollbild>", Elementart::Text, Linkart::Keiner},
             {"C:\\Bilder\\a.jpg", Elementart::Bild, Linkart::Datei},
             {"/home/anna/a.jpg", Elementart::Bild, Linkart::Datei},
             {"/home/anna/a.jpg", Elementart::Text, Linkart::Keiner},
             {"Urlaub", Elementart::Text, Linkart::Seite},
         })
        EXPECT_EQ(Linkziel(f.link, f.typ), f.art) << f.link << " " << album::Artname(f.typ);
}

TEST(Links, SeitenringUndInhalt)
{
    album::tAlbum a;
    // The list already has an entry 0, so "Start" becomes page 1 and "Mitte" page 3.
    for (const char* name : {"Start", "inhalt", "Mitte", "AlbumDirectory", "Ende"})
        a.Seitenliste.push_back(album::tSeitenEintrag{name, "", "", 0});
    a.Seitenanzahl = 5;
    // The last argument is a step round the ring of pages: "ende" is page 5, and one step on wraps
    // to 1.
    EXPECT_EQ(ZielSeite(a, "ende", 1), 1);
    EXPECT_EQ(ZielSeite(a, "START", -1), 5);
    EXPECT_EQ(ZielSeite(a, "Mitte", 0), 3);
    EXPECT_EQ(ZielSeite(a, "Mitte", 5), 3);
    EXPECT_EQ(ZielSeite(a, "fehlt", 0), 0);
    // Every letter's case is ignored, an umlaut's too.
    a.Seitenliste[3].Seitenname = "Übersicht";
    EXPECT_EQ(ZielSeite(a, "übersicht", 0), 3);
    EXPECT_EQ(ZielSeite(a, "ÜBERSICHT", 0), 3);
    EXPECT_EQ(ZielSeite(a, "Ubersicht", 0), 0);
    // "inhalt" differs from "Inhalt" in case: the exact "AlbumDirectory" is the contents page.
    EXPECT_EQ(InhaltsSeite(a), 4);

    album::tAlbum eine;
    eine.Seitenliste.push_back(album::tSeitenEintrag{"Einzig", "", "", 0});
    eine.Seitenanzahl = 1;
    EXPECT_EQ(ZielSeite(eine, "Einzig", 1), 1);
    EXPECT_EQ(ZielSeite(eine, "Einzig", -1), 1);
    EXPECT_EQ(InhaltsSeite(eine), 0);
    // A page count beyond the list does not read past it.
    eine.Seitenanzahl = 9;
    // The count of 9 would allow a page 2, but the list ends at index 1, so the step comes back to
    // 1.
    EXPECT_EQ(ZielSeite(eine, "Einzig", 1), 1);
}
