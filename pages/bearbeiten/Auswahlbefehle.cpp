/*
 * Deletes, cuts or selects elements by working on the page record, the selection state and the
 * surface's controls together. Deleting marks records free instead of erasing them from their
 * lists, so the numbers of the other elements stay valid while the loop runs.
 */
#include "pages/bearbeiten/Auswahlbefehle.h"

#include "pages/bearbeiten/Elementrecords.h"
#include "pages/bearbeiten/Kopierpuffer.h"
#include "pages/bearbeiten/Steuerelemente.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/geometrie/Anordnung.h"

namespace bearbeiten {

void mnuEDelete_Click(IBearbeitungsflaeche& flaeche)
{
    album::tSeite* seite = flaeche.Seite();
    if (!seite)
        return;
    // Taken once: every workspace click below may clear the selection.
    const auto auswahl = flaeche.AuswahlListe();
    const Undoschritt schritt(flaeche);
    for (const auto& [art, nr] : auswahl) {
        if (!geometrie::ElementVorhanden(*seite, art, nr))
            continue;
        (void)geometrie::ElementAnordnen(flaeche.Slot(), nr, art, "löschen");
        // Both undo calls run while the record is still in use and a picture still has its effect
        // string; marking it free first would lose that state.
        MerkeVorher(flaeche, art, nr);
        NeuUndo(flaeche, "löschen", art, nr);
        const auto index = static_cast<size_t>(nr);
        MitElementliste(*seite, art, [&](auto& liste) { liste[index].Frei = album::kWahr; });
        if (art == album::Elementart::Bild)
            seite->Bilder[static_cast<size_t>(nr)].EffektTag().clear();
        MarkiereGeaendert(flaeche);
        flaeche.EntladeElement(art, nr);
        flaeche.PicWorkspace_Click();
    }
    // A click the selection was told to ignore leaves the removed elements in it.
    geometrie::Seitenauswahl& zustand = flaeche.Auswahlzustand();
    // Must come before the count, which would otherwise include removed elements. Focus and
    // handles are reset only if something had been selected and nothing is left.
    zustand.EntferneFreie(*seite);
    if (zustand.Anzahl() == 0 && !auswahl.empty()) {
        zustand.FokusNr = 0;
        flaeche.VersteckeGriffe();
    }
}

void mnuECut_Click(IBearbeitungsflaeche& flaeche, tKopierpuffer& puffer)
{
    // Copying comes first because deleting frees the records and empties the selection it reads.
    mnuECopy_Click(flaeche, puffer);
    mnuEDelete_Click(flaeche);
}

void mnuESelectAll_Click(IBearbeitungsflaeche& flaeche)
{
    const album::tSeite* seite = flaeche.Seite();
    geometrie::Seitenauswahl& zustand = flaeche.Auswahlzustand();
    // Done before the page check, so the old selection is dropped even when the slot has no page.
    zustand.MarkierteElemente.assign(1, geometrie::tMarkierung{});
    if (!seite)
        return;
    for (const album::Elementart art : {album::Elementart::Bild, album::Elementart::Text, album::Elementart::Panorama,
                                        album::Elementart::Suchmaschine}) {
        size_t anzahl = 0;
        MitElementliste(*seite, art, [&](const auto& liste) { anzahl = liste.size(); });
        // Element numbers start at 1; entry 0 of each list is passed over.
        for (size_t i = 1; i < anzahl; ++i) {
            if (!geometrie::ElementVorhanden(*seite, art, static_cast<int32_t>(i)))
                continue;
            flaeche.SetzAnker(art, static_cast<int32_t>(i), 1);
            // Set only once an element was selected, so a page without elements leaves the flag as
            // it was.
            zustand.KlickIgnorieren = true;
        }
    }
}

}  // namespace bearbeiten
