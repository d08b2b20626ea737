/*
 * Checks the rules for selecting elements on a page and the small calculations that hang on a
 * selection. Most cases drive one Seitenauswahl through SetzAnker, whose third argument picks
 * between replacing, appending and only moving the focus, then read back the marked list, the
 * focus and the kind of anchor. Others pass a page, a count or plain rectangles to free functions.
 * The order of calls inside a test matters, since each step starts from the selection that the one
 * before it left.
 */
#include "pages/geometrie/Auswahl.h"

#include <gtest/gtest.h>

using namespace geometrie;
using album::Elementart;

namespace {

// Flattens the marked elements into pairs of kind and number, in selection order, so that a whole
// selection can be compared in one expectation.
std::vector<std::pair<Elementart, int32_t>> liste(const Seitenauswahl& a)
{
    std::vector<std::pair<Elementart, int32_t>> l;
    // Slot 0 stands for no selected element, so reading starts at 1; a list of size 0 or 1 gives
    // an empty result.
    for (size_t i = 1; i < a.MarkierteElemente.size(); ++i)
        l.emplace_back(a.MarkierteElemente[i].ElementTyp, a.MarkierteElemente[i].ElementNr);
    return l;
}

using Liste = std::vector<std::pair<Elementart, int32_t>>;

}  // namespace

TEST(Seitenauswahl, SetzAnkerErsetztHaengtAnOderBehaelt)
{
    Seitenauswahl a;
    EXPECT_EQ(a.Anzahl(), 0);
    EXPECT_EQ(a.Anker(), Ankerart::Keine);
    a.SetzAnker(Elementart::Bild, 1, 1);
    a.SetzAnker(Elementart::Text, 2, 1);
    a.SetzAnker(Elementart::Text, 2, 1);  // no test for an element already there
    EXPECT_EQ(liste(a), (Liste{{Elementart::Bild, 1}, {Elementart::Text, 2}, {Elementart::Text, 2}}));
    // Three entries count as several elements even though two of them are the same text.
    EXPECT_EQ(a.Anker(), Ankerart::Rechteck);

    a.SetzAnker(Elementart::Panorama, 3, -1);  // only the focus moves (Ctrl or a re-anchoring)
    EXPECT_EQ(a.Anzahl(), 3);
    EXPECT_EQ(a.FokusTyp, Elementart::Panorama);
    EXPECT_EQ(a.FokusNr, 3);

    // Mode 0 throws away the three entries before it adds its own, and a picture standing alone
    // gets the picture anchor instead of the rectangle.
    a.SetzAnker(Elementart::Bild, 4, 0);
    EXPECT_EQ(liste(a), (Liste{{Elementart::Bild, 4}}));
    EXPECT_EQ(a.Anker(), Ankerart::Bild);

    // While the lock is set even the replacing mode is refused: the call returns false, and list
    // and focus both stay on picture 4.
    a.AnkerGesperrt = true;
    EXPECT_FALSE(a.SetzAnker(Elementart::Text, 9, 0));
    EXPECT_EQ(liste(a), (Liste{{Elementart::Bild, 4}}));
    EXPECT_EQ(a.FokusNr, 4);
}

TEST(Seitenauswahl, ZweiBilderUndEinzelnerTextAmRechteck)
{
    Seitenauswahl a;
    a.SetzAnker(Elementart::Bild, 1, 0);
    a.SetzAnker(Elementart::Bild, 2, 1);
    EXPECT_EQ(a.Anker(), Ankerart::Rechteck);
    // Replaces both pictures by one text. The rectangle therefore does not mean several elements:
    // a single text has it too, while a single picture does not.
    a.SetzAnker(Elementart::Text, 1, 0);
    EXPECT_EQ(a.Anker(), Ankerart::Rechteck);
}

