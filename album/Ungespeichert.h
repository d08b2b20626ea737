#pragma once
// The question before an album is given up: which files have unsaved changes, and what the user
// wants done with them.

#include <string>

#include "album/Meldungsstil.h"

namespace album {

// The list the unsaved-files dialog shows: the album name indented by two blanks when the album
// record is modified, then every page of the page list that is open (slot not 0) and modified,
// indented by four blanks; every line ends with CR.
[[nodiscard]] std::string UngespeicherteListe();

// Shows the unsaved-files dialog: `Ja` save, `Nein` do not save, `Abbrechen` cancel (also when
// the dialog was closed).
[[nodiscard]] Antwort FrageUngespeichert();

}  // namespace album
