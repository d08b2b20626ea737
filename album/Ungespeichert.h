#pragma once
// The question before an album is given up: which files have unsaved changes, and what the user
// wants done with them.

#include <cstdint>
#include <string>

namespace album {

// The list the unsaved-files dialog shows: the album name indented by two blanks when the album
// record is modified, then every page of the page list that is open (slot not 0) and modified,
// indented by four blanks; every line ends with CR.
[[nodiscard]] std::string UngespeicherteListe();

// Presets `SpeicherAntwort` to 6, shows the unsaved-files dialog and leaves its answer there
// (6 save, 7 do not save, 2 cancel; closing the dialog cancels). Returns the answer.
int16_t FrageUngespeichert();

}  // namespace album