// The click that follows select all keeps the selection; the next one ends it, so a Shift
// selection after it starts afresh.
TEST(Seitenauswahl, ArbeitsflaechenklickBeendetDieAuswahl)
{
    Seitenauswahl a;
    a.SetzAnker(Elementart::Bild, 1, 1);
    a.SetzAnker(Elementart::Text, 1, 1);
    // The flag is good for one click. The first click uses it up and returns false with focus and
    // list unchanged; the second returns true.
    a.KlickIgnorieren = true;  // select all just ran
    EXPECT_FALSE(a.PicWorkspace_Click());
    EXPECT_EQ(a.FokusNr, 1);
    EXPECT_EQ(liste(a), (Liste{{Elementart::Bild, 1}, {Elementart::Text, 1}}));
    EXPECT_TRUE(a.PicWorkspace_Click());
    // Ending the selection sets the focus number to 0 but leaves the focus kind at Text, so the
    // number is what tells that nothing is focused.
    EXPECT_EQ(a.FokusNr, 0);
    EXPECT_EQ(a.FokusTyp, Elementart::Text);
    // Mode 1 would append to a live selection; finding the panorama alone shows that the two older
    // entries no longer count.
    a.SetzAnker(Elementart::Panorama, 2, 1);
    EXPECT_EQ(liste(a), (Liste{{Elementart::Panorama, 2}}));
}

TEST(Seitenauswahl, GeloeschteElementeFallenHeraus)
{
    album::tSeite seite;
    // Sizes include slot 0, so the pictures have numbers 1 and 2 and the texts only number 1.
    // Picture 2 is then marked free, text 5 lies past the end, and the search elements get no
    // slots at all.
    seite.Bilder.resize(3);
    seite.Texte.resize(2);
    seite.Bilder[2].Frei = album::kWahr;
    Seitenauswahl a;
    for (auto [typ, nr] : Liste{{Elementart::Bild, 1},
                                {Elementart::Bild, 2},
                                {Elementart::Text, 1},
                                {Elementart::Text, 5},
                                {Elementart::Keine, 1},
                                {Elementart::Suchmaschine, 1}})
        a.SetzAnker(typ, nr, 1);
    // Four of the six entries drop out for different reasons: a freed record, a number past the
    // end, no kind, and an empty list. The two that stay keep their order.
    a.EntferneFreie(seite);
    EXPECT_EQ(liste(a), (Liste{{Elementart::Bild, 1}, {Elementart::Text, 1}}));
}

// An element is on the page only in a slot from 1 to the end of its list whose record is in use;
// slot 0 holds no element, whatever its record says.
TEST(Seitenauswahl, ElementVorhandenNurInBelegtenSlots)
{
    album::tSeite seite;
    seite.Bilder.resize(3);
    seite.Texte.resize(3);
    seite.Panoramen.resize(3);
    seite.Suchmaschinen.resize(3);
    seite.Bilder[0].Frei = seite.Texte[0].Frei = seite.Panoramen[0].Frei = seite.Suchmaschinen[0].Frei = album::kFalsch;
    seite.Bilder[2].Frei = seite.Texte[2].Frei = seite.Panoramen[2].Frei = seite.Suchmaschinen[2].Frei = album::kWahr;
    // Each list has three slots, so -1 and 3 lie just outside it, 2 is inside but freed, and only
    // 1 remains. All four kinds must follow the same rule.
    for (const Elementart art : {Elementart::Bild, Elementart::Text, Elementart::Panorama, Elementart::Suchmaschine}) {
        for (const auto& [nr, vorhanden] : std::initializer_list<std::pair<int32_t, bool>>{
                 {-1, false}, {0, false}, {1, true}, {2, false}, {3, false}})
            EXPECT_EQ(ElementVorhanden(seite, art, nr), vorhanden) << album::Artname(art) << " " << nr;
    }
    EXPECT_FALSE(ElementVorhanden(seite, Elementart::Keine, 1));
}

