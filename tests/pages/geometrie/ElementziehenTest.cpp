/*
 * Plays mouse drags and key presses on selected elements against a model of the page's controls,
 * then checks what ends up in the page records. A drag runs as press, move and release: the press
 * opens it, moves place the controls or only a frame, and the release writes the rest, reports
 * undo steps and returns the new anchor. Selection, model and the shared album state are linked,
 * so the fixture fills the page records and the controls together. Hooks collect the undo steps,
 * before-images and reloads for comparison.
 */
#include "pages/geometrie/Elementziehen.h"

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "pages/geometrie/Bildpunkte.h"
#include "tests/pages/geometrie/Modellsteuerung.h"

using namespace geometrie;
using album::Elementart;
using Schritte = std::vector<std::pair<Elementart, int32_t>>;

namespace elementziehentest {

// A page in slot 1 with two pictures, two texts, a panorama and a search element, their controls
// where their records say; picture 2 is turned by 90 degrees.
class Ziehseite : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& k = album::kern();
        // The album state is shared by all tests in the process, so it is cleared before use and
        // again in TearDown.
        k.Zuruecksetzen();
        k.SeitenDaten.resize(2);
        k.SeitenStatus.resize(2);
        auto& s = k.SeitenDaten[1];
        // The lists need their size before the helpers below index into them. Slot 0 exists but
        // stays unused, so three slots hold two elements.
        s.Bilder.resize(3);
        s.Texte.resize(3);
        s.Panoramen.resize(2);
        s.Suchmaschinen.resize(2);
        bild(1, 10, 20, 100, 50, 0);
        bild(2, 300, 300, 120, 80, 90);
        text(1, 50, 200, 60, 20, 0);
        text(2, 50, 300, 60, 20, 1);
        rechteck(Elementart::Panorama, 1, 400, 10, 200, 100);
        rechteck(Elementart::Suchmaschine, 1, 10, 400, 150, 40);
        // The hook is handed the page as it was when the drag began. Reading Links from that copy,
        // not from the live page, shows whether the before-image was taken early enough.
        z.Haken.VorherMerken = [this](Elementart typ, int32_t nr, const album::tSeite& alt) {
            vorher.emplace_back(typ, nr);
            if (typ == Elementart::Bild)
                vorherLinks.push_back(alt.Bilder[static_cast<size_t>(nr)].Links);
            else if (typ == Elementart::Text)
                vorherLinks.push_back(alt.Texte[static_cast<size_t>(nr)].Links);
        };
        z.Haken.NeuUndo = [this](Elementart typ, int32_t nr) { undo.emplace_back(typ, nr); };
        z.Haken.AktiviereBild = [this](int32_t nr) { neuGeladen.push_back(nr); };
    }
    void TearDown() override { album::kern().Zuruecksetzen(); }

    album::tSeite& seite() { return album::kern().SeitenDaten[1]; }

    // Puts one picture into the record, the image box and the control alike. The given size is the
    // unturned one; for a turned picture the record ends up with the surrounding box, so picture 2
    // becomes {320, 280, 80, 120} while its image box keeps 120 by 80.
    void bild(int32_t nr, int16_t l, int16_t t, int16_t w, int16_t h, int32_t winkel)
    {
        auto& b = seite().Bilder[static_cast<size_t>(nr)];
        b.Links = l;
        b.Oben = t;
        b.Breite = w;
        b.Hoehe = h;
        b.Drehwinkel() = winkel;
        modell.bildmass[nr] = {w, h};
        modell.drehung[nr] = winkel;
        EckPunkteFeld p{};
        calcEckPointsImage(b, {w, h}, p);
        calcAutoSizeImage(b, p);
        modell.Setze(Elementart::Bild, nr,
                     {static_cast<double>(b.Links), static_cast<double>(b.Oben), static_cast<double>(b.Breite),
                      static_cast<double>(b.Hoehe)});
    }
    // Record, control and label get the same place. The label starts at font size 10, the base
    // from which scaling by a handle is measured.
    void text(int32_t nr, int16_t l, int16_t t, int16_t w, int16_t h, int32_t modus)
    {
        auto& e = seite().Texte[static_cast<size_t>(nr)];
        e.Links = l;
        e.Oben = t;
        e.Breite = w;
        e.Hoehe = h;
        e.Eingabetext = "Hallo";
        e.Groessenmodus() = modus;
        const Steuerlage lage{static_cast<double>(l), static_cast<double>(t), static_cast<double>(w), static_cast<double>(h)};
        modell.Setze(Elementart::Text, nr, lage);
        modell.labels[nr] = Textlabel{lage, 10, "Hallo"};
    }
    void rechteck(Elementart typ, int32_t nr, int16_t l, int16_t t, int16_t w, int16_t h)
    {
        modell.Setze(typ, nr, {static_cast<double>(l), static_cast<double>(t), static_cast<double>(w), static_cast<double>(h)});
    }
    // One whole mouse drag of a handle from (500, 500) by (dx, dy) on the screen; the event's own
    // point differs from every earlier one, so no move is taken for a repeat.
    std::optional<Ankerung> ziehe(int16_t griff, int32_t dx, int32_t dy)
    {
        // The press is at a fixed screen point, so the distance moved is exactly (dx, dy). The
        // handle is a local copy because the move may change it.
        z.Fokus_MouseDown(0, 0, {500, 500});
        ++ereignis;
        z.Fokus_MouseMove(griff, static_cast<float>(ereignis), 0, {500 + dx, 500 + dy});
        return z.Fokus_MouseUp();
    }
    int ereignis = 0;
    // A control missing from the model makes this throw, so it cannot pass for a hidden one.
    bool sichtbar(Elementart typ, int32_t nr) const { return modell.steuer.at({typ, nr}).sichtbar; }
    std::array<int16_t, 4> box(const auto& r) { return {r.Links, r.Oben, r.Breite, r.Hoehe}; }

    // Members are built in the order they are declared: the model and the selection must come
    // before the Elementziehen object that is given both.
    testhilfe::Modellsteuerung modell;
    Seitenauswahl auswahl;
    Elementziehen z{1, auswahl, modell};
    Schritte vorher, undo;
    std::vector<int16_t> vorherLinks;  // of the pictures and texts, as the drag began
    std::vector<int32_t> neuGeladen;
};

}  // namespace elementziehentest

