/*
 * Applies one change to the album's pages, whether they are loaded or not. A page already in a
 * slot is changed in memory, marked as changed and redrawn if it has a window. A page that is only
 * on file is loaded, changed, saved and released again. Saving reports back through a callback, so
 * the run continues from there with the next position.
 */
#include "pages/seitenfenster/Alleseiten.h"

#include <memory>
#include <utility>

#include "album/Albumoperationen.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitendateien.h"
#include "album/Seitenslots.h"
#include "pages/seitenfenster/Seitenspeichern.h"

namespace seitenfenster {

namespace {

// State of one run, held by a shared pointer that the save callbacks capture, so it lives until
// the last page is done. `allesGespeichert` concerns the pages saved here; loaded pages stay
// marked as changed and do not affect it.
struct Aenderung {
    std::function<void(album::tSeite&)> aendere;
    std::function<void(bool)> danach;
    bool allesGespeichert = true;
};

// The pages from page list position `pos` on, one after another.
void aendereAb(const std::shared_ptr<Aenderung>& lauf, int16_t pos)
{
    auto& k = album::kern();
    for (; pos <= k.AlbumDaten.Seitenanzahl; ++pos) {
        // A copy, so the name used for saving does not depend on what loading does to the page
        // list.
        const album::tSeitenEintrag eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
        int16_t slot = eintrag.Slot;
        if (slot != 0) {
            lauf->aendere(k.SeitenDaten[static_cast<size_t>(slot)]);
            k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
            if (const auto& fenster = k.SeitenFenster[static_cast<size_t>(slot)])
                fenster->NeuZeichnen();
            continue;
        }
        // Loading a page without a file would make a new page from the template; there is nothing
        // of that page to change.
        const std::string datei = album::Seitendatei(k.AlbumDaten, eintrag);
        if (datei.empty() || !album::Existiert(datei, true))
            continue;
        slot = album::Melde(album::SeiteLaden(pos, "", true, album::FrageNachMeldungen));
        if (slot <= 0)
            continue;
        lauf->aendere(k.SeitenDaten[static_cast<size_t>(slot)]);
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        SpeichereSeite(slot, eintrag.Seitenname, "", false, false, [lauf, pos, slot](Speicherausgang ausgang) {
            lauf->allesGespeichert = lauf->allesGespeichert && ausgang == Speicherausgang::Gespeichert;
            // Released whatever the outcome and before the next page is loaded, so the run
            // occupies one extra slot at a time.
            album::GibSlotFrei(slot);
            aendereAb(lauf, static_cast<int16_t>(pos + 1));
        });
        // The callback carries on with the next position; going on in this loop as well would
        // handle the remaining pages twice.
        return;
    }
    if (lauf->danach)
        lauf->danach(lauf->allesGespeichert);
}

}  // namespace

void AendereAlleSeiten(std::function<void(album::tSeite&)> aendere, std::function<void(bool allesGespeichert)> danach)
{
    // Starts at 1 because entry 0 of the page list is not a page. The success flag keeps its
    // default, true, until a save fails.
    aendereAb(std::make_shared<Aenderung>(Aenderung{std::move(aendere), std::move(danach)}), 1);
}

}  // namespace seitenfenster
