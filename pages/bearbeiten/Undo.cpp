#include "pages/bearbeiten/Undo.h"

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

void setzeFrei(album::tSeite& seite, album::Elementart art, int32_t nr)
{
    MitElementliste(seite, art, [&](auto& liste) { liste[static_cast<size_t>(nr)].Frei = album::kWahr; });
}

// Takes an element off the page: out of the order list (which holds one entry per element in use),
// its record free, its control gone.
void entferne(IBearbeitungsflaeche& flaeche, album::tSeite& seite, album::Elementart art, int32_t nr)
{
    if (!lebt(seite, art, nr))
        return;
    (void)geometrie::ElementAnordnen(flaeche.Slot(), nr, art, "löschen");
    setzeFrei(seite, art, nr);
    flaeche.EntladeElement(art, nr);
    flaeche.PicWorkspace_Click();
}

// Puts an element back from its record: under its old number while that slot is free, else
// under a new one, which the ring's steps of the element then name.
void erstelle(IBearbeitungsflaeche& flaeche, album::tSeite& seite, Undoring& ring, int32_t s, Elementrecord record)
{
    const album::Elementart art = ring.UndoArt[static_cast<size_t>(s)];
    const int32_t alt = ring.UndoIndex[static_cast<size_t>(s)];
    int32_t nr = 0;
    MitElementliste(seite, art, [&](const auto& liste) {
        if (alt >= 1 && static_cast<size_t>(alt) < liste.size() && liste[static_cast<size_t>(alt)].Frei != 0
            && !flaeche.Steuerlage(art, alt))
            nr = alt;
    });
    if (nr == 0) {
        nr = NeuesElement(seite, art);
        if (nr == 0)
            return;
        ring.Umnummerieren(art, alt, nr);
    }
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

// The work of step s in one direction; a reason in `fehler` when its snapshot is unusable.
void fuehreAus(IBearbeitungsflaeche& flaeche, album::tSeite& seite, Undoring& ring, int32_t s, Richtung richtung,
               std::string& fehler)
{
    const auto i = static_cast<size_t>(s);
    const std::string aktion = platform::KleinAscii(ring.UndoAktion[i]);
    const album::Elementart art = ring.UndoArt[i];
    const int32_t nr = ring.UndoIndex[i];
    if (art == album::Elementart::Keine)
        return;
    const bool zurueck = richtung == Richtung::Zurueck;
    if ((zurueck && aktion == "eingefügt") || (!zurueck && aktion == "löschen")) {
        entferne(flaeche, seite, art, nr);
        MarkiereGeaendert(flaeche);
        return;
    }
    const bool neu = (zurueck && aktion == "löschen") || (!zurueck && aktion == "eingefügt");
    const bool aendern = aktion == "ändern";
    const bool lage = aktion == "größenänderung";
    if (!neu && !aendern && !lage)
        return;
    if (!neu && (!lebt(seite, art, nr) || !flaeche.Steuerlage(art, nr)))
        return;
    auto schnappschuss = LiesSchnappschuss(ring.UndoDatei[i], art, fehler);
    if (!schnappschuss)
        return;
    Elementrecord& record = zurueck && !neu ? schnappschuss->Vorher : schnappschuss->Nachher;
    if (neu)
        erstelle(flaeche, seite, ring, s, std::move(record));
    else
        stelleHer(flaeche, seite, art, nr, std::move(record), lage);
    MarkiereGeaendert(flaeche);
}

void meldeFehler(IBearbeitungsflaeche& flaeche, const std::string& fehler)
{
    if (!fehler.empty())
        flaeche.MeldeFehler(album::Fehlernachricht("Fehler beim bearbeiten vom UNDO: \r" + fehler));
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
    const auto meldung = flaeche.Undo().NeuUndo(*seite, aktion, art, nr, album::kern().Programmpfad + "Temp/");
    ToolUndoRedo(flaeche);
    if (meldung)
        flaeche.MeldeFehler(album::Fehlernachricht(*meldung));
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
