// The editing commands over a page surface of plain records: paste, delete, alignment and a size
// change with their undo and redo, as the records, the controls' places and the stacking show them.
#include <filesystem>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Reihenfolge.h"
#include "pages/bearbeiten/Ausrichten.h"
#include "pages/bearbeiten/Auswahlbefehle.h"
#include "pages/bearbeiten/Elementrecords.h"
#include "pages/bearbeiten/Kopierpuffer.h"
#include "pages/bearbeiten/Undo.h"
#include "Testflaeche.h"

using album::Elementart;
using bearbeiten::Auswahl;
using Rechteck = platform::Pixelrechteck;

namespace befehletest {

template <class T> T element(int16_t links, int16_t oben, int16_t breite, int16_t hoehe)
{
    T e;
    e.Links = links;
    e.Oben = oben;
    e.Breite = breite;
    e.Hoehe = hoehe;
    return e;
}

Rechteck lageVon(const bearbeiten::Elementrecord& record)
{
    return std::visit([](const auto& r) { return Rechteck{r.Links, r.Oben, r.Breite, r.Hoehe}; }, record);
}

// A page with one element of every kind, each with its control.
class Befehle : public testhilfe::FlaechenTest {
protected:
    void SetUp() override
    {
        FlaechenTest::SetUp();
        auto& s = seite();
        s.Bilder.push_back(element<album::tBildElement>(20, 30, 80, 60));
        s.Bilder[1].Bilddatei = "a.png";
        s.Texte.push_back(element<album::tTextElement>(10, 300, 50, 20));
        s.Texte[1].Eingabetext = "Eins";
        s.Panoramen.push_back(element<album::tPanoramaElement>(400, 20, 200, 100));
        s.Suchmaschinen.push_back(element<album::tSuchElement>(400, 300, 120, 40));
        album::PruefeReihenfolge(s);
        mFlaeche->BaueAuf();
        album::kern().AlbumDaten.Geaendert = album::kFalsch;
    }
    bearbeiten::tKopierpuffer mPuffer;

    [[nodiscard]] Rechteck lage(Elementart art, int32_t nr) const
    {
        return lageVon(*bearbeiten::HoleRecord(seite(), art, nr));
    }
    [[nodiscard]] bool lebt(Elementart art, int32_t nr) const
    {
        return geometrie::ElementVorhanden(seite(), art, nr);
    }
    [[nodiscard]] bool inReihenfolge(Elementart art, int32_t nr) const
    {
        for (const auto& e : seite().Reihenfolge)
            if (e.Art == album::Ordnungswort(art) && e.ElementNr == nr)
                return true;
        return false;
    }
};

class EinfuegenJeArt : public Befehle, public ::testing::WithParamInterface<Elementart> {};

}  // namespace befehletest

using namespace befehletest;

TEST_P(EinfuegenJeArt, EingefuegtesElementGehtMitUndoUndKommtMitRedo)
{
    const Elementart art = GetParam();
    const Rechteck quelle = lage(art, 1);
    mFlaeche->SetzAnker(art, 1, 0);
    bearbeiten::mnuECopy_Click(*mFlaeche, mPuffer);
    bearbeiten::mnuEPaste_Click(*mFlaeche, mPuffer);

    // A full copy at the same place, with its control in front, selected alone and in the order.
    ASSERT_TRUE(lebt(art, 2));
    EXPECT_EQ(lage(art, 2), quelle);
    EXPECT_EQ(mFlaeche->Steuerlage(art, 2), quelle);
    EXPECT_EQ(mFlaeche->Stapel.back(), (Auswahl{art, 2}));
    EXPECT_EQ(mFlaeche->AuswahlListe(), (std::vector<Auswahl>{{art, 2}}));
    EXPECT_TRUE(inReihenfolge(art, 2));
    EXPECT_EQ(album::kern().AlbumDaten.Geaendert, album::kWahr);

    bearbeiten::MachUndo(*mFlaeche);
    EXPECT_FALSE(lebt(art, 2));
    EXPECT_FALSE(mFlaeche->Steuerlage(art, 2));
    EXPECT_FALSE(inReihenfolge(art, 2));
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());
    EXPECT_EQ(mKnoepfe, (std::map<int, bool>{{8, true}, {11, false}, {12, true}}));

    bearbeiten::MachRedo(*mFlaeche);
    ASSERT_TRUE(lebt(art, 2));
    EXPECT_EQ(mFlaeche->Steuerlage(art, 2), quelle);
    EXPECT_EQ(mFlaeche->Stapel.back(), (Auswahl{art, 2}));
    EXPECT_TRUE(inReihenfolge(art, 2));
    EXPECT_EQ(mKnoepfe, (std::map<int, bool>{{8, true}, {11, true}, {12, false}}));
}

