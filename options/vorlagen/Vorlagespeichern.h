#pragma once
// Saving the album's settings as a new template of the catalogue.

#include <functional>
#include <string>

#include "album/Ergebnis.h"
#include "options/vorlagen/Vorlagenvorschau.h"

namespace vorlagen {

enum class Speicherausgang { Gespeichert, Abgebrochen, Fehlgeschlagen };

// Asks for the template's name ("Beschreibung" proposed) and writes "<name>.vor" (a copy of the
// album without its own name, pages and folders; the album itself is not changed) and its preview
// "<name>.jpg" (JPEG quality 20) into the catalogue, which is made when missing. A name that could
// leave the catalogue, or one whose template exists, is refused with a message; "ok" asks again,
// anything else ends. An empty name ends without a message. Edits of open template windows are
// taken into the album first. The preview is drawn beside the window, its pictures read there
// (`album::Nebenher`); stopped, nothing is written. Reports its stages 1 to 7 and at the end
// "Fertig ..." / "Ready ..." on the window's thread. The name questions go to `frage`; `danach`
// gets how it ended on the window's thread, a failed write with its message for the caller to show.
void SpeichereVorlage(const album::Rueckfrage& frage, const Fortschritt& fortschritt,
                      std::function<void(album::Ergebnis<Speicherausgang>)> danach);

}  // namespace vorlagen