using namespace elementziehentest;

TEST_F(Ziehseite, MehrereElementeBewegenSichGemeinsam)
{
    const Schritte alle{
        {Elementart::Bild, 1}, {Elementart::Text, 1}, {Elementart::Panorama, 1}, {Elementart::Suchmaschine, 1}};
    for (auto [typ, nr] : alle)
        z.SetzAnker(typ, nr, 1);
    const auto anker = ziehe(2, 30, -5);  // a corner handle, but several elements only move
    EXPECT_EQ(box(seite().Bilder[1]), (std::array<int16_t, 4>{40, 15, 100, 50}));
    EXPECT_EQ(box(seite().Texte[1]), (std::array<int16_t, 4>{80, 195, 60, 20}));
    EXPECT_EQ(box(seite().Panoramen[1]), (std::array<int16_t, 4>{430, 5, 200, 100}));
    EXPECT_EQ(box(seite().Suchmaschinen[1]), (std::array<int16_t, 4>{40, 395, 150, 40}));
    ASSERT_TRUE(anker);
    EXPECT_EQ(anker->Art, Ankerart::Rechteck);
    // The panorama sets the top at 5 and the right edge at 430 + 200 = 630, the search element the
    // bottom at 395 + 40 = 435. From left 40 that makes 590 by 430.
    EXPECT_EQ(anker->Rechteck, (platform::Pixelrechteck{40, 5, 590, 430}));
    // One step per element, in selection order, each with its before-image; page and album changed.
    EXPECT_EQ(undo, alle);
    EXPECT_EQ(vorher, undo);
    EXPECT_EQ(vorherLinks, (std::vector<int16_t>{10, 50}));  // a picture's record follows the pointer
    EXPECT_EQ(album::kern().SeitenStatus[1].Geaendert, album::kWahr);
    EXPECT_EQ(album::kern().AlbumDaten.Geaendert, album::kWahr);
}

