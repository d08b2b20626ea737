#include "album/Ungespeichert.h"

#include "album/Dialoge.h"
#include "album/Kern.h"

namespace album {

std::string UngespeicherteListe()
{
    const auto& k = kern();
    const auto& album = k.AlbumDaten;
    std::string liste;
    if (album.Geaendert != 0)
        liste += "  " + album.Albumname + "\r";
    for (int i = 1; i <= album.Seitenanzahl && static_cast<size_t>(i) < album.Seitenliste.size(); ++i) {
        const auto& eintrag = album.Seitenliste[static_cast<size_t>(i)];
        const auto slot = static_cast<size_t>(eintrag.Slot);
        // An entry naming a slot outside the table is not listed (it has no page to save).
        if (eintrag.Slot > 0 && slot < k.SeitenStatus.size() && k.SeitenStatus[slot].Geaendert != 0)
            liste += "    " + eintrag.Seitenname + "\r";
    }
    return liste;
}

Antwort FrageUngespeichert()
{
    // Closing the dialog by its close box must not save or discard anything: it cancels.
    return dialogdienst().Ungespeichert(UngespeicherteListe()).value_or(Antwort::Abbrechen);
}

}  // namespace album