INSTANTIATE_TEST_SUITE_P(Arten, EinfuegenJeArt,
                         ::testing::Values(Elementart::Bild, Elementart::Text, Elementart::Panorama,
                                           Elementart::Suchmaschine),
                         [](const ::testing::TestParamInfo<Elementart>& fall) {
                             return std::string(album::Artname(fall.param));
                         });

TEST_F(Befehle, GeloeschtesElementKommtUnterNeuerNummerZurueckWennSeineVergebenIst)
{
    mFlaeche->SetzAnker(Elementart::Text, 1, 0);
    bearbeiten::mnuEDelete_Click(*mFlaeche);
    EXPECT_FALSE(lebt(Elementart::Text, 1));
    EXPECT_FALSE(mFlaeche->Steuerlage(Elementart::Text, 1));
    EXPECT_FALSE(mFlaeche->GriffeSichtbar);
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());

    // Another text takes the number meanwhile.
    ASSERT_EQ(bearbeiten::NeuesElement(seite(), Elementart::Text), 1);
    seite().Texte[1] = element<album::tTextElement>(0, 0, 30, 10);
    seite().Texte[1].Eingabetext = "Neu";
    ASSERT_TRUE(mFlaeche->LadeSteuerelement(Elementart::Text, 1));

    bearbeiten::MachUndo(*mFlaeche);
    ASSERT_TRUE(lebt(Elementart::Text, 2));
    EXPECT_EQ(seite().Texte[2].Eingabetext, "Eins");
    EXPECT_EQ(mFlaeche->Steuerlage(Elementart::Text, 2), (Rechteck{10, 300, 50, 20}));
    EXPECT_EQ(seite().Texte[1].Eingabetext, "Neu");
    EXPECT_EQ(mFlaeche->Undo().UndoElemente[1].front().Index, 2);

    // Redo deletes it under its new number; the other text stays.
    bearbeiten::MachRedo(*mFlaeche);
    EXPECT_FALSE(lebt(Elementart::Text, 2));
    EXPECT_FALSE(mFlaeche->Steuerlage(Elementart::Text, 2));
    EXPECT_TRUE(lebt(Elementart::Text, 1));
    EXPECT_TRUE(mFlaeche->Steuerlage(Elementart::Text, 1));
}

