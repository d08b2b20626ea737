#include "pages/seitenfenster/Alleseiten.h"

#include "album/Albumoperationen.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitendateien.h"
#include "album/Seitenslots.h"
#include "pages/seitenfenster/Seitenspeichern.h"

namespace seitenfenster {

bool AendereAlleSeiten(const std::function<void(album::tSeite&)>& aendere)
{
    auto& k = album::kern();
    bool allesGespeichert = true;
    for (int16_t pos = 1; pos <= k.AlbumDaten.Seitenanzahl; ++pos) {
        const album::tSeitenEintrag eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
        int16_t slot = eintrag.Slot;
        if (slot != 0) {
            aendere(k.SeitenDaten[static_cast<size_t>(slot)]);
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
        aendere(k.SeitenDaten[static_cast<size_t>(slot)]);
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        const auto ausgang = SpeicherDieseForm(slot, eintrag.Seitenname, "", false, false);
        allesGespeichert = allesGespeichert && ausgang == Speicherausgang::Gespeichert;
        album::GibSlotFrei(slot);
    }
    return allesGespeichert;
}

}  // namespace seitenfenster
