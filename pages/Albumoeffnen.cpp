#include "pages/Albumoeffnen.h"

#include "pages/Oeffnungslauf.h"
#include "pages/Spielmodus.h"
#include "pages/seitenfenster/Albumbefehle.h"

namespace seiten {

bool OeffneAlbum(const std::string& name)
{
    const SpielmoduswechselAmEnde einmal;
    Oeffnungslauf lauf;
    return seitenfenster::OeffneAlbumSeitenweise(name, [&lauf](int geladen, int anzahl) { return lauf.Weiter(geladen, anzahl); });
}

}  // namespace seiten
