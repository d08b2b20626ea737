// Copy, cut, paste, delete and select all on a page with elements of every kind, and their undo.
#include <gtest/gtest.h>

#include "album/Kern.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "pages/bearbeiten/Auswahlbefehle.h"
#include "pages/bearbeiten/Kopierpuffer.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/bearbeiten/Undoring.h"
#include "Bearbeitungsfixture.h"

using album::Elementart;
using namespace bearbeiten;

namespace kopierentest {

class Kopieren : public testhilfe::BearbeitungsTest {
protected:
    void SetUp() override
    {
        // The changed flag is cleared last, after the page is filled, so that a test reading it
        // sees only what its own commands did.
        BearbeitungsTest::SetUp();
        fuelleSeite();
        album::kern().AlbumDaten.Geaendert = album::kFalsch;
    }
    // Replaces the selection: the click on the empty workspace drops the old one, then each anchor
    // is added with the last argument 1, which extends the selection. Right after
    // mnuESelectAll_Click this does not hold, as the first click then keeps the selection and the
    // new anchors would join it.
    void waehle(const std::vector<std::pair<Elementart, int>>& elemente)
    {
        mFlaeche->PicWorkspace_Click();
        for (const auto& [art, nr] : elemente)
            mFlaeche->SetzAnker(art, nr, 1);
    }
    // Keeps the order of AuswahlListe, so a comparison checks the order of the selection as well
    // as its members.
    [[nodiscard]] std::vector<std::pair<Elementart, int>> auswahl() const
    {
        std::vector<std::pair<Elementart, int>> liste;
        for (const auto& a : mFlaeche->AuswahlListe())
            liste.emplace_back(a.Typ, a.Nr);
        return liste;
    }
    // The program's one buffer, shared by the page windows.
    tKopierpuffer mPuffer;

    // Looks only at slot 1 and compares the word exactly, capitals included. The element's Frei
    // flag is not consulted, so an entry left behind by a deletion would be found.
    [[nodiscard]] bool inReihenfolge(const std::string& wort, int nr) const
    {
        for (const auto& e : album::kern().SeitenDaten[1].Reihenfolge)
            if (e.Art == wort && e.ElementNr == nr)
                return true;
        return false;
    }
};

// The record without what a paste or a move changes by design: its order position.
template <class T> T ohneOrdnung(T r)
{
    // The record came in by value, so the page keeps its position; with zero on both sides the
    // position drops out of the comparison.
    r.ReihenfolgeNr() = 0;
    return r;
}

}  // namespace kopierentest

using namespace kopierentest;

TEST_F(Kopieren, PufferHaeltDieAuswahlNachArtenGeordnet)
{
    waehle({{Elementart::Bild, 1}, {Elementart::Text, 1}, {Elementart::Bild, 2}});
    mnuECopy_Click(*mFlaeche, mPuffer);
    const tKopierpuffer& p = mPuffer;
    // Entry 0 of both lists is a placeholder. From 1 on, Arten holds the kinds in the order
    // selected and Nummern the index within the kind's own list, counted from 0: picture 1 is
    // Bilder[0], text 1 is Texte[0], picture 2 is Bilder[1].
    EXPECT_EQ(p.Arten,
              (std::vector<Elementart>{Elementart::Keine, Elementart::Bild, Elementart::Text, Elementart::Bild}));
    EXPECT_EQ(p.Nummern, (std::vector<int32_t>{0, 0, 0, 1}));
    ASSERT_EQ(p.Bilder.size(), 2U);
    EXPECT_EQ(p.Bilder[1], seite().Bilder[2]);
    EXPECT_EQ(p.Texte.size(), 1U);
    // operator[] of the map adds false for a missing index, so this also fails when the button was
    // never set.
    EXPECT_TRUE(mKnoepfe[8]);
    EXPECT_EQ(album::kern().AlbumDaten.Geaendert, album::kFalsch);
    EXPECT_EQ(mFlaeche->Undo().UndoAktuell, 0);

    // Later changes to the element do not reach the buffer; a second copy replaces the first.
    seite().Bilder[2].Links = 1;
    EXPECT_NE(p.Bilder[1].Links, 1);
    waehle({{Elementart::Panorama, 1}});
    mnuECopy_Click(*mFlaeche, mPuffer);
    EXPECT_EQ(p.Arten, (std::vector<Elementart>{Elementart::Keine, Elementart::Panorama}));
    EXPECT_TRUE(p.Bilder.empty());
    EXPECT_EQ(p.Panoramen[0].Panoramabilder[3].HotX1[2], 17);

    // An empty selection fills the buffer with nothing to paste.
    mFlaeche->PicWorkspace_Click();
    mnuECopy_Click(*mFlaeche, mPuffer);
    EXPECT_EQ(p.Arten, (std::vector<Elementart>{Elementart::Keine}));
    // Gefuellt is true although only the placeholder is held, so it cannot tell whether there is
    // anything to paste; EinfuegenMoeglich can.
    EXPECT_TRUE(p.Gefuellt);
    EXPECT_FALSE(EinfuegenMoeglich(mPuffer));
}

