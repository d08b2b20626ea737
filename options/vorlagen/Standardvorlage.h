#pragma once
// The standard template "album.vor" in the program folder, from which every new album starts.

#include <string>

namespace vorlagen {

// Saves the album's settings as the new standard template. An existing "album.vor" is first kept
// as a backup "album.vor<n>" under the lowest number not yet taken (a rename never replaces a
// file); without one there is nothing to keep. When the backup fails for another reason, that is
// reported and the old standard template stays as it is. The new one is written through the
// atomic writer, which reports its own failures. True when the new standard template was written.
bool SpeichereNeuenStandard();

// The path of the standard template.
[[nodiscard]] std::string Standardvorlage();

}  // namespace vorlagen
