#pragma once
// What the special-pages dialog asks for and how its OK runs it: the chosen generators one after
// the other in a fixed order (picture index, search page, table of contents, front cover, back
// cover), each after the picture index in a turn of the window's event loop of its own. The order
// gives the album's page order and what the contents list: the picture index and the search page
// are made before the contents, which list them; the front cover is made after the contents and
// moved to the first place, the back cover last. Also the check before the dialog opens: special
// pages are made only for an album that was saved once.

#include <functional>

#include "album/Ergebnis.h"
#include "export/Generatorschritte.h"

namespace webexport {

// The dialog's choices; the defaults are its design states, with which the new-album wizard runs.
struct Spezialseitenwahl {
    bool umschlagVorne = true;
    bool umschlagHinten = true;
    bool bildIndex = true;
    bool inhalt = true;
    bool suchseite = true;
    bool amAnfang = true;  // contents and picture index at the start (else at the end)
};

// The generators; the defaults are the real ones. Tests record the calls. The picture index goes on
// in `danach` once its thumbnails are made.
struct Generatoraufrufe {
    std::function<void(bool amAnfang, Generatordienste& dienste, std::function<void()> danach)> BildIndex;
    std::function<void(bool amAnfang, Generatordienste& dienste)> Inhalt;
    std::function<void(Generatordienste& dienste)> UmschlagVorne;
    std::function<void(Generatordienste& dienste)> Suchseite;
    std::function<void(Generatordienste& dienste)> UmschlagHinten;

    Generatoraufrufe();
};

// Runs the chosen generators in their order with the services; a generator whose page the user
// keeps makes nothing and the next one follows. What they tell is left in the services' messages.
// Returns before the picture index's thumbnails are made: the generators after it, then `danach`,
// run on the window's thread once they are, each handed to that thread's event loop after the one
// before. `dienste` must live until then.
void ErzeugeSpezialseiten(const Spezialseitenwahl& wahl, Generatordienste& dienste, const Generatoraufrufe& aufrufe,
                          std::function<void()> danach);

// Succeeds when the album has its file name. Otherwise fails with the notice that special pages
// need a saved album ("Spezialseiten können erst nach dem Speichern des Albums generiert werden." …,
// in English for "englisch", in German for every other language).
[[nodiscard]] album::Erfolg SpezialseitenMoeglich();

}  // namespace webexport