// The cases run in turn on the same page, which keeps the elements pasted before. The expected
// numbers still hold because each kind counts for itself and occurs once in the table.
TEST_F(Kopieren, EinfuegenJeArtMachtEinNeuesElementAnGleicherStelle)
{
    struct Fall {
        Elementart art;
        int quelle;
        int neu;  // the next number of the kind: no slot is free
    };
    const Fall faelle[] = {{Elementart::Bild, 2, 3},
                           {Elementart::Text, 1, 3},
                           {Elementart::Panorama, 1, 2},
                           {Elementart::Suchmaschine, 2, 3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(album::Artname(f.art));
        waehle({{f.art, f.quelle}});
        mnuECopy_Click(*mFlaeche, mPuffer);
        // The step count is read and the flags are cleared just before the paste, so the checks
        // below measure the paste alone. Flags left set by the previous case would hide a paste
        // that does not set them.
        const int32_t schritte = mFlaeche->Undo().UndoAktuell;
        album::kern().AlbumDaten.Geaendert = album::kFalsch;
        album::kern().SeitenStatus[1].Geaendert = album::kFalsch;
        mnuEPaste_Click(*mFlaeche, mPuffer);

        const auto quelle = HoleRecord(seite(), f.art, f.quelle);
        const auto neu = HoleRecord(seite(), f.art, f.neu);
        ASSERT_TRUE(neu);
        // The visitor runs with the source's own record type. std::get then demands the same type
        // of the new record and throws if the paste made an element of another kind.
        std::visit([&](const auto& q) {
            using T = std::decay_t<decltype(q)>;
            EXPECT_EQ(ohneOrdnung(std::get<T>(*neu)), ohneOrdnung(q));
        }, *quelle);
        QWidget* w = mFlaeche->Steuerelement(f.art, f.neu);
        ASSERT_NE(w, nullptr);
        // The copy lies exactly on its source, without an offset, and in front of everything,
        // since the last entry of the order is the frontmost.
        EXPECT_EQ(w->geometry(), mFlaeche->Steuerelement(f.art, f.quelle)->geometry());
        EXPECT_TRUE(inReihenfolge(album::Ordnungswort(f.art), f.neu));
        EXPECT_EQ(seite().Reihenfolge.back().ElementNr, f.neu);
        EXPECT_EQ(auswahl(), (std::vector<std::pair<Elementart, int>>{{f.art, f.neu}}));
        EXPECT_EQ(mFlaeche->Auswahlzustand().FokusTyp, f.art);
        EXPECT_EQ(album::kern().AlbumDaten.Geaendert, album::kWahr);
        EXPECT_EQ(album::kern().SeitenStatus[1].Geaendert, album::kWahr);
        const Undoring& ring = mFlaeche->Undo();
        ASSERT_EQ(ring.UndoAktuell, schritte + 1);
        EXPECT_EQ(ring.UndoAktion[static_cast<size_t>(ring.UndoAktuell)], "Eingefügt");
        EXPECT_EQ(ring.UndoElemente[static_cast<size_t>(ring.UndoAktuell)],
                  (std::vector<bearbeiten::Undoelement>{{f.art, static_cast<int16_t>(f.neu), true}}));
    }
    EXPECT_EQ(seite().Panoramen[2].Panoramabilder[20].BildURL, "letztes.jpg");
}

TEST_F(Kopieren, MehrereEintraegeInPufferreihenfolgeNurDerLetzteAusgewaehlt)
{
    waehle({{Elementart::Bild, 1}, {Elementart::Text, 2}});
    mnuECopy_Click(*mFlaeche, mPuffer);
    mnuEPaste_Click(*mFlaeche, mPuffer);
    mnuEPaste_Click(*mFlaeche, mPuffer);  // a second, independent set
    // The lists start with size 3, an unused slot 0 and two elements; each of the two pastes adds
    // one, which gives 5. Text 4 is therefore the second paste's copy of text 2.
    EXPECT_EQ(seite().Bilder.size(), 5U);
    EXPECT_EQ(seite().Texte.size(), 5U);
    EXPECT_EQ(seite().Texte[4].Eingabetext, "Zwei");
    EXPECT_EQ(auswahl(), (std::vector<std::pair<Elementart, int>>{{Elementart::Text, 4}}));
    // One step per paste, whatever it holds.
    EXPECT_EQ(mFlaeche->Undo().UndoAktuell, 2);
}

TEST_F(Kopieren, NichtsZuEinfuegenAendertNichts)
{
    const album::tSeite vorher = seite();
    mnuEPaste_Click(*mFlaeche, mPuffer);  // nothing copied since the start
    mFlaeche->PicWorkspace_Click();
    mnuECopy_Click(*mFlaeche, mPuffer);  // an empty selection
    mnuEPaste_Click(*mFlaeche, mPuffer);
    EXPECT_EQ(seite(), vorher);
    EXPECT_EQ(mFlaeche->Undo().UndoAktuell, 0);
    EXPECT_EQ(album::kern().AlbumDaten.Geaendert, album::kFalsch);
}

TEST_F(Kopieren, LoeschenGibtSchritteFreieSlotsUndDieNaechsteNummerKommtWieder)
{
    seite().Bilder[2].EffektTag() = "Lake, 3";
    waehle({{Elementart::Bild, 2}, {Elementart::Text, 1}});
    mnuEDelete_Click(*mFlaeche);
    // A deleted element keeps its slot, marked by Frei. The list is not shortened, so the numbers
    // of the other elements stay valid.
    EXPECT_NE(seite().Bilder[2].Frei, 0);
    EXPECT_EQ(seite().Bilder[2].EffektTag(), "");
    EXPECT_EQ(seite().Bilder[2].Links, 200);  // the rest of the record stays
    EXPECT_NE(seite().Texte[1].Frei, 0);
    EXPECT_EQ(mFlaeche->Image1(2), nullptr);
    EXPECT_EQ(mFlaeche->Label1(1), nullptr);
    EXPECT_FALSE(inReihenfolge("bild", 2));
    EXPECT_FALSE(inReihenfolge("text", 1));
    EXPECT_TRUE(inReihenfolge("bild", 1));
    const Undoring& ring = mFlaeche->Undo();
    // The deletion of the selection is one step.
    ASSERT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoAktion[1], "löschen");
    EXPECT_EQ(ring.UndoElemente[1],
              (std::vector<bearbeiten::Undoelement>{{Elementart::Bild, 2, true}, {Elementart::Text, 1, true}}));
    // As every edit, the page and the album are left to be saved: closing the program asks.
    EXPECT_EQ(album::kern().SeitenStatus[1].Geaendert, album::kWahr);
    EXPECT_EQ(album::kern().AlbumDaten.Geaendert, album::kWahr);
    EXPECT_TRUE(auswahl().empty());
    EXPECT_FALSE(mFlaeche->Griffe().Sichtbar());

    // Deleting again finds nothing: no step.
    waehle({{Elementart::Bild, 2}});
    mnuEDelete_Click(*mFlaeche);
    EXPECT_EQ(ring.UndoAktuell, 1);

    // The next picture, pasted, takes the freed number 2 with its control.
    waehle({{Elementart::Bild, 1}});
    mnuECopy_Click(*mFlaeche, mPuffer);
    mnuEPaste_Click(*mFlaeche, mPuffer);
    // Size 3 shows that the slot was reused and nothing appended. Links 20 is picture 1's value,
    // where the deleted record had kept 200, so the old record was overwritten.
    EXPECT_EQ(seite().Bilder.size(), 3U);
    EXPECT_EQ(seite().Bilder[2].Frei, 0);
    EXPECT_EQ(seite().Bilder[2].Links, 20);
    EXPECT_NE(mFlaeche->Image1(2), nullptr);
}

