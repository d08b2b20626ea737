// Undo and redo on a page surface: the steps the end of a move records, changes of an element's
// properties, the toolbar's buttons, and snapshots that are gone or damaged.
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "album/Elementslots.h"
#include "album/Kern.h"
#include "album/Reihenfolge.h"
#include "controls/imagebox/BRimage.h"
#include "pages/Suchfeld.h"
#include "pages/Textfeld.h"
#include "pages/bearbeiten/Auswahlbefehle.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/bearbeiten/Undoring.h"
#include "pages/geometrie/Anordnung.h"
#include "Bearbeitungsfixture.h"

using album::Elementart;
using namespace bearbeiten;

namespace {

constexpr int16_t kRechts = 39;  // arrow key codes of the handles
constexpr int16_t kRunter = 40;

QRect lage(const album::tSuchElement& e) { return {e.Links, e.Oben, e.Breite, e.Hoehe}; }

}  // namespace

class Undo : public testhilfe::BearbeitungsTest {};

TEST_F(Undo, PfeiltasteZeichnetSchrittAufUndUndoRedoFuehrenHinUndHer)
{
    fuelleSeite();
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
    EXPECT_TRUE(mKnoepfe.empty());
    mFlaeche->Fokus_KeyDown(8, kRechts, 0);
    const QRect bewegt(401, 300, 120, 40);
    EXPECT_EQ(lage(seite().Suchmaschinen[1]), bewegt);
    Undoring& ring = mFlaeche->Undo();
    ASSERT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoAktion[1], "Größenänderung");
    EXPECT_EQ(ring.UndoElemente[1], (std::vector<Undoelement>{{Elementart::Suchmaschine, 1, true}}));
    EXPECT_EQ(mKnoepfe, (std::map<int, bool>{{11, true}, {12, false}}));

    seite().Suchmaschinen[1].Eingabetext = "bleibt";  // not part of the move
    album::kern().SeitenStatus[1].Geaendert = album::kFalsch;
    MachUndo(*mFlaeche);
    EXPECT_EQ(lage(seite().Suchmaschinen[1]), QRect(400, 300, 120, 40));
    EXPECT_EQ(mFlaeche->SuchMaschine(1)->geometry(), QRect(400, 300, 120, 40));
    EXPECT_EQ(album::kern().SeitenStatus[1].Geaendert, album::kWahr);
    EXPECT_EQ(mKnoepfe, (std::map<int, bool>{{11, false}, {12, true}}));
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());

    MachRedo(*mFlaeche);
    EXPECT_EQ(lage(seite().Suchmaschinen[1]), bewegt);
    EXPECT_EQ(mFlaeche->SuchMaschine(1)->geometry(), bewegt);
    EXPECT_EQ(mKnoepfe, (std::map<int, bool>{{11, true}, {12, false}}));
    // Redo with nothing taken back does nothing.
    MachRedo(*mFlaeche);
    EXPECT_EQ(ring.UndoAktuell, 1);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// Taking back a resize shows the element as it was at once: a text its font, not only its place.
TEST_F(Undo, GroessenaenderungEinesTextesZeigtSeineSchriftWieder)
{
    fuelleSeite();
    mFlaeche->SetzAnker(Elementart::Text, 1, 0);
    const double vorher = mFlaeche->Label1(1)->font().pointSizeF();
    const QRect feld = mFlaeche->Label1(1)->geometry();
    mFlaeche->Fokus_KeyDown(6, kRechts, 1);  // Shift: the right edge scales the text
    ASSERT_GT(mFlaeche->Label1(1)->font().pointSizeF(), vorher);
    MachUndo(*mFlaeche);
    EXPECT_EQ(mFlaeche->Label1(1)->font().pointSizeF(), vorher);
    EXPECT_EQ(mFlaeche->Label1(1)->geometry(), feld);
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());
    MachRedo(*mFlaeche);
    EXPECT_GT(mFlaeche->Label1(1)->font().pointSizeF(), vorher);
}

