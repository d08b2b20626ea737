#pragma once
// Loading a catalogue template into the open album.

#include <string>

#include "album/Ergebnis.h"

namespace vorlagen {

enum class Ladeausgang { Geladen, Abgebrochen, Fehlgeschlagen };

// Takes the page template, the cover template and the text styles of a template into the open
// album, each replaced whole; the album's name, pages, folder and options stay. With "" the user
// chooses the template in the catalogue; a chosen preview picture stands for the template file of
// the same name ("…jpg" becomes "…vor"). Nothing chosen, or no such file: nothing happens. A file
// that cannot be read changes nothing and comes back with its message for the caller to show.
// After a successful read the windows that edit the templates and every page window without
// unsaved changes are closed (pages with changes stay open and are redrawn, for the new text
// styles), missing backgrounds and buttons get the standard pictures of the program folder, the
// album counts as changed and the album explorer is rebuilt.
[[nodiscard]] album::Ergebnis<Ladeausgang> LadeAlbumvorlage(std::string pfad);

}  // namespace vorlagen
