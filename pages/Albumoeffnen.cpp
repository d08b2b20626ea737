#include "pages/Albumoeffnen.h"

#include <optional>

#include "pages/Medienbericht.h"
#include "pages/Oeffnungslauf.h"
#include "pages/Spielmodus.h"
#include "pages/seitenfenster/Albumbefehle.h"

namespace seiten {

bool OeffneAlbum(const std::string& name)
{
    // Ends last: the album's pictures not found or read are told once, after the play-mode switch
    // (which waits for them in play mode) or once the last of them came in.
    const Albumbericht bericht;
    const SpielmoduswechselAmEnde einmal;
    // Made once the pages begin to load: the file dialog and the questions before them (which album,
    // save the album open so far?) take the user's input as any window does.
    std::optional<Oeffnungslauf> lauf;
    return seitenfenster::OeffneAlbumSeitenweise(name, [&lauf](int geladen, int anzahl) {
        if (!lauf)
            lauf.emplace();
        return lauf->Weiter(geladen, anzahl);
    });
}

}  // namespace seiten
