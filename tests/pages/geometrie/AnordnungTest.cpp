/*
 * Checks how a page's drawing order is kept: moving, adding and removing one element, moving a
 * whole selection, and renumbering the list. The order exists twice, as the list Reihenfolge,
 * which runs from back to front behind a placeholder at index 0, and as the position kept in each
 * element's record; the two have to agree after an action. The functions return the elements to be
 * raised, from back to front. Some tests work on a local page, others go through a slot of the
 * shared album::kern(), which they reset before and after use.
 */
#include "pages/geometrie/Anordnung.h"

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Reihenfolge.h"

using namespace geometrie;
using album::Elementart;
using Ordnung = std::vector<album::tReihenfolge>;
using Vorn = std::vector<Elementbezug>;

namespace {

// A page of `n` texts listed back to front as text 1 .. n.
album::tSeite texte(int n)
{
    album::tSeite s;
    // Elements count from 1, so slot 0 stays unused. A new page's list already holds its
    // placeholder, which puts text i at index i, the position written into its record.
    s.Texte.resize(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        s.Reihenfolge.push_back({i, "text"});
        s.Texte[static_cast<size_t>(i)].ReihenfolgeNr() = i;
    }
    return s;
}

// Gives the numbers without the kinds, so it is only telling for pages that list a single kind.
std::vector<int32_t> reihe(const album::tSeite& s)
{
    std::vector<int32_t> r;
    for (size_t i = 1; i < s.Reihenfolge.size(); ++i)
        r.push_back(s.Reihenfolge[i].ElementNr);
    return r;
}

// Every listed text carries its position.
void stimmig(const album::tSeite& s, const char* name)
{
    for (size_t i = 1; i < s.Reihenfolge.size(); ++i) {
        const auto& e = s.Reihenfolge[i];
        if (e.Art == "text") {
            EXPECT_EQ(s.Texte[static_cast<size_t>(e.ElementNr)].ReihenfolgeNr(), static_cast<int32_t>(i)) << name;
        }
    }
}

}  // namespace

TEST(ElementAnordnen, AktionenTabelle)
{
    struct Fall {
        const char* name;
        int n;
        int32_t element;
        const char* aktion;
        std::vector<int32_t> reihe;
        Vorn nachVorn;
    };
    auto t = [](int32_t nr) { return Elementbezug{Elementart::Text, nr}; };
    // The returned list starts at the lowest position touched and runs to the front: moving text 3
    // forward swaps positions 3 and 4, so texts 4, 3 and 5 come back, while moving it backward
    // starts at position 2. An element with no neighbour to pass returns nothing, except that
    // sending the rearmost to the back returns the whole list.
    for (const auto& f : std::vector<Fall>{
             {"forward", 5, 3, "nachvorn", {1, 2, 4, 3, 5}, {t(4), t(3), t(5)}},
             {"forward at the front", 5, 5, "nachvorn", {1, 2, 3, 4, 5}, {}},
             {"backward", 5, 3, "nachhinten", {1, 3, 2, 4, 5}, {t(3), t(2), t(4), t(5)}},
             {"backward at the back", 5, 1, "nachhinten", {1, 2, 3, 4, 5}, {}},
             {"to the front", 5, 2, "ganzvorn", {1, 3, 4, 5, 2}, {t(3), t(4), t(5), t(2)}},
             {"to the front at the front", 5, 5, "ganzvorn", {1, 2, 3, 4, 5}, {}},
             {"to the back", 5, 4, "ganzhinten", {4, 1, 2, 3, 5}, {t(4), t(1), t(2), t(3), t(5)}},
             {"to the back at the back renews", 3, 1, "ganzhinten", {1, 2, 3}, {t(1), t(2), t(3)}},
             {"delete", 4, 2, "löschen", {1, 3, 4}, {}},
             {"capitals", 5, 3, "NACHVORN", {1, 2, 4, 3, 5}, {t(4), t(3), t(5)}},
             {"unknown action", 3, 2, "drehen", {1, 2, 3}, {}},
         }) {
        auto s = texte(f.n);
        EXPECT_EQ(ElementAnordnen(s, f.element, Elementart::Text, f.aktion), f.nachVorn) << f.name;
        EXPECT_EQ(reihe(s), f.reihe) << f.name;
        stimmig(s, f.name);
    }
}

