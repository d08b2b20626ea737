#pragma once
// Importing a template export (".brv", see Vorlagenexport.h) into the catalogue. The archive is
// foreign input: every entry must be a plain file name (no folder, no absolute path, no ".."),
// sizes and counts are bounded, and the template inside is read by the bounds-checked reader
// before anything is written. Everything lands inside the catalogue: the pictures in the folder
// "<name>/", the template "<name>.vor" with its pictures' paths pointing there, and the preview
// "<name>.jpg". An existing template is never replaced. On any failure nothing stays behind and
// the open album is never touched.

#include <string>
#include <vector>

#include "album/Nebenlauf.h"

namespace vorlagen {

struct Importergebnis {
    bool ok = false;
    std::string name;     // the imported template's name
    std::string meldung;  // for a failure: the text for the user, in the user's language
};

// The entries of an archive, in order; nullopt-like empty result with `fehler` set when the file
// is no readable zip archive. It reads someone else's archive: never on the window's thread.
struct Archivinhalt {
    std::vector<std::string> eintraege;
    std::string fehler;
};
[[nodiscard]] Archivinhalt LeseArchivinhalt(const std::string& archiv);

// Imports the archive; the caller shows `meldung` on failure. The archive is opened, unpacked and
// its pictures judged here: work beside the window (`album::Nebenher`). Once `fortgang` says stop
// before its last entry was judged, the import fails as cancelled and removes what it unpacked
// (saying so, `album::Fortgang::NimmtZurueck`), leaving nothing.
[[nodiscard]] Importergebnis ImportiereVorlage(const std::string& archiv, album::Fortgang& fortgang);

}  // namespace vorlagen