TEST_F(Ziehseite, RasterBeimVerschieben)
{
    z.Raster = {true, 10, 10};
    z.SetzAnker(Elementart::Suchmaschine, 1, 0);
    // The new place snaps, not the distance: 10 + 14 = 24 goes to 20 and 400 + 16 = 416 goes to
    // 420.
    ziehe(8, 14, 16);
    EXPECT_EQ(box(seite().Suchmaschinen[1]), (std::array<int16_t, 4>{20, 420, 150, 40}));
}

TEST_F(Ziehseite, PanoramaKantenUndMindestgroesse)
{
    z.SetzAnker(Elementart::Panorama, 1, 0);
    // Handle 7 is the left edge. Moving it by 195 would leave a width of 5; the least width is 10,
    // and since the right edge stays at 600, left becomes 590 instead of 595.
    ziehe(7, 195, 0);
    EXPECT_EQ(box(seite().Panoramen[1]), (std::array<int16_t, 4>{590, 10, 10, 100}));
    // Handle 4 is the lower right corner, so now left and top stay. The width is already at its
    // least and remains 10, while the height still grows by 30.
    ziehe(4, -50, 30);
    EXPECT_EQ(box(seite().Panoramen[1]), (std::array<int16_t, 4>{590, 10, 10, 130}));
}

TEST_F(Ziehseite, EinzelnesBildAmGegenueberliegendenGriff)
{
    z.SetzAnker(Elementart::Bild, 1, 0);
    // The corner opposite the dragged handle must not move; it is kept here to compare after the
    // drag.
    const tEckPunkt fest = auswahl.EckPunkte[0];
    const auto anker = ziehe(4, 20, 10);
    EXPECT_EQ(modell.bildmass[1], (platform::Bildgroesse{120, 60}));
    EXPECT_EQ(box(seite().Bilder[1]), (std::array<int16_t, 4>{10, 20, 120, 60}));
    EXPECT_EQ(auswahl.EckPunkte[0], fest);
    EXPECT_EQ(seite().Bilder[1].Zeichengroesse().breite, 120);
    ASSERT_TRUE(anker);
    EXPECT_EQ(anker->Art, Ankerart::Bild);
    EXPECT_EQ(anker->Rechteck, (platform::Pixelrechteck{10, 20, 120, 60}));
}

TEST_F(Ziehseite, GedrehtesBildWirdEntlangSeinerAchsenGroesser)
{
    z.SetzAnker(Elementart::Bild, 2, 0);
    ziehe(3, 0, 10);  // turned by 90 degrees: the right edge handle now points down
    EXPECT_EQ(modell.bildmass[2], (platform::Bildgroesse{130, 80}));
    // The image box grew in width, but the record holds the upright box around the turned picture,
    // where the sides are swapped.
    EXPECT_EQ(seite().Bilder[2].Breite, 80);
    EXPECT_EQ(seite().Bilder[2].Hoehe, 130);
}

TEST_F(Ziehseite, TextSkaliertSeineSchrift)
{
    z.SetzAnker(Elementart::Text, 2, 0);
    ziehe(4, 40, 20);
    // Box 100 × 40: five characters of size 20 (100 wide, 40 high).
    EXPECT_EQ(box(seite().Texte[2]), (std::array<int16_t, 4>{50, 300, 100, 40}));
    EXPECT_EQ(seite().Texte[2].Schrift.Groesse, 20);
}

TEST_F(Ziehseite, LoslassenRundetGeradeUndWiederholtNichts)
{
    z.SetzAnker(Elementart::Suchmaschine, 1, 0);
    z.Fokus_MouseDown(0, 0, {0, 0});
    // Sets the control to fractions without a move, so the release alone has to read and round
    // them. Halves go to the even side: 10.5 to 10, 11.5 to 12, 20.5 to 20, 21.5 to 22.
    modell.steuer[{Elementart::Suchmaschine, 1}].lage = {10.5, 11.5, 20.5, 21.5};
    ASSERT_TRUE(z.Fokus_MouseUp());
    EXPECT_EQ(box(seite().Suchmaschinen[1]), (std::array<int16_t, 4>{10, 12, 20, 22}));
    // The first release ended the drag, so a second one returns no anchor and adds no undo step.
    EXPECT_FALSE(z.Fokus_MouseUp());
    EXPECT_EQ(undo.size(), 1u);
}

