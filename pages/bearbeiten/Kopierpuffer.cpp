/*
 * Copies selected element records into a buffer and later turns them into new elements of a page.
 * A copy builds a fresh buffer whose kind and number entries run parallel to the selection and
 * point into one record list per kind. A paste walks these entries, takes a slot for each, stores
 * the record and then brings control, stacking, selection and undo ring into line with it.
 */
#include "pages/bearbeiten/Kopierpuffer.h"

#include "album/Haken.h"
#include "pages/bearbeiten/Elementrecords.h"
#include "pages/bearbeiten/Steuerelemente.h"
#include "pages/bearbeiten/Undo.h"
#include "pages/geometrie/Anordnung.h"

namespace bearbeiten {

bool EinfuegenMoeglich(const tKopierpuffer& p)
{
    for (size_t k = 1; k < p.Arten.size(); ++k)
        if (p.Arten[k] != album::Elementart::Keine)
            return true;
    return false;
}

void mnuECopy_Click(const IBearbeitungsflaeche& flaeche, tKopierpuffer& puffer)
{
    const auto auswahl = flaeche.AuswahlListe();
    tKopierpuffer neu;
    neu.Gefuellt = true;
    // Entry 0 stays unused, so three selected elements give vectors of four with entries 1 to 3.
    neu.Arten.assign(auswahl.size() + 1, album::Elementart::Keine);
    neu.Nummern.assign(auswahl.size() + 1, 0);
    if (const album::tSeite* seite = flaeche.Seite()) {
        for (size_t k = 1; k <= auswahl.size(); ++k) {
            const auto& [art, nr] = auswahl[k - 1];
            const auto record = HoleRecord(*seite, art, nr);
            if (!record)
                continue;
            MitElementliste(neu, art, [&](auto& liste) {
                using T = typename std::decay_t<decltype(liste)>::value_type;
                liste.push_back(std::get<T>(*record));
                // The position in the buffer's own list, not the page number: selecting picture 7,
                // text 2 and picture 4 gives 0, 0 and 1.
                neu.Nummern[k] = static_cast<int32_t>(liste.size() - 1);
            });
            neu.Arten[k] = art;
        }
    }
    puffer = std::move(neu);
    album::haken().Toolbar1Knopf(8, true);
}

namespace kopieren {

// The buffered record of entry k, when it names one of an element in use.
std::optional<Elementrecord> gepuffert(const tKopierpuffer& puffer, size_t k)
{
    std::optional<Elementrecord> record;
    const int32_t nr = puffer.Nummern[k];
    MitElementliste(puffer, puffer.Arten[k], [&](const auto& liste) {
        if (nr >= 0 && static_cast<size_t>(nr) < liste.size() && liste[static_cast<size_t>(nr)].Frei == 0)
            record = liste[static_cast<size_t>(nr)];
    });
    return record;
}

}  // namespace kopieren

void mnuEPaste_Click(IBearbeitungsflaeche& flaeche, const tKopierpuffer& puffer)
{
    album::tSeite* seite = flaeche.Seite();
    if (!puffer.Gefuellt || !seite)
        return;
    // Gathers the NeuUndo calls of the loop into one undo step, which is closed when this object
    // goes out of scope.
    const Undoschritt schritt(flaeche);
    for (size_t k = 1; k < puffer.Arten.size() && k < puffer.Nummern.size(); ++k) {
        const album::Elementart art = puffer.Arten[k];
        const auto record = kopieren::gepuffert(puffer, k);
        if (!record)
            continue;
        const int16_t nr = NeuesElement(*seite, art);
        // A full list skips this entry only; later entries of another kind can still find a slot.
        if (nr == 0)
            continue;
        // The record must be in its slot before the activation below, which shows the element from
        // it.
        SetzeRecord(*seite, nr, *record);
        MarkiereGeaendert(flaeche);
        flaeche.LadeSteuerelement(art, nr);
        flaeche.NachVorne(art, nr);
        flaeche.PicWorkspace_Click();
        AktiviereElement(flaeche, art, nr);
        auto& auswahl = flaeche.Auswahlzustand();
        auswahl.FokusNr = nr;
        auswahl.FokusTyp = art;
        // The order list takes it in front; its record gets that position, not its source's.
        Stapele(flaeche, geometrie::ElementAnordnen(flaeche.Slot(), nr, art, "neu"));
        flaeche.SetzAnker(art, nr, 0);
        // Recorded last, so that the snapshot holds the record with its new place in the order.
        NeuUndo(flaeche, "Eingefügt", art, nr);
    }
}

}  // namespace bearbeiten