TEST(Seitenauswahl, AusrichtenBrauchtZweiVerteilenDrei)
{
    // The counts sit on both sides of the two limits, 1 and 2 for aligning, 2 and 3 for
    // distributing.
    for (auto [n, ausrichten, verteilen] : std::initializer_list<std::tuple<int, bool, bool>>{
             {0, false, false}, {1, false, false}, {2, true, false}, {3, true, true}, {7, true, true}}) {
        EXPECT_EQ(AusrichtungFuer(n).ausrichten, ausrichten) << n;
        EXPECT_EQ(AusrichtungFuer(n).verteilen, verteilen) << n;
    }
}

TEST(Auswahlrechteck, UmschliesstAlleElemente)
{
    const std::vector<Steuerlage> eins{{10, 20, 30, 40}};
    EXPECT_EQ(calcAuswahlRechteck(eins), (platform::Pixelrechteck{10, 20, 30, 40}));
    // The left edge is the smaller of 10 and 100, the top the smaller of 20 and 5. The right edge
    // is the larger of 40 and 110 and the bottom the larger of 60 and 15, hence width 110 - 10 =
    // 100 and height 60 - 5 = 55.
    const std::vector<Steuerlage> zwei{{10, 20, 30, 40}, {100, 5, 10, 10}};
    EXPECT_EQ(calcAuswahlRechteck(zwei), (platform::Pixelrechteck{10, 5, 100, 55}));
    // Halves go to the even neighbour: 10.5 to 10, 11.5 to 12, 20.5 to 20. The width is rounded by
    // itself; the right edge 31 less the rounded left 10 would give 21.
    const std::vector<Steuerlage> halb{{10.5, 11.5, 20.5, 1}};
    EXPECT_EQ(calcAuswahlRechteck(halb), (platform::Pixelrechteck{10, 12, 20, 1}));
    // Nothing selected: no rectangle, so no handles far off the page.
    EXPECT_EQ(calcAuswahlRechteck({}), std::nullopt);
}

TEST(Auswahlrechteck, Statuszeile)
{
    // The rectangle is given as left, top, width, height, but the text puts the size first.
    // Negative values are printed as they are.
    EXPECT_EQ(Statusanzeige({16, 24, 120, 80}), "B:120 H:80   L:16 T:24");
    EXPECT_EQ(Statusanzeige({-3, 0, 0, -7}), "B:0 H:-7   L:-3 T:0");
}

TEST(Seitenauswahl, WeiterleitungAnDenMittelgriff)
{
    Seitenauswahl a;
    a.SetzAnker(Elementart::Text, 2, 0);
    struct Fall {
        Mausereignis ereignis;
        Elementart typ;
        int32_t nr;
        bool playmode;
        int16_t button;
        bool weiter;
    };
    // An event is passed on only if kind and number both match the focus and play mode is off. For
    // a text a right press is held back as well, yet a release of the right button still goes
    // through.
    for (const auto& f : std::initializer_list<Fall>{
             {Mausereignis::Druck, Elementart::Text, 2, false, 1, true},
             {Mausereignis::Druck, Elementart::Text, 2, false, 2, false},   // a right press on the focused text
             {Mausereignis::Zug, Elementart::Text, 2, false, 0, true},      // a move with no button down
             {Mausereignis::Loslassen, Elementart::Text, 2, false, 2, true},
             {Mausereignis::Druck, Elementart::Text, 1, false, 1, false},   // not the focused element
             {Mausereignis::Druck, Elementart::Bild, 2, false, 1, false},   // same number, other kind
             {Mausereignis::Zug, Elementart::Text, 2, true, 1, false},      // play mode
         })
        EXPECT_EQ(AnGriffWeiterleiten(f.ereignis, f.typ, f.nr, a, f.playmode, f.button), f.weiter)
            << static_cast<int>(f.ereignis) << album::Artname(f.typ) << f.nr << f.button;
    // The right press that is held back for a text is passed on for a search element, so that
    // exception depends on the kind.
    a.SetzAnker(Elementart::Suchmaschine, 1, 0);
    EXPECT_TRUE(AnGriffWeiterleiten(Mausereignis::Druck, Elementart::Suchmaschine, 1, a, false, 2));
}
