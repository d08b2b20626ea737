#include "pages/bearbeiten/Undo.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "album/Elementslots.h"
#include "album/Elementtags.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "pages/bearbeiten/Steuerelemente.h"
#include "pages/bearbeiten/Undoring.h"
#include "pages/geometrie/Anordnung.h"
#include "platform/Text.h"

namespace bearbeiten {

namespace undoschritt {

enum class Richtung { Zurueck, Vor };

bool lebt(const album::tSeite& seite, album::Elementart art, int32_t nr)
{
    bool ja = false;
    MitElementliste(seite, art, [&](const auto& liste) { ja = album::ElementLebt(liste, nr); });
    return ja;
}

void setzeFrei(album::tSeite& seite, album::Elementart art, int32_t nr, bool frei)
{
    MitElementliste(seite, art,
                    [&](auto& liste) { liste[static_cast<size_t>(nr)].Frei = frei ? album::kWahr : album::kFalsch; });
}

// Takes an element off the page: out of the order list (which holds one entry per element in use),
// its record free, its control gone.
void entferne(IBearbeitungsflaeche& flaeche, album::tSeite& seite, album::Elementart art, int32_t nr)
{
    if (!lebt(seite, art, nr))
        return;
    (void)geometrie::ElementAnordnen(flaeche.Slot(), nr, art, "löschen");
    setzeFrei(seite, art, nr, true);
    flaeche.EntladeElement(art, nr);
    flaeche.PicWorkspace_Click();
}

bool nummerFrei(const IBearbeitungsflaeche& flaeche, const album::tSeite& seite, album::Elementart art, int32_t nr)
{
    bool frei = false;
    MitElementliste(seite, art, [&](const auto& liste) {
        frei = nr >= 1 && static_cast<size_t>(nr) < liste.size() && liste[static_cast<size_t>(nr)].Frei != 0;
    });
    return frei && !flaeche.Steuerlage(art, nr);
}

// The numbers the elements of a step come back under (0: it cannot come back), decided for all of
// them before the first comes back: first each element whose old number is free keeps it, then the
// others, in `reihe` (the order they come back in), take free numbers, so none takes a number
// another of them needs. `zurueck[k]`: element k comes back.
std::vector<int32_t> planeNummern(const IBearbeitungsflaeche& flaeche, album::tSeite& seite,
                                  const std::vector<Undoelement>& elemente, const std::vector<bool>& zurueck,
                                  const std::vector<size_t>& reihe)
{
    std::vector<int32_t> nummern(elemente.size(), 0);
    for (const size_t k : reihe) {
        const Undoelement& e = elemente[k];
        if (zurueck[k] && nummerFrei(flaeche, seite, e.Art, e.Index)) {
            nummern[k] = e.Index;
            setzeFrei(seite, e.Art, e.Index, false);
        }
    }
    for (const size_t k : reihe)
        if (zurueck[k] && nummern[k] == 0)
            nummern[k] = NeuesElement(seite, elemente[k].Art);
    // Held only while planning: each slot is taken when its element comes back.
    for (size_t k = 0; k < elemente.size(); ++k)
        if (nummern[k] != 0)
            setzeFrei(seite, elemente[k].Art, nummern[k], true);
    return nummern;
}

// Puts an element back from its record under the number planned for it; under another than its
// old one, the ring's steps of the element name that from then on.
void erstelle(IBearbeitungsflaeche& flaeche, album::tSeite& seite, Undoring& ring, album::Elementart art, int32_t alt,
              int32_t nr, Elementrecord record)
{
    if (nr == 0)
        return;
    if (nr != alt)
        ring.Umnummerieren(art, alt, nr);
    std::visit([](auto& r) { r.Frei = album::kFalsch; }, record);
    SetzeRecord(seite, nr, record);
    flaeche.LadeSteuerelement(art, nr);
    flaeche.NachVorne(art, nr);
    Stapele(flaeche, geometrie::ElementAnordnen(flaeche.Slot(), nr, art, "einfügen"));
    AktiviereElement(flaeche, art, nr);
}

// The record of a change or a move back in its slot; the element keeps its place in the order.
void stelleHer(IBearbeitungsflaeche& flaeche, album::tSeite& seite, album::Elementart art, int32_t nr,
               Elementrecord record, bool nurLage)
{
    const auto jetzt = HoleRecord(seite, art, nr);
    std::visit(
        [&](auto& r) {
            std::visit(
                [&](const auto& j) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::decay_t<decltype(j)>>)
                        r.ReihenfolgeNr() = j.ReihenfolgeNr();
                },
                *jetzt);
            r.Frei = album::kFalsch;
        },
        record);
    if (const auto* bild = std::get_if<album::tBildElement>(&record); nurLage && bild) {
        // A picture drawn for its box (framed or loaded reduced) is drawn anew only when the step
        // changed its size; a move alone keeps the drawn picture.
        const auto box = flaeche.Steuerlage(art, nr);
        const bool gezeichnet = bild->Rahmenangaben().An() || album::kern().AlbumDaten.LadenVerkleinert != 0;
        SetzeRecord(seite, nr, record);
        if (gezeichnet && box && (box->Width != bild->Breite || box->Height != bild->Hoehe))
            flaeche.VergissBild(nr);
        flaeche.Aktiviere(art, nr);
    } else {
        // Everything the step changed shows at once: place, size, a text's font, a picture's turn.
        SetzeRecord(seite, nr, record);
        AktiviereElement(flaeche, art, nr);
    }
    // Activating selects the element; a move taken back leaves nothing selected, as before it.
    if (nurLage)
        flaeche.PicWorkspace_Click();
}

