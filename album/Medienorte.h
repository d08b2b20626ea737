#pragma once
// Where the media of an album's pages are read once the album no longer lies where it was saved.
// Pages keep their pictures, background, buttons and sound by absolute paths: an album folder that
// was moved, renamed or copied would show its pictures from where they were, or not at all, and a
// program folder elsewhere (another user, another machine) would lose the shipped design pictures.
// A page record read for this album is pointed at the files to read instead, so that what it shows
// and what the next save stores are the same files.

#include <string>

#include "album/Seite.h"

namespace album {

// The open album's move: the folder its file says it was saved in (`von`) and the folder it was
// opened from (`nach`), both ending in '/'; both "" while they are the same folder or the album
// was not opened from a file. `kopie` while `von` still holds the album's file: the album was
// copied, not moved, and nothing of the original's below `von` is read for it.
struct Albumumzug {
    std::string von;
    std::string nach;
    bool kopie = false;
    bool operator==(const Albumumzug&) const = default;
};

// The move of an album whose file says it was saved as `albumdatei` in `gespeichertIn` and that
// was opened from `geoeffnetAus`.
[[nodiscard]] Albumumzug UmzugVon(const std::string& gespeichertIn, const std::string& albumdatei,
                                  const std::string& geoeffnetAus);

// Points every media path of a page of an album (`FuerJedesMedium`) at the file to read for it.
// With the album's move (`umzug`), a path below `von` stands for the same path below `nach`,
// whether its old file is still there or not (a copied album reads its own files, never the
// original's). A design picture of another program folder, outside the album's folder
// `albumordner`, is read in today's when that ships the same (`GleichMitgeliefert`), even while
// the other folder is still there. A file missing is then looked for by `SucheDatei` (a shipped
// picture in today's program folder, a file of its name in `albumordner`, ...). One found nowhere
// is read at its old path while it is there and the album was moved, not copied (only the album's
// files left a folder that keeps its photos below it); otherwise it is missing at its new path. Relative paths stay as they are (a background's bare name stands for the program
// folder's picture). True when a path changed.
bool VerorteMedien(tSeite& seite, const Albumumzug& umzug, const std::string& albumordner);

}  // namespace album