TEST_F(Kopieren, UndoBringtGeloeschtesZurueckUndRedoNimmtEsWieder)
{
    const album::tTextElement text = seite().Texte[2];
    waehle({{Elementart::Text, 2}});
    mnuEDelete_Click(*mFlaeche);
    MachUndo(*mFlaeche);
    EXPECT_EQ(ohneOrdnung(seite().Texte[2]), ohneOrdnung(text));
    ASSERT_NE(mFlaeche->Label1(2), nullptr);
    EXPECT_TRUE(inReihenfolge("text", 2));
    MachRedo(*mFlaeche);
    EXPECT_NE(seite().Texte[2].Frei, 0);
    EXPECT_EQ(mFlaeche->Label1(2), nullptr);
    EXPECT_FALSE(inReihenfolge("text", 2));

    // An insertion: undo takes it away, redo brings it back under the same number.
    waehle({{Elementart::Suchmaschine, 1}});
    mnuECopy_Click(*mFlaeche, mPuffer);
    mnuEPaste_Click(*mFlaeche, mPuffer);
    // The paste takes number 3, after the two search elements of the filled page. Undo marks this
    // slot free but leaves it in the list, so index 3 can still be read below.
    ASSERT_NE(mFlaeche->SuchMaschine(3), nullptr);
    MachUndo(*mFlaeche);
    EXPECT_EQ(mFlaeche->SuchMaschine(3), nullptr);
    EXPECT_NE(seite().Suchmaschinen[3].Frei, 0);
    EXPECT_FALSE(inReihenfolge("suchmaschine", 3));
    MachRedo(*mFlaeche);
    EXPECT_NE(mFlaeche->SuchMaschine(3), nullptr);
    EXPECT_EQ(seite().Suchmaschinen[3].Frei, 0);
    EXPECT_TRUE(inReihenfolge("suchmaschine", 3));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Kopieren, AusschneidenUndAufAndererSeiteEinfuegen)
{
    const album::tTextElement text = seite().Texte[1];
    waehle({{Elementart::Text, 1}});
    mnuECut_Click(*mFlaeche, mPuffer);
    EXPECT_EQ(mPuffer.Texte.at(0), text);
    EXPECT_NE(seite().Texte[1].Frei, 0);
    EXPECT_EQ(mFlaeche->Label1(1), nullptr);

    // Another page: the text lands at the same place, as its first text.
    legeSlotsAn(2);
    seiten::Seitenflaeche andere;
    andere.resize(816, 616);
    andere.SetzeSlot(2);
    andere.NeuZeichnen();
    // The buffer has to hold copies of its own, as the surface it was filled from no longer exists
    // when the paste runs. After this line mFlaeche is empty and must not be used in this test.
    mFlaeche.reset();  // the source page is closed
    mnuEPaste_Click(andere, mPuffer);
    const auto& t = seite(2).Texte.at(1);
    EXPECT_EQ(ohneOrdnung(t), ohneOrdnung(text));
    ASSERT_NE(andere.Label1(1), nullptr);
    EXPECT_EQ(andere.Undo().UndoAktuell, 1);
    EXPECT_EQ(album::kern().SeitenStatus[2].Geaendert, album::kWahr);
}