// Move a picture, pull a corner handle, take both back and do both again: the picture is drawn
// filling the box the handles show, at every step.
TEST_F(Undo, RedoEinerGroessenaenderungZeichnetDasBildInSeinerBox)
{
    fuelleSeite();
    auto* box = qobject_cast<bildbox::BRimage*>(mFlaeche->Image1(1));
    ASSERT_NE(box, nullptr);
    const auto gezeichnet = [&] {
        const bildbox::Platz p = box->Bildplatz();
        return QRect(box->x() + p.links, box->y() + p.oben, box->Image_Width(), box->Image_Height());
    };
    const auto record = [&] {
        const album::tBildElement& b = seite().Bilder[1];
        return QRect(b.Links, b.Oben, b.Breite, b.Hoehe);
    };
    mFlaeche->SetzAnker(Elementart::Bild, 1, 0);
    mFlaeche->Fokus_KeyDown(8, kRechts, 0);  // the move
    const QRect bewegt = record();
    ASSERT_EQ(bewegt, QRect(21, 30, 80, 60));
    // The corner handle at the bottom right, dragged 40 right and 20 down.
    mFlaeche->Fokus_MouseDown(4, 1, 0, 0, 0);
    mFlaeche->Fokus_MouseMove(4, 1, 0, 40, 20);
    mFlaeche->Fokus_MouseUp(4, 1, 0, 40, 20);
    const QRect gross = record();
    ASSERT_NE(gross.size(), bewegt.size());
    ASSERT_EQ(mFlaeche->Undo().UndoAktuell, 2);
    EXPECT_EQ(gezeichnet(), gross);

    MachUndo(*mFlaeche);
    EXPECT_EQ(record(), bewegt);
    EXPECT_EQ(gezeichnet(), bewegt);
    MachUndo(*mFlaeche);
    EXPECT_EQ(record(), QRect(20, 30, 80, 60));
    EXPECT_EQ(gezeichnet(), QRect(20, 30, 80, 60));
    MachRedo(*mFlaeche);
    EXPECT_EQ(gezeichnet(), bewegt);
    MachRedo(*mFlaeche);
    EXPECT_EQ(record(), gross);
    EXPECT_EQ(box->geometry(), gross);
    EXPECT_EQ(gezeichnet(), gross);
    EXPECT_EQ(seite().Bilder[1].Zeichengroesse().breite, gross.width());
}

// A move of several elements is one step: one undo takes all of them back, one redo moves them
// again, and the next undo finds nothing left.
TEST_F(Undo, ZugMehrererElementeIstEinSchritt)
{
    fuelleSeite();
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 2, 1);
    mFlaeche->SetzAnker(Elementart::Text, 1, 1);
    mFlaeche->Fokus_KeyDown(8, kRunter, 0);
    Undoring& ring = mFlaeche->Undo();
    ASSERT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoElemente[1], (std::vector<Undoelement>{{Elementart::Suchmaschine, 1, true},
                                                              {Elementart::Suchmaschine, 2, true},
                                                              {Elementart::Text, 1, true}}));
    EXPECT_EQ(mKnoepfe, (std::map<int, bool>{{11, true}, {12, false}}));
    const album::tSeite bewegt = seite();
    MachUndo(*mFlaeche);
    EXPECT_EQ(lage(seite().Suchmaschinen[1]), QRect(400, 300, 120, 40));
    EXPECT_EQ(lage(seite().Suchmaschinen[2]), QRect(400, 400, 100, 30));
    EXPECT_EQ(mFlaeche->SuchMaschine(2)->geometry(), QRect(400, 400, 100, 30));
    EXPECT_EQ(seite().Texte[1].Oben, bewegt.Texte[1].Oben - 1);
    EXPECT_EQ(mKnoepfe, (std::map<int, bool>{{11, false}, {12, true}}));
    MachRedo(*mFlaeche);
    EXPECT_EQ(seite(), bewegt);
    MachUndo(*mFlaeche);
    // Nothing left: the selection is cleared and nothing else happens.
    MachUndo(*mFlaeche);
    EXPECT_EQ(ring.UndoAktuell, 0);
    EXPECT_EQ(lage(seite().Suchmaschinen[1]), QRect(400, 300, 120, 40));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Undo, AendernStelltDenVorigenRecordHerUndZeigtIhn)
{
    fuelleSeite();
    MerkeVorher(*mFlaeche, Elementart::Text, 2);
    seite().Texte[2].Eingabetext = "Drei";
    seite().Texte[2].Anzeigetext() = "Drei";
    seite().Texte[2].Schrift.Groesse = 20;
    NeuUndo(*mFlaeche, "ändern", Elementart::Text, 2);
    MachUndo(*mFlaeche);
    EXPECT_EQ(seite().Texte[2].Eingabetext, "Zwei");
    EXPECT_EQ(seite().Texte[2].Schrift.Groesse, 12);
    EXPECT_EQ(mFlaeche->Label1(2)->Caption(), QStringLiteral("Zwei"));
    MachRedo(*mFlaeche);
    EXPECT_EQ(seite().Texte[2].Eingabetext, "Drei");
    EXPECT_EQ(mFlaeche->Label1(2)->Caption(), QStringLiteral("Drei"));
}

