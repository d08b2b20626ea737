#pragma once
// Where the media of an album's pages are read once the album no longer lies where it was saved.
// Pages keep their pictures, background, buttons and sound by absolute paths: an album folder that
// was moved, renamed or copied would show its pictures from where they were, or not at all, and a
// program folder elsewhere (another user, another machine) would lose the shipped design pictures.
// A page record read for this album is pointed at the files to read instead, so that what it shows
// and what the next save stores are the same files.

#include <string>

#include "album/Ergebnis.h"
#include "album/Seite.h"

namespace album {

// The open album's move: the folder its file says it was saved in (`von`) and the folder it was
// opened from (`nach`), both ending in '/'; both "" while they are the same folder or the album
// was not opened from a file. `gefunden`: a page read since the album was opened or saved found a
// medium elsewhere than its file says.
struct Albumumzug {
    std::string von;
    std::string nach;
    bool gefunden = false;
    bool operator==(const Albumumzug&) const = default;
};

// The move of an album whose file says `gespeichertIn` and that was opened from `geoeffnetAus`.
[[nodiscard]] Albumumzug UmzugVon(const std::string& gespeichertIn, const std::string& geoeffnetAus);

// Points every media path of the page at the file to read for it: the pictures, the panoramas'
// pictures and their still pictures, the background, the navigation buttons' pictures and the
// sound. A path below `umzug.von` stands for the same path below `umzug.nach`, whether its old file
// is still there or not (a copied album reads its own files, never the original's). A file still
// missing is then looked for by `SucheDatei` (a shipped picture in today's program folder, a file
// of its name in the open album's folder, ...); one found nowhere keeps its path. Relative paths
// stay as they are (a background's bare name stands for the program folder's picture). True when
// a path changed.
bool VerorteMedien(tSeite& seite, const Albumumzug& umzug);

// The same for a page of the open album, with its move (`kern().Umzug`).
bool VerorteMedien(tSeite& seite);

// Before the open album's file is written, while it moved or its pages found media elsewhere
// (`kern().Umzug`): every page file of the album (inside its folder) that still names media below
// the old folder, or misses media found elsewhere, is written anew with the paths where they are
// now; open pages that are modified are left to their own save. So the album file never names the new folder while a page file names
// the old one (a copy would read the original's pictures). Fails with the message for a page file
// that cannot be written; a page file that cannot be read is left as it is (its page reports it).
[[nodiscard]] Erfolg SchreibeVerorteteSeiten();

}  // namespace album