// The work of step s in one direction, on each of its elements (backwards from the last one for an
// undo); a reason in `fehler` when its snapshot is unusable, and then nothing is changed.
void fuehreAus(IBearbeitungsflaeche& flaeche, album::tSeite& seite, Undoring& ring, int32_t s, Richtung richtung,
               std::string& fehler)
{
    const auto i = static_cast<size_t>(s);
    const std::string aktion = platform::KleinAscii(ring.UndoAktion[i]);
    const bool zurueck = richtung == Richtung::Zurueck;
    const bool weg = (zurueck && aktion == "eingefügt") || (!zurueck && aktion == "löschen");
    const bool neu = (zurueck && aktion == "löschen") || (!zurueck && aktion == "eingefügt");
    const bool aendern = aktion == "ändern";
    const bool lage = aktion == "größenänderung";
    if (!weg && !neu && !aendern && !lage)
        return;
    // The step's elements as it names them now: re-creating one under a new number renumbers the
    // ring, and the plan below already knows where each goes.
    const std::vector<Undoelement> elemente = ring.UndoElemente[i];
    // The records of the elements in the file, by their place in the step.
    std::vector<std::optional<Schnappschuss>> paare(elemente.size());
    // An element no longer on the page is left as it is, and needs no file.
    const bool brauchtDatei = std::ranges::any_of(elemente, [&](const Undoelement& e) {
        return e.ImSchnappschuss && (neu || (lebt(seite, e.Art, e.Index) && flaeche.Steuerlage(e.Art, e.Index)));
    });
    if (!weg && brauchtDatei) {
        auto gelesen = LiesSchnappschuss(ring.UndoDatei[i], ArtenImSchnappschuss(elemente), fehler);
        if (!gelesen)
            return;
        size_t j = 0;
        for (size_t k = 0; k < paare.size(); ++k)
            if (elemente[k].ImSchnappschuss)
                paare[k] = std::move((*gelesen)[j++]);
    }
    // They come back in the step's order (an undo from its last element): each goes back into the
    // order list at the place its record kept, which holds only in that order.
    const size_t anzahl = paare.size();
    std::vector<size_t> reihe(anzahl);
    for (size_t n = 0; n < anzahl; ++n)
        reihe[n] = zurueck ? anzahl - 1 - n : n;
    std::vector<int32_t> nummern;
    if (neu) {
        std::vector<bool> kommtZurueck(anzahl);
        for (size_t k = 0; k < anzahl; ++k)
            kommtZurueck[k] = paare[k].has_value() && elemente[k].Art != album::Elementart::Keine;
        nummern = planeNummern(flaeche, seite, elemente, kommtZurueck, reihe);
    }
    for (const size_t k : reihe) {
        const album::Elementart art = elemente[k].Art;
        const int32_t nr = elemente[k].Index;
        if (art == album::Elementart::Keine)
            continue;
        if (weg) {
            entferne(flaeche, seite, art, nr);
            MarkiereGeaendert(flaeche);
            continue;
        }
        if (!paare[k] || (!neu && (!lebt(seite, art, nr) || !flaeche.Steuerlage(art, nr))))
            continue;
        Elementrecord& record = zurueck && !neu ? paare[k]->Vorher : paare[k]->Nachher;
        if (neu)
            erstelle(flaeche, seite, ring, art, nr, nummern[k], std::move(record));
        else
            stelleHer(flaeche, seite, art, nr, std::move(record), lage);
        MarkiereGeaendert(flaeche);
    }
}