TEST_F(Ziehseite, OhneLiveMoveVerstecktUndZeigtWieder)
{
    z.LiveMove = false;
    z.SetzAnker(Elementart::Bild, 1, 1);
    z.SetzAnker(Elementart::Text, 1, 1);
    EXPECT_TRUE(z.Fokus_MouseDown(0, 0, {0, 0}));
    EXPECT_FALSE(sichtbar(Elementart::Bild, 1));
    EXPECT_FALSE(sichtbar(Elementart::Text, 1));
    EXPECT_EQ(auswahl.ZiehRahmen, auswahl.AuswahlRechteck);
    int16_t griff = 8;
    z.Fokus_MouseMove(griff, 1, 1, {5, 7});
    // The frame starts as the rectangle around both elements, {10, 20, 100, 200}, and moves by (5,
    // 7) with its size unchanged.
    EXPECT_EQ(auswahl.ZiehRahmen, (platform::Pixelrechteck{15, 27, 100, 200}));
    EXPECT_FALSE(z.Fokus_MouseDown(0, 0, {9, 9}));  // a second press changes nothing
    // A start taken over from the second press would be 9, and later moves would be measured from
    // the wrong point.
    EXPECT_EQ(auswahl.StartX, 0);
    z.Fokus_MouseUp();
    EXPECT_TRUE(sichtbar(Elementart::Bild, 1));
    EXPECT_TRUE(sichtbar(Elementart::Text, 1));
}

TEST_F(Ziehseite, WiederholterMauspunktUndZugOhneDruck)
{
    z.SetzAnker(Elementart::Bild, 1, 1);
    z.SetzAnker(Elementart::Text, 1, 1);
    int16_t griff = 4;
    EXPECT_FALSE(z.Fokus_MouseMove(griff, 3, 3, {50, 50}));  // no press: nothing placed
    // With several elements selected each handle acts as the centre handle 8. The caller's
    // variable is changed even though the move itself was refused.
    EXPECT_EQ(griff, 8);
    z.Fokus_MouseDown(0, 0, {0, 0});
    EXPECT_TRUE(z.Fokus_MouseMove(griff, 4, 4, {10, 0}));
    // Repeats are recognised by the event's own point (4, 4), not by the screen point. The 30 is
    // therefore ignored and the picture stays at 10 + 10 = 20.
    EXPECT_FALSE(z.Fokus_MouseMove(griff, 4, 4, {30, 0}));  // the same event again
    EXPECT_EQ(seite().Bilder[1].Links, 20);
}

TEST_F(Ziehseite, GeloeschteElementeInDerAuswahl)
{
    z.SetzAnker(Elementart::Bild, 1, 1);
    z.SetzAnker(Elementart::Text, 2, 1);
    // The entry stays in the selection while its record is freed and its control is gone. The drag
    // has to skip it, leave the record as it was and record no undo step for it.
    seite().Texte[2].Frei = album::kWahr;  // deleted while selected
    modell.steuer.erase({Elementart::Text, 2});
    const auto textVorher = seite().Texte[2];
    ziehe(8, 10, 10);
    EXPECT_EQ(seite().Texte[2], textVorher);
    EXPECT_EQ(undo, (Schritte{{Elementart::Bild, 1}}));
    EXPECT_EQ(seite().Bilder[1].Links, 20);
}

TEST_F(Ziehseite, WeitAusserhalbDerSeiteBleibtImZahlbereich)
{
    z.SetzAnker(Elementart::Bild, 1, 1);
    z.SetzAnker(Elementart::Panorama, 1, 1);
    // The targets lie far outside what a 2-byte field can hold. The picture stops at the limits
    // 32767 and -32768 instead of wrapping to the other side.
    ziehe(8, 100000, -100000);
    EXPECT_EQ(seite().Bilder[1].Links, 32767);
    EXPECT_EQ(seite().Bilder[1].Oben, -32768);
    EXPECT_EQ(seite().Panoramen[1].Links, 32767);
    EXPECT_EQ(seite().Panoramen[1].Oben, -95);  // its last 5 pixels stay on the page
}

