#pragma once
// The album operations as a test runs them when it is not about the program's commands: their
// messages go to the test's message box, their answers come back once they have gone on to their
// end (a save's copies in), the event loop running meanwhile as `WarteBis` lets it. Unsaved
// changes are saved with `SpeichereAlbum`. No search file is written (that is the commands' part).

#include <cstdint>
#include <string>

#include "album/Ergebnis.h"
#include "album/SeitenFenster.h"

namespace testhilfe {

album::Speicherergebnis SpeichereAlbum(bool speichernUnter);
bool NeuesAlbum();
bool OeffneAlbum(const std::string& name);
int16_t LadeSeite(int16_t pos, const std::string& name, bool nurDaten);
// A dialog's picture placed in the album's folder (`album::KopiereInsAlbumordner`): what its
// continuation got, its messages unshown.
album::Ergebnis<std::string> KopiereInsAlbumordner(const std::string& quelle);

}  // namespace testhilfe