// In the program's language, as every message: the English program says it in English.
void meldeFehler(IBearbeitungsflaeche& flaeche, const std::string& fehler)
{
    if (!fehler.empty())
        flaeche.MeldeFehler(album::Fehlernachricht(
            album::Text("Fehler beim bearbeiten vom UNDO: ", "Error while editing the UNDO: ") + std::string("\r")
            + fehler));
}

}  // namespace undoschritt

void MerkeVorher(IBearbeitungsflaeche& flaeche, album::Elementart art, int32_t nr)
{
    if (const album::tSeite* seite = flaeche.Seite())
        flaeche.Undo().MerkeVorher(*seite, art, nr);
}

void NeuUndo(IBearbeitungsflaeche& flaeche, const std::string& aktion, album::Elementart art, int32_t nr)
{
    const album::tSeite* seite = flaeche.Seite();
    if (!seite)
        return;
    Undoring& ring = flaeche.Undo();
    const auto meldung = ring.NeuUndo(*seite, aktion, art, nr, album::kern().Programmpfad + "Temp/");
    // A command on a selection sets the buttons once, at the end of its step.
    if (!ring.Sammelt())
        ToolUndoRedo(flaeche);
    if (meldung)
        flaeche.MeldeFehler(album::Fehlernachricht(*meldung));
}

Undoschritt::Undoschritt(IBearbeitungsflaeche& flaeche)
    : mFlaeche(flaeche)
    , mNeuesterVorher(flaeche.Undo().UndoNeuester)
    , mAktuellVorher(flaeche.Undo().UndoAktuell)
{
    mFlaeche.Undo().BeginneSchritt();
}

Undoschritt::~Undoschritt()
{
    Undoring& ring = mFlaeche.Undo();
    const auto meldung = ring.BeendeSchritt();
    // A command that recorded nothing leaves the buttons to the window they belong to.
    if (ring.UndoNeuester != mNeuesterVorher || ring.UndoAktuell != mAktuellVorher)
        ToolUndoRedo(mFlaeche);
    if (meldung)
        mFlaeche.MeldeFehler(album::Fehlernachricht(*meldung));
}

void ToolUndoRedo(const IBearbeitungsflaeche& flaeche)
{
    const Undoring& ring = flaeche.Undo();
    auto& haken = album::haken();
    haken.Toolbar1Knopf(11, ring.UndoMoeglich());
    haken.Toolbar1Knopf(12, ring.RedoMoeglich());
}

void MachUndo(IBearbeitungsflaeche& flaeche)
{
    Undoring& ring = flaeche.Undo();
    const int32_t s = ring.UndoAktuell;
    flaeche.PicWorkspace_Click();
    std::string fehler;
    if (album::tSeite* seite = flaeche.Seite(); seite && s >= 1)
        undoschritt::fuehreAus(flaeche, *seite, ring, s, undoschritt::Richtung::Zurueck, fehler);
    ring.Zurueck();
    ToolUndoRedo(flaeche);
    undoschritt::meldeFehler(flaeche, fehler);
}

void MachRedo(IBearbeitungsflaeche& flaeche)
{
    Undoring& ring = flaeche.Undo();
    if (!ring.RedoMoeglich())
        return;
    flaeche.PicWorkspace_Click();
    ring.Vor();
    std::string fehler;
    if (album::tSeite* seite = flaeche.Seite())
        undoschritt::fuehreAus(flaeche, *seite, ring, ring.UndoAktuell, undoschritt::Richtung::Vor, fehler);
    ToolUndoRedo(flaeche);
    undoschritt::meldeFehler(flaeche, fehler);
}

}  // namespace bearbeiten
