#pragma once
// The standard template "album.vor" in the program folder, from which every new album starts.

#include <string>

#include "album/Ergebnis.h"

namespace vorlagen {

// Saves the album's settings as the new standard template. An existing "album.vor" is first kept
// as a backup "album.vor<n>" under the lowest number not yet taken (a rename never replaces a
// file); without one there is nothing to keep. When the backup fails for another reason, the old
// standard template stays as it is. The new one is written through the atomic writer. A failure
// comes back with its message for the caller to show.
[[nodiscard]] album::Erfolg SpeichereNeuenStandard();

// The path of the standard template.
[[nodiscard]] std::string Standardvorlage();

}  // namespace vorlagen
