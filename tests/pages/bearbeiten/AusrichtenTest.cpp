// Alignment and distribution: the command on a page with its records and undo steps.
#include <array>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "pages/Suchfeld.h"
#include "pages/bearbeiten/Ausrichten.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/bearbeiten/Undoring.h"
#include "Bearbeitungsfixture.h"

using album::Elementart;

class Ausrichten : public testhilfe::BearbeitungsTest {};

TEST_F(Ausrichten, SchreibtRecordsUndEinenSchrittMitDenBewegtenElementen)
{
    fuelleSeite();
    seite().Suchmaschinen.push_back(testhilfe::SuchElement(380, 500, 60, 30));
    mFlaeche->NeuZeichnen();
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 2, 1);
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 3, 1);
    album::kern().AlbumDaten.Geaendert = album::kFalsch;
    bearbeiten::Ausrichten(*mFlaeche, "setRight");
    // Right edges 520, 500 and 440: all on 520.
    for (int nr : {1, 2, 3}) {
        const auto& e = seite().Suchmaschinen[static_cast<size_t>(nr)];
        EXPECT_EQ(e.Links + e.Breite, 520) << nr;
        EXPECT_EQ(mFlaeche->SuchMaschine(nr)->geometry().right() + 1, 520) << nr;
    }
    // Element 1 was there already: one step with the other two.
    const bearbeiten::Undoring& ring = mFlaeche->Undo();
    ASSERT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoAktion[1], "Größenänderung");
    EXPECT_EQ(ring.UndoElemente[1], (std::vector<bearbeiten::Undoelement>{{Elementart::Suchmaschine, 2, true},
                                                                          {Elementart::Suchmaschine, 3, true}}));
    EXPECT_EQ(album::kern().AlbumDaten.Geaendert, album::kWahr);
    EXPECT_EQ(mFlaeche->AuswahlListe().size(), 3U);

    bearbeiten::MachUndo(*mFlaeche);
    EXPECT_EQ(seite().Suchmaschinen[2].Links + seite().Suchmaschinen[2].Breite, 500);
    EXPECT_EQ(seite().Suchmaschinen[3].Links, 380);
    EXPECT_EQ(mFlaeche->SuchMaschine(3)->x(), 380);
}

// Spreading on the page: each element's middle goes on its division point, the half of an odd
// size rounded to even: 51 / 2 gives 26 and 53 / 2 gives 26 (truncating gives 25 for 51, rounding
// halves up 27 for 53), across and down.
TEST_F(Ausrichten, VerteiltUngeradeGrosseElementeMitIhrerGeradeGerundetenMitte)
{
    for (const auto& [l, g] : {std::pair{0, 100}, std::pair{150, 51}, std::pair{300, 53}, std::pair{500, 100}})
        seite().Suchmaschinen.push_back(testhilfe::SuchElement(static_cast<int16_t>(l), static_cast<int16_t>(l),
                                                               static_cast<int16_t>(g), static_cast<int16_t>(g)));
    mFlaeche->NeuZeichnen();
    for (int32_t nr = 1; nr <= 4; ++nr)
        mFlaeche->SetzAnker(Elementart::Suchmaschine, nr, nr == 1 ? 0 : 1);
    bearbeiten::Ausrichten(*mFlaeche, "setAuftHor");
    bearbeiten::Ausrichten(*mFlaeche, "setAuftVer");
    const std::array<int, 4> erwartet{0, 174, 374, 500};
    for (int32_t nr = 1; nr <= 4; ++nr) {
        const auto& e = seite().Suchmaschinen[static_cast<size_t>(nr)];
        EXPECT_EQ(std::pair(int{e.Links}, int{e.Oben}), std::pair(erwartet[nr - 1], erwartet[nr - 1])) << nr;
        EXPECT_EQ(mFlaeche->SuchMaschine(nr)->pos(), QPoint(erwartet[nr - 1], erwartet[nr - 1])) << nr;
    }
}