// A step taken back or redone after the element moved in the order leaves it where the order now
// has it: the snapshot's older position would name a place another element holds.
TEST_F(Undo, SchrittNachNeuerReihenfolgeBehaeltDieJetzigeStelle)
{
    const album::tSeite leer = seite();
    for (const char* aktion : {"ändern", "Größenänderung"}) {
        SCOPED_TRACE(aktion);
        seite() = leer;
        fuelleSeite();
        MerkeVorher(*mFlaeche, Elementart::Text, 1);
        seite().Texte[1].Eingabetext = "Neu";
        seite().Texte[1].Links += 5;
        NeuUndo(*mFlaeche, aktion, Elementart::Text, 1);
        const int32_t alt = seite().Texte[1].ReihenfolgeNr();
        (void)geometrie::ElementAnordnen(mFlaeche->Slot(), 1, Elementart::Text, "ganzvorn");
        const auto reihenfolge = seite().Reihenfolge;
        const int32_t jetzt = seite().Texte[1].ReihenfolgeNr();
        ASSERT_NE(jetzt, alt);
        MachUndo(*mFlaeche);
        EXPECT_EQ(seite().Texte[1].Links, 10);
        EXPECT_EQ(seite().Texte[1].ReihenfolgeNr(), jetzt);
        EXPECT_EQ(seite().Reihenfolge, reihenfolge);
        MachRedo(*mFlaeche);
        EXPECT_EQ(seite().Texte[1].Links, 15);
        EXPECT_EQ(seite().Texte[1].ReihenfolgeNr(), jetzt);
        EXPECT_EQ(seite().Reihenfolge, reihenfolge);
    }
}

TEST_F(Undo, FehlenderOderBeschaedigterSchnappschussLaesstDieSeiteUnveraendert)
{
    struct Fall {
        const char* name;
        void (*verderbe)(const std::string& datei);
    };
    const Fall faelle[] = {
        {"fehlt", [](const std::string& d) { std::filesystem::remove(d); }},
        {"gekuerzt",
         [](const std::string& d) {
             auto b = testhilfe::LiesBytes(d);
             b.resize(b.size() - 3);
             testhilfe::SchreibeBytes(d, b);
         }},
        {"gekippt",
         [](const std::string& d) {
             auto b = testhilfe::LiesBytes(d);
             b[4] ^= 0x01;
             testhilfe::SchreibeBytes(d, b);
         }},
    };
    fuelleSeite();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        mMeldungen->gezeigt.clear();
        mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
        mFlaeche->Fokus_KeyDown(8, kRechts, 0);
        Undoring& ring = mFlaeche->Undo();
        const int32_t s = ring.UndoAktuell;
        f.verderbe(ring.UndoDatei[static_cast<size_t>(s)]);
        const album::tSeite vorher = seite();
        const QRect steuer = mFlaeche->SuchMaschine(1)->geometry();
        MachUndo(*mFlaeche);
        EXPECT_EQ(seite(), vorher);
        EXPECT_EQ(mFlaeche->SuchMaschine(1)->geometry(), steuer);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1U);
        EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Fehler beim bearbeiten vom UNDO: \r", 0), 0U);
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Stopp);
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Fehler");
        // The ring moves past the step, and the buttons say so.
        EXPECT_EQ(ring.UndoAktuell, s - 1);
        EXPECT_EQ(mKnoepfe[12], true);
        // Its redo fails the same way, again without changing the page.
        MachRedo(*mFlaeche);
        EXPECT_EQ(seite(), vorher);
        EXPECT_EQ(mMeldungen->gezeigt.size(), 2U);
        EXPECT_EQ(ring.UndoAktuell, s);
    }
}

TEST_F(Undo, NachHundertSchrittenReichtUndoNurBisZumUmlauf)
{
    fuelleSeite();
    mFlaeche->SetzAnker(Elementart::Suchmaschine, 1, 0);
    for (int i = 0; i < 100; ++i)
        mFlaeche->Fokus_KeyDown(8, kRechts, 0);
    EXPECT_EQ(seite().Suchmaschinen[1].Links, 500);
    Undoring& ring = mFlaeche->Undo();
    EXPECT_EQ(ring.UndoAktuell, 1);
    MachUndo(*mFlaeche);
    EXPECT_EQ(seite().Suchmaschinen[1].Links, 499);
    EXPECT_EQ(mKnoepfe, (std::map<int, bool>{{11, false}, {12, true}}));
    MachUndo(*mFlaeche);  // nothing more: the steps of the first pass are out of reach
    EXPECT_EQ(seite().Suchmaschinen[1].Links, 499);
    MachRedo(*mFlaeche);
    EXPECT_EQ(seite().Suchmaschinen[1].Links, 500);
}