// A snapshot that cannot be written or read comes back to the surface as a message in the user's
// language while the command goes on; the commands show nothing themselves.
TEST_F(Befehle, FehlerDerSchnappschuesseKommenAlsNachrichtZurFlaeche)
{
    const std::string temp = album::kern().Programmpfad + "Temp";
    struct Fall {
        const char* sprache;
        const char* titel;
        Elementart art;
        const char* speichern;
        const char* undo;
    };
    const Fall faelle[] = {
        {"deutsch", "Fehler", Elementart::Text, "Fehler beim speichern der Datei: ", "Fehler beim bearbeiten vom UNDO: \r"},
        {"englisch", "Error", Elementart::Suchmaschine, "Error while saving the file: ", "Error while editing the UNDO: \r"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        mFlaeche->Fehler.clear();
        // "Temp" is a file, so no snapshot folder can be made there.
        testhilfe::SchreibeBytes(temp, {'x'});
        mFlaeche->SetzAnker(f.art, 1, 0);
        bearbeiten::mnuEDelete_Click(*mFlaeche);
        EXPECT_FALSE(lebt(f.art, 1));
        const bearbeiten::Undoring& ring = mFlaeche->Undo();
        const std::string datei = ring.UndoDatei[static_cast<size_t>(ring.UndoAktuell)];
        ASSERT_EQ(mFlaeche->Fehler.size(), 1U);
        EXPECT_EQ(mFlaeche->Fehler[0].text.rfind(f.speichern + datei + "\r", 0), 0U)
            << mFlaeche->Fehler[0].text;
        EXPECT_EQ(mFlaeche->Fehler[0].stil, album::Stil::Stopp);
        EXPECT_EQ(mFlaeche->Fehler[0].titel, f.titel);
        EXPECT_TRUE(mKnoepfe[11]);  // the step is entered all the same

        // Its undo finds no snapshot: the element stays deleted, and the reason comes back.
        std::filesystem::remove(temp);
        bearbeiten::MachUndo(*mFlaeche);
        EXPECT_FALSE(lebt(f.art, 1));
        ASSERT_EQ(mFlaeche->Fehler.size(), 2U);
        EXPECT_EQ(mFlaeche->Fehler[1].text.rfind(f.undo, 0), 0U) << mFlaeche->Fehler[1].text;
        EXPECT_EQ(mFlaeche->Fehler[1].stil, album::Stil::Stopp);
        EXPECT_EQ(mFlaeche->Fehler[1].titel, f.titel);
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Befehle, AusrichtenSetztRecordsUndSteuerelementeUndUndoNimmtEsZurueck)
{
    mFlaeche->SetzAnker(Elementart::Text, 1, 0);
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 1);
    bearbeiten::Ausrichten(*mFlaeche, "setleft");
    EXPECT_EQ(lage(Elementart::Suchmaschine, 1), (Rechteck{10, 300, 120, 40}));
    EXPECT_EQ(mFlaeche->Steuerlage(Elementart::Suchmaschine, 1), (Rechteck{10, 300, 120, 40}));
    EXPECT_EQ(lage(Elementart::Text, 1), (Rechteck{10, 300, 50, 20}));
    // Only the element that moved has a step.
    const bearbeiten::Undoring& ring = mFlaeche->Undo();
    EXPECT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoElemente[1], (std::vector<bearbeiten::Undoelement>{{Elementart::Suchmaschine, 1, true}}));
    EXPECT_EQ(ring.UndoAktion[1], "Größenänderung");
    EXPECT_EQ(album::kern().SeitenStatus[1].Geaendert, album::kWahr);

    bearbeiten::MachUndo(*mFlaeche);
    EXPECT_EQ(lage(Elementart::Suchmaschine, 1), (Rechteck{400, 300, 120, 40}));
    EXPECT_EQ(mFlaeche->Steuerlage(Elementart::Suchmaschine, 1), (Rechteck{400, 300, 120, 40}));
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());
}

// A picture drawn for its box is read anew when an undone size change gives it another size; a
// picture drawn as it is, or one whose box keeps its size, keeps what it drew.
struct Bildfall {
    const char* name;
    const char* rahmen;
    int16_t neueBreite;
    bool neuGelesen;
};

void PrintTo(const Bildfall& f, std::ostream* os) { *os << f.name; }

class GroesseZurueck : public Befehle, public ::testing::WithParamInterface<Bildfall> {};

TEST_P(GroesseZurueck, LiestDasBildNurNeuWennEsGezeichnetUndAndersGrossIst)
{
    const Bildfall& f = GetParam();
    seite().Bilder[1].RahmenTag() = f.rahmen;
    bearbeiten::MerkeVorher(*mFlaeche, Elementart::Bild, 1);
    seite().Bilder[1].Breite = f.neueBreite;
    mFlaeche->Aktiviere(Elementart::Bild, 1);
    bearbeiten::NeuUndo(*mFlaeche, "Größenänderung", Elementart::Bild, 1);

    bearbeiten::MachUndo(*mFlaeche);
    EXPECT_EQ(lage(Elementart::Bild, 1), (Rechteck{20, 30, 80, 60}));
    EXPECT_EQ(mFlaeche->Steuerlage(Elementart::Bild, 1), (Rechteck{20, 30, 80, 60}));
    EXPECT_EQ(mFlaeche->VergesseneBilder, f.neuGelesen ? std::vector<int32_t>{1} : std::vector<int32_t>{});
}

INSTANTIATE_TEST_SUITE_P(Faelle, GroesseZurueck,
                         ::testing::Values(Bildfall{"GerahmtUndBreiter", "3,40,60,255,,1,", 120, true},
                                           Bildfall{"GerahmtGleichGross", "3,40,60,255,,1,", 80, false},
                                           Bildfall{"UngerahmtUndBreiter", "", 120, false}),
                         [](const ::testing::TestParamInfo<Bildfall>& fall) { return std::string(fall.param.name); });