TEST_F(Ziehseite, TastenVerschiebenVergroessernDrehen)
{
    z.Raster = {true, 10, 10};
    z.LiveMove = false;
    z.SetzAnker(Elementart::Suchmaschine, 1, 0);
    std::optional<Ankerung> anker;
    // Ctrl with an arrow moves by five grid steps here: 10 + 5 * 10 = 60. Shift with an arrow,
    // further down, enlarges by one step, from 40 to 50.
    z.Fokus_KeyDown(kTasteRechts, kStrg, anker);
    EXPECT_EQ(seite().Suchmaschinen[1].Links, 60);
    EXPECT_FALSE(z.LiveMove);  // restored
    EXPECT_TRUE(sichtbar(Elementart::Suchmaschine, 1));
    z.Fokus_KeyDown(kTasteUnten, kUmschalt, anker);
    EXPECT_EQ(seite().Suchmaschinen[1].Hoehe, 50);
    ASSERT_TRUE(anker);
    EXPECT_EQ(anker->Rechteck, (platform::Pixelrechteck{60, 400, 150, 50}));

    z.SetzAnker(Elementart::Text, 1, 0);
    z.Fokus_KeyDown(kTasteRechts, kUmschalt, anker);
    // The text started in size mode 0; enlarging it by key switches the mode to 1.
    EXPECT_EQ(seite().Texte[1].Groessenmodus(), 1);

    z.SetzAnker(Elementart::Bild, 1, 0);
    EXPECT_EQ(z.Fokus_KeyDown(kTasteRechts, kAlt | kUmschalt, anker).art, Tastenwirkung::Art::Drehen);
    EXPECT_EQ(seite().Bilder[1].Drehwinkel(), 5);
    EXPECT_EQ(anker->Art, Ankerart::Bild);
    // The model now refuses angles above 5, so the next turn cannot take effect. The record must
    // follow the image box and not the angle that was asked for.
    modell.hoechsteDrehung = 5;
    z.Fokus_KeyDown(kTasteRechts, kAlt, anker);
    EXPECT_EQ(seite().Bilder[1].Drehwinkel(), 5);  // what the image box accepted
    EXPECT_EQ(z.Fokus_KeyDown(kTasteEnter, 0, anker).art, Tastenwirkung::Art::Eigenschaften);
}

TEST(MussNeuLaden, BandUmDieEingepassteGroesse)
{
    album::tBildElement gerahmt;
    gerahmt.RahmenTag() = "5,50,50,0,None,1,";
    gerahmt.SetzeSkaliertGezeichnet({100, 100});
    // Each copy differs from the framed picture in one point, the frame tag or the measured size,
    // so a different result can only come from that.
    album::tBildElement ohne = gerahmt;
    ohne.RahmenTag() = "";
    album::tBildElement ungemessen = gerahmt;
    ungemessen.SetzeSkaliertGezeichnet({0, 100});
    struct Fall {
        const album::tBildElement* bild;
        bool verkleinert;
        double w, h;
        bool neu;
    };
    // Around a fitted size of 100, a difference of 9 keeps the picture, while 10 less or 11 more
    // reloads it. A framed picture reloads even without reduced loading, an unframed one only with
    // it, and one whose fitted width is 0 not even at 500.
    for (const auto& f : std::initializer_list<Fall>{
             {&gerahmt, false, 109, 100, false}, {&gerahmt, false, 91, 100, false},
             {&gerahmt, false, 111, 100, true},  {&gerahmt, false, 90, 100, true},
             {&gerahmt, false, 100, 111, true},  {&ohne, false, 200, 200, false},
             {&ohne, true, 200, 200, true},      {&ungemessen, true, 500, 500, false},
         })
        EXPECT_EQ(MussNeuLaden(*f.bild, f.verkleinert, f.w, f.h), f.neu) << f.w << " " << f.h;
}

TEST_F(Ziehseite, NeuLadenBeimLoslassen)
{
    album::kern().AlbumDaten.LadenVerkleinert = album::kWahr;
    // The fitted width of 100 is what later sizes are measured against. The first drag gives 105,
    // which is close enough; the second goes on from there to 155 and asks for one reload. The
    // hook only notes the number, so the fitted size stays as set.
    seite().Bilder[1].SetzeSkaliertGezeichnet({100, 50});
    z.SetzAnker(Elementart::Bild, 1, 0);
    ziehe(3, 5, 0);
    EXPECT_TRUE(neuGeladen.empty());
    ziehe(3, 50, 0);
    EXPECT_EQ(neuGeladen, (std::vector<int32_t>{1}));
}
