/*
 * Checks how a new element on an album page gets its number: the lowest slot marked free is
 * reused, otherwise the list grows at its end. The number is the index in the page's list, where
 * entry 0 is a placeholder, so a result of 0 means no slot was given. The first tests build a page
 * in place; the last goes through the global page tables.
 */
#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Elementslots.h"

using namespace album;

namespace {

album::tSeite mitTexten(int anzahl, std::initializer_list<int> frei, album::Flag mark = album::kWahr)
{
    album::tSeite s;
    // One entry more than the texts asked for, since index 0 is the placeholder: 5 texts occupy 1
    // to 5.
    s.Texte.resize(static_cast<size_t>(anzahl) + 1);
    for (int i : frei)
        s.Texte[static_cast<size_t>(i)].Frei = mark;
    return s;
}

}  // namespace

TEST(Elementslots, NiedrigsterFreierSlotDannEinNeuerAmEnde)
{
    album::tSeite s = mitTexten(5, {2, 4});
    s.Texte[5].Eingabetext = "bleibt";
    EXPECT_EQ(NeuesTextElement(s), 2);
    // Taking slot 2 cleared its mark, so the same call now moves on to 4, and then to a new slot
    // 6.
    EXPECT_EQ(NeuesTextElement(s), 4);
    EXPECT_EQ(NeuesTextElement(s), 6);
    EXPECT_EQ(s.Texte.size(), 7U);
    EXPECT_EQ(s.Texte[5].Eingabetext, "bleibt");

    // Any non-zero mark counts as free; the placeholder never does.
    album::tSeite t = mitTexten(2, {2}, 1);
    t.Texte[0].Frei = album::kWahr;
    EXPECT_EQ(NeuesTextElement(t), 2);
    EXPECT_EQ(NeuesTextElement(t), 3);
}

TEST(Elementslots, WiederbelegteSlotsBehaltenIhreMitglieder)
{
    album::tSeite s;
    s.Bilder.resize(2);
    s.Bilder[1] = {};
    s.Bilder[1].Bilddatei = "/a.jpg";
    s.Bilder[1].Breite = 120;
    s.Bilder[1].Frei = album::kWahr;
    EXPECT_EQ(NeuesBildElement(s), 1);
    EXPECT_EQ(s.Bilder[1].Bilddatei, "");  // the picture loses its file
    EXPECT_EQ(s.Bilder[1].Breite, 120);
    EXPECT_EQ(s.Bilder[1].Frei, 0);

    s.Panoramen.resize(2);
    s.Panoramen[1].MaxBild = 3;
    s.Panoramen[1].Frei = album::kWahr;
    EXPECT_EQ(NeuesPanorama(s), 1);
    EXPECT_EQ(s.Panoramen[1].MaxBild, 3);
}

TEST(Elementslots, FehlendeListeUndVolleListe)
{
    album::tSeite s;
    s.Suchmaschinen.clear();  // a page made from a template without search elements
    EXPECT_EQ(NeueSuchmaschine(s), 1);
    // The emptied list lacked even its placeholder, so the first call adds entries 0 and 1.
    EXPECT_EQ(s.Suchmaschinen.size(), 2U);
    EXPECT_EQ(NeueSuchmaschine(s), 2);
    s.Bilder.clear();
    EXPECT_EQ(NeuesBildElement(s), 1);
    EXPECT_EQ(NeuesBildElement(s), 2);

    // A list that already holds the largest element number gets no new slot.
    s.Texte.resize(album::kMaxElementNr + 1);
    EXPECT_EQ(NeuesTextElement(s), 0);
    EXPECT_EQ(s.Texte.size(), static_cast<size_t>(album::kMaxElementNr) + 1);
}

TEST(Elementslots, UeberDenSeitenslot)
{
    // The page tables are global, so they are reset here and again at the end to keep these pages
    // out of other tests.
    album::kern().Zuruecksetzen();
    album::kern().SeitenDaten.resize(3);
    album::kern().SeitenStatus.resize(3);
    album::kern().SeitenStatus[2].Frei = album::kWahr;
    EXPECT_EQ(NeuesTextElement(int16_t{1}), 1);
    // The tables hold pages 0 to 2, so 5 lies past their end.
    EXPECT_EQ(NeuesTextElement(int16_t{5}), 0);
    EXPECT_EQ(NeuesTextElement(int16_t{2}), 0);  // a closed page
    EXPECT_EQ(NeuesBildElement(int16_t{0}), 0);
    album::kern().Zuruecksetzen();
}