TEST(ElementAnordnen, NeuUndEinfuegen)
{
    album::tSeite ohne;
    // Not even the placeholder is left. Two blank entries then come before the new one, so the
    // first search element gets position 2.
    ohne.Reihenfolge.clear();
    ohne.Suchmaschinen.resize(2);
    EXPECT_EQ(ElementAnordnen(ohne, 1, Elementart::Suchmaschine, "neu"), Vorn{});
    EXPECT_EQ(ohne.Reihenfolge, (Ordnung{{}, {}, {1, "suchmaschine"}}));
    EXPECT_EQ(ohne.Suchmaschinen[1].ReihenfolgeNr(), 2);

    auto s = texte(3);
    s.Texte.resize(5);
    EXPECT_EQ(ElementAnordnen(s, 4, Elementart::Text, "neu"), Vorn{});
    EXPECT_EQ(reihe(s), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(s.Texte[4].ReihenfolgeNr(), 4);

    // Undo brings text 4 back at the position its record kept.
    auto r = texte(3);
    r.Texte.resize(5);
    r.Texte[4].ReihenfolgeNr() = 2;
    // Position 2 is held by text 2, which moves up together with text 3. The whole list comes
    // back, including text 1 behind the inserted text.
    const auto vorn = ElementAnordnen(r, 4, Elementart::Text, "einfügen");
    EXPECT_EQ(reihe(r), (std::vector<int32_t>{1, 4, 2, 3}));
    EXPECT_EQ(vorn, (Vorn{{Elementart::Text, 1}, {Elementart::Text, 4}, {Elementart::Text, 2}, {Elementart::Text, 3}}));
    stimmig(r, "insert");

    // A remembered position beyond the list puts it in front.
    auto w = texte(2);
    w.Texte.resize(4);
    w.Texte[3].ReihenfolgeNr() = 40;
    ElementAnordnen(w, 3, Elementart::Text, "einfügen");
    EXPECT_EQ(reihe(w), (std::vector<int32_t>{1, 2, 3}));
}

TEST(ElementAnordnen, LoeschenAufLeererListe)
{
    album::tSeite s;  // only the placeholder: upper bound 0
    s.Texte.resize(2);
    ElementAnordnen(s, 1, Elementart::Text, "löschen");
    EXPECT_EQ(s.Reihenfolge.size(), 1u);
}

TEST(ElementAnordnen, GeprueftePanoramenZaehlenMit)
{
    // The check lists panoramas as "spherama"; the order actions must still renumber them, or a
    // later action reads a position beyond the list.
    album::tSeite s;
    s.Texte.resize(3);
    s.Panoramen.resize(2);
    s.Reihenfolge.clear();
    album::PruefeReihenfolge(s);
    ASSERT_EQ(s.Reihenfolge.back(), (album::tReihenfolge{1, "spherama"}));
    // The check has listed text 1, text 2 and panorama 1 at positions 1 to 3. With text 1 gone the
    // panorama must carry 2, its place in the shortened list.
    ElementAnordnen(s, 1, Elementart::Text, "löschen");
    EXPECT_EQ(s.Panoramen[1].ReihenfolgeNr(), 2);
    EXPECT_EQ(ElementAnordnen(s, 1, Elementart::Panorama, "ganzhinten"), (Vorn{{Elementart::Panorama, 1}, {Elementart::Text, 2}}));
    EXPECT_EQ(s.Reihenfolge, (Ordnung{{}, {1, "spherama"}, {2, "text"}}));
    EXPECT_EQ(s.Panoramen[1].ReihenfolgeNr(), 1);
}

TEST(ElementAnordnen, FalscheGemerktePositionSuchtDenEintrag)
{
    auto s = texte(4);
    s.Texte[2].ReihenfolgeNr() = 9;  // stale or damaged
    // Position 9 lies beyond the four entries, and the 0 set below is the placeholder's index, so
    // neither can be right; the text's own entry has to be found instead.
    ElementAnordnen(s, 2, Elementart::Text, "ganzvorn");
    EXPECT_EQ(reihe(s), (std::vector<int32_t>{1, 3, 4, 2}));
    s.Texte[3].ReihenfolgeNr() = 0;
    ElementAnordnen(s, 3, Elementart::Text, "ganzhinten");
    EXPECT_EQ(reihe(s), (std::vector<int32_t>{3, 1, 4, 2}));
    // An element the list does not hold at all is not moved, and nothing else is.
    s.Texte.resize(6);
    ElementAnordnen(s, 5, Elementart::Text, "ganzhinten");
    ElementAnordnen(s, 5, Elementart::Text, "löschen");
    EXPECT_EQ(reihe(s), (std::vector<int32_t>{3, 1, 4, 2}));
}

TEST(ElementAnordnen, SlotWirdGeaendert)
{
    auto& k = album::kern();
    // The reset leaves slot 0 in both lists, so the page and the status pushed here become slot 1.
    k.Zuruecksetzen();
    k.SeitenDaten.push_back(texte(2));
    k.SeitenStatus.emplace_back();
    ElementAnordnen(1, 2, Elementart::Text, "nachvorn");  // already in front: nothing moves
    EXPECT_EQ(k.SeitenStatus[1].Geaendert, album::kWahr);
    EXPECT_EQ(ElementAnordnen(5, 1, Elementart::Text, "ganzvorn"), Vorn{});
    k.Zuruecksetzen();
}

TEST(ErneuereReihenfolge, UeberspringtFreieUndLeere)
{
    album::tSeite s;
    s.Texte.resize(2);
    s.Bilder.resize(3);
    s.Bilder[2].Frei = album::kWahr;
    s.Bilder[2].ReihenfolgeNr() = 7;
    s.Panoramen.resize(2);
    s.Reihenfolge = {{}, {1, "text"}, {2, "bild"}, {0, ""}, {1, "Spherama"}};
    // Position 2 is a free picture, which keeps its old 7, and position 3 a blank. The panorama
    // gets 4, not 2, as skipped entries still count, and its word is recognised with a capital
    // too.
    EXPECT_EQ(ErneuereReihenfolge(s, 1), (Vorn{{Elementart::Text, 1}, {Elementart::Panorama, 1}}));
    EXPECT_EQ(s.Texte[1].ReihenfolgeNr(), 1);
    EXPECT_EQ(s.Bilder[2].ReihenfolgeNr(), 7);
    EXPECT_EQ(s.Panoramen[1].ReihenfolgeNr(), 4);
}

TEST(ErneuereReihenfolge, EinEintragOhneElementLaesstDieListePruefenBevorEsWeitergeht)
{
    struct Fall {
        const char* name;
        Ordnung liste;
        Vorn nachVorn;
        Ordnung danach;
    };
    const Vorn bildUndText{{Elementart::Bild, 1}, {Elementart::Text, 1}};
    for (const auto& f : std::vector<Fall>{
             // The entry naming no element is the last: what came before is stacked, the list stays.
             {"last", {{}, {1, "bild"}, {1, "text"}, {5, "text"}}, bildUndText, {{}, {1, "bild"}, {1, "text"}, {5, "text"}}},
             {"alone", {{}, {5, "text"}}, {}, {{}, {5, "text"}}},
             // In the middle: the entries before it are stacked, then the check rebuilds the list.
             {"middle", {{}, {1, "bild"}, {5, "text"}, {1, "text"}}, {{Elementart::Bild, 1}}, {{}, {1, "text"}, {1, "bild"}}},
             {"first", {{}, {0, "bild"}, {1, "bild"}, {1, "text"}}, {}, {{}, {1, "text"}, {1, "bild"}}},
         }) {
        // Only text 1 and picture 1 exist, so the numbers 5 and 0 name no element. In the rebuilt
        // list the text stands before the picture, although both broken lists had them the other
        // way round.
        album::tSeite s;
        s.Texte.resize(2);
        s.Bilder.resize(2);
        s.Reihenfolge = f.liste;
        EXPECT_EQ(ErneuereReihenfolge(s, 1), f.nachVorn) << f.name;
        EXPECT_EQ(s.Reihenfolge, f.danach) << f.name;
    }

    album::tSeite leer;
    leer.Reihenfolge.clear();
    EXPECT_EQ(ErneuereReihenfolge(leer, 1), Vorn{});
    EXPECT_EQ(leer.Reihenfolge.size(), 1u);
}

TEST(AuswahlAnordnen, AusgewaehlteBehaltenIhreReihenfolge)
{
    struct Fall {
        const char* aktion;
        std::vector<int32_t> reihe;
    };
    auto& k = album::kern();
    // Moved singly to the very front, text 2 has to go before text 4: starting with 4 would give
    // 1, 3, 5, 6, 7, 4, 2. To the very back, 4 has to go first. Text 6 is selected too but free,
    // so it is not moved itself.
    for (const auto& f : std::initializer_list<Fall>{
             {"ganzvorn", {1, 3, 5, 6, 7, 2, 4}},
             {"ganzhinten", {2, 4, 1, 3, 5, 6, 7}},
             {"nachvorn", {1, 3, 2, 5, 4, 6, 7}},
             {"nachhinten", {2, 1, 4, 3, 5, 6, 7}},
         }) {
        k.Zuruecksetzen();
        k.SeitenDaten.push_back(texte(7));
        k.SeitenStatus.emplace_back();
        // Texts 4 and 2 selected (in that order), and text 6, deleted while selected.
        k.SeitenDaten[1].Texte[6].Frei = album::kWahr;
        AuswahlAnordnen(1, {{Elementart::Text, 4}, {Elementart::Text, 2}, {Elementart::Text, 6}}, f.aktion);
        EXPECT_EQ(reihe(k.SeitenDaten[1]), f.reihe) << f.aktion;
    }
    k.Zuruecksetzen();
}
