#pragma once
// A set of files as one zip archive, for the mail run of the web album and the template export:
// the list is filtered (missing files, large files of the left-out kinds), made relative to a root
// folder and packed at the highest compression.

#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "archiv/Zip32.h"

namespace archiv {

// The most names one archive takes (positions 0 .. 1023 of the list).
inline constexpr size_t kZipHoechstzahl = 1024;

// Packs `dateien` (full paths; empty entries allowed) into `archiv`.
// - More than 1024 entries: nothing is packed, with the message "Zu viele Files zum erstellen
//   eines Zip Archievs (> 1024)".
// - A path that does not exist is skipped; so is a file larger than the album's
//   `MailIgnorGroesse` kB whose path ends with one of the endings in `auslassen` ("," or ";"
//   separated, compared with case).
// - A path that begins with `wurzel` (with case) loses it, also in the caller's list, and is stored
//   under that relative name.
// The result tells what was packed, with the message for the user when the archive was refused or
// could not be written. `fortschritt` hears of every entry added, and `weiter` is asked before every
// block written (`ZpInit`): a stop leaves no archive and says nothing, the caller knows.
album::Ergebnis<ZipErgebnis> ErstelleZipArchiv(std::vector<std::string>& dateien, const std::string& archiv,
                              const std::string& wurzel, const std::string& auslassen, ZipMeldung fortschritt = {},
                              ZipWeiter weiter = {});

}  // namespace archiv
