/*
 * Tests the check that brings a page's order list and the positions stored in its elements into
 * agreement, and the table of words that name element kinds in such lists. Pages are built by
 * seite, then given a list and positions that fit or contradict each other. PruefeReihenfolge
 * changes the page in place, and the tests compare the list and the positions afterwards. Entry 0
 * of a list is a blank placeholder, so positions count from 1.
 */
#include "album/Reihenfolge.h"

#include <gtest/gtest.h>

#include "album/Elementart.h"

using namespace album;
using Ordnung = std::vector<tReihenfolge>;

namespace {

// A page with elements in use at the given slots (0 = slot exists but is free).
tSeite seite(int texte, int bilder, int panoramen, int suchen)
{
    // Each list gets one entry more than asked for, because slot 0 is not used for an element. The
    // new elements count as in use until a test sets Frei to -1.
    tSeite s;
    s.Texte.resize(static_cast<size_t>(texte) + 1);
    s.Bilder.resize(static_cast<size_t>(bilder) + 1);
    s.Panoramen.resize(static_cast<size_t>(panoramen) + 1);
    s.Suchmaschinen.resize(static_cast<size_t>(suchen) + 1);
    return s;
}

}  // namespace

TEST(PruefeReihenfolge, NeuaufbauNachArtUndSlot)
{
    // Texts in slots 1 and 3 (2 free), a picture in 1, a panorama in 2 (1 free), a search in 1.
    tSeite s = seite(3, 1, 2, 1);
    s.Texte[2].Frei = -1;
    s.Panoramen[1].Frei = -1;
    s.Reihenfolge.clear();
    PruefeReihenfolge(s);
    // Kinds come in a fixed order, and slots ascend within a kind. Free slots leave no gap in the
    // positions: the text in slot 3 gets position 2 because slot 2 is skipped.
    EXPECT_EQ(s.Reihenfolge, (Ordnung{{}, {1, "text"}, {3, "text"}, {1, "bild"}, {2, "spherama"}, {1, "suchmaschine"}}));
    EXPECT_EQ(s.Texte[1].ReihenfolgeNr(), 1);
    EXPECT_EQ(s.Texte[3].ReihenfolgeNr(), 2);
    EXPECT_EQ(s.Bilder[1].ReihenfolgeNr(), 3);
    EXPECT_EQ(s.Panoramen[2].ReihenfolgeNr(), 4);
    EXPECT_EQ(s.Suchmaschinen[1].ReihenfolgeNr(), 5);
}

TEST(PruefeReihenfolge, BehaltenKorrigierenOderNeuAufbauen)
{
    struct Fall {
        const char* name;
        tSeite seite;
        Ordnung erwartet;
        int32_t textNr;  // the text's position afterwards (-1: no text)
    };
    // A page with one text that claims position nr. With a picture present, that one claims
    // position 1, so only the text's claim can disagree with the list.
    auto mitText = [](Ordnung ordnung, int32_t nr, int bilder = 0) {
        tSeite s = seite(1, bilder, 0, 0);
        s.Texte[1].ReihenfolgeNr() = nr;
        if (bilder)
            s.Bilder[1].ReihenfolgeNr() = 1;
        s.Reihenfolge = std::move(ordnung);
        return s;
    };
    tSeite leer = seite(0, 0, 0, 0);
    leer.Reihenfolge.clear();
    tSeite zuKurz = seite(3, 0, 0, 0);
    zuKurz.Reihenfolge = {{}, {1, "text"}, {2, "text"}};
    // A vector, because the check modifies each page and the elements of a plain initializer list
    // are const. A claimed position that is too high is corrected and the list kept: 5 becomes 2.
    // One that is too low, 1 where the list says 2, gives a list in the order of kinds, with the
    // text ahead of the picture. "Text" is accepted and keeps its spelling.
    for (auto& f : std::vector<Fall>{
             {"no elements, no list", leer, {{}}, -1},
             {"blank entries are kept", seite(0, 0, 0, 0), {{}}, -1},
             {"blank entry then text", mitText({{}, {0, ""}, {1, "text"}}, 2), {{}, {0, ""}, {1, "text"}}, 2},
             {"named twice", mitText({{}, {1, "text"}, {0, ""}, {1, "text"}}, 3), {{}, {1, "text"}}, 1},
             {"position too high is corrected", mitText({{}, {1, "bild"}, {1, "text"}}, 5, 1),
              {{}, {1, "bild"}, {1, "text"}}, 2},
             {"position too low", mitText({{}, {1, "bild"}, {1, "text"}}, 1, 1), {{}, {1, "text"}, {1, "bild"}}, 1},
             {"list too short", zuKurz, {{}, {1, "text"}, {2, "text"}, {3, "text"}}, 1},
             {"number outside its list", mitText({{}, {4, "text"}}, 1), {{}, {1, "text"}}, 1},
             {"upper case counts", mitText({{}, {1, "Text"}}, 1), {{}, {1, "Text"}}, 1},
         }) {
        PruefeReihenfolge(f.seite);
        EXPECT_EQ(f.seite.Reihenfolge, f.erwartet) << f.name;
        // Pages without a text have no slot 1 to look at.
        if (f.textNr >= 0) {
            EXPECT_EQ(f.seite.Texte[1].ReihenfolgeNr(), f.textNr) << f.name;
        }
        // The check must not add elements; only the placeholder slot remains.
        EXPECT_EQ(f.seite.Suchmaschinen.size(), 1u) << f.name;
    }
}

TEST(PruefeReihenfolge, PanoramaWorteWerdenUebergangen)
{
    // The check knows panoramas as "spherama"; an entry reading "panorama" is passed over.
    tSeite s = seite(0, 0, 1, 0);
    // Far beyond the end of the list, so a recognised entry would have had it corrected to 1. It
    // stays 9 because the entry is not matched to the panorama.
    s.Panoramen[1].ReihenfolgeNr() = 9;
    s.Reihenfolge = {{}, {1, "panorama"}};
    PruefeReihenfolge(s);
    EXPECT_EQ(s.Reihenfolge, (Ordnung{{}, {1, "panorama"}}));
    EXPECT_EQ(s.Panoramen[1].ReihenfolgeNr(), 9);
}

TEST(Elementart, WoerterFuehrenZurArtZurueck)
{
    using album::Elementart;
    // Each kind has three words, and all of them must lead back to the same kind.
    for (const auto& w : album::kElementarten) {
        SCOPED_TRACE(w.Name);
        EXPECT_EQ(album::ArtAusOrdnung(w.Ordnung), w.Art);
        EXPECT_EQ(album::ArtAusOrdnung(w.Pruefung), w.Art);
        EXPECT_EQ(album::ArtAusOrdnung(w.Name), w.Art);  // order lists ignore case
    }
    // Blank or unknown words name no kind, and no kind has words.
    EXPECT_EQ(album::ArtAusOrdnung("SPHERAMA"), Elementart::Panorama);
    EXPECT_EQ(album::ArtAusOrdnung(""), Elementart::Keine);
    // Only a whole word counts; starting with "bild" is not enough.
    EXPECT_EQ(album::ArtAusOrdnung("bilder"), Elementart::Keine);
    EXPECT_STREQ(album::Ordnungswort(Elementart::Keine), "");
}