TEST_F(Kopieren, AllesAuswaehlenNachArtenUndDerErsteKlickBehaeltEs)
{
    waehle({{Elementart::Bild, 1}});
    mnuEDelete_Click(*mFlaeche);
    waehle({{Elementart::Text, 2}});  // dropped, not extended
    mnuESelectAll_Click(*mFlaeche);
    // Grouped by kind and ascending within each. Picture 1 is free and is left out, and text 2
    // stands in its numeric place although it was selected before. The focus goes to the last of
    // the list, search element 2.
    EXPECT_EQ(auswahl(), (std::vector<std::pair<Elementart, int>>{{Elementart::Bild, 2},
                                                                   {Elementart::Text, 1},
                                                                   {Elementart::Text, 2},
                                                                   {Elementart::Panorama, 1},
                                                                   {Elementart::Suchmaschine, 1},
                                                                   {Elementart::Suchmaschine, 2}}));
    EXPECT_EQ(mFlaeche->Auswahlzustand().FokusTyp, Elementart::Suchmaschine);
    EXPECT_EQ(mFlaeche->Auswahlzustand().FokusNr, 2);
    const int32_t schritte = mFlaeche->Undo().UndoAktuell;
    mFlaeche->PicWorkspace_Click();
    EXPECT_EQ(auswahl().size(), 6U);
    mFlaeche->PicWorkspace_Click();
    EXPECT_TRUE(auswahl().empty());
    EXPECT_EQ(mFlaeche->Undo().UndoAktuell, schritte);

    // Select all, then delete: every element goes, also with the first click ignored.
    mnuESelectAll_Click(*mFlaeche);
    mnuEDelete_Click(*mFlaeche);
    EXPECT_TRUE(auswahl().empty());
    EXPECT_EQ(mFlaeche->Label1(1), nullptr);
    EXPECT_EQ(mFlaeche->SuchMaschine(2), nullptr);
    // The slots are all free now but still in their lists, so select all has to skip them and ends
    // with nothing selected.
    mnuESelectAll_Click(*mFlaeche);
    EXPECT_TRUE(auswahl().empty());
}