// Texts deleted in one step come back each under its old number while that is free, the others
// under free numbers none of them keeps, whatever order they were selected in and whatever took
// their numbers meanwhile without a step. Redo takes away exactly them, the texts that came
// meanwhile stay, and the next undo puts them where the first did.
TEST_F(Undo, GeloeschteTexteKommenUnterNummernZurueckDieKeinerDerAnderenBraucht)
{
    struct Fall {
        const char* name;
        std::vector<int32_t> auswahl;  // the texts deleted, in the order selected
        int fremde;                    // texts that take the lowest free numbers before the undo
        std::vector<int32_t> zurueck;  // where the deleted ones come back, in the order selected
    };
    const Fall faelle[] = {
        {"beide frei", {5, 3}, 0, {5, 3}},
        {"eine belegt, die hintere zuerst gewählt", {5, 3}, 1, {5, 6}},
        {"eine belegt, die vordere zuerst gewählt", {3, 5}, 1, {6, 5}},
        {"beide belegt", {3, 5}, 2, {7, 6}},
        {"eine allein", {3}, 1, {6}},
    };
    const album::tSeite leer = seite();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        seite() = leer;
        for (int16_t t = 1; t <= 5; ++t)
            seite().Texte.push_back(testhilfe::TextElement("T" + std::to_string(t), 10, static_cast<int16_t>(40 * t)));
        album::PruefeReihenfolge(seite());
        mFlaeche->NeuZeichnen();
        const auto reihenfolge = seite().Reihenfolge;
        mFlaeche->SetzAnker(Elementart::Text, f.auswahl[0], 0);
        for (size_t k = 1; k < f.auswahl.size(); ++k)
            mFlaeche->SetzAnker(Elementart::Text, f.auswahl[k], 1);
        mnuEDelete_Click(*mFlaeche);
        Undoring& ring = mFlaeche->Undo();
        const int32_t s = ring.UndoAktuell;
        for (int i = 0; i < f.fremde; ++i) {
            const int16_t nr = album::NeuesTextElement(seite());
            seite().Texte[static_cast<size_t>(nr)] = testhilfe::TextElement("Fremd", 300, static_cast<int16_t>(40 * nr));
            (void)geometrie::ElementAnordnen(mFlaeche->Slot(), nr, Elementart::Text, "neu");
        }
        mFlaeche->NeuZeichnen();

        // The texts on the page, number and caption, as the records and the labels show them.
        const auto texte = [&] {
            std::map<int32_t, std::string> da;
            for (size_t n = 1; n < seite().Texte.size(); ++n)
                if (seite().Texte[n].Frei == 0) {
                    const auto* label = mFlaeche->Label1(static_cast<int32_t>(n));
                    da[static_cast<int32_t>(n)] = seite().Texte[n].Eingabetext + "|"
                                                  + (label ? label->Caption().toStdString() : "kein Label");
                }
            return da;
        };
        std::map<int32_t, std::string> erwartet = texte();
        for (size_t k = 0; k < f.auswahl.size(); ++k) {
            const std::string t = "T" + std::to_string(f.auswahl[k]);
            erwartet[f.zurueck[k]] = t + "|" + t;
        }
        std::vector<Undoelement> schritt;
        for (const int32_t nr : f.zurueck)
            schritt.push_back({Elementart::Text, static_cast<int16_t>(nr), true});
        // The order list holds every text on the page once.
        const auto geordnet = [&] {
            std::multiset<int32_t> nummern;
            for (size_t i = 1; i < seite().Reihenfolge.size(); ++i)
                nummern.insert(seite().Reihenfolge[i].ElementNr);
            std::multiset<int32_t> da;
            for (const auto& [nr, text] : texte())
                da.insert(nr);
            return nummern == da;
        };

        for (int runde = 0; runde < 2; ++runde) {
            SCOPED_TRACE(runde);
            MachUndo(*mFlaeche);
            EXPECT_EQ(texte(), erwartet);
            EXPECT_EQ(ring.UndoElemente[static_cast<size_t>(s)], schritt);
            EXPECT_TRUE(geordnet());
            if (f.fremde == 0) {
                EXPECT_EQ(seite().Reihenfolge, reihenfolge);
            }
            MachRedo(*mFlaeche);
            for (const int32_t nr : f.zurueck)
                EXPECT_NE(seite().Texte[static_cast<size_t>(nr)].Frei, 0) << nr;
            EXPECT_EQ(texte().size(), erwartet.size() - f.zurueck.size());
            EXPECT_TRUE(geordnet());
        }
        EXPECT_TRUE(mMeldungen->gezeigt.empty());
    }
}
