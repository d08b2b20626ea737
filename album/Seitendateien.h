#pragma once
// Where the page files of an album lie. Every page file that an album reads or writes lies inside
// the album's folder, symbolic links resolved, so an album file made by hand or by another program
// can make the program neither read nor write a file elsewhere. A page that has no file yet gets a
// free name there when it is first saved, never the name of a file that is already there (another
// album in the same folder keeps its pages).

#include <string>

#include "album/Seite.h"

namespace album {

// The page file an entry names: its folder (else the album's) + its file name; "" for a page that
// has no file yet (no file name, or neither the entry nor the album has a folder).
[[nodiscard]] std::string Seitendatei(const tAlbum& album, const tSeitenEintrag& eintrag);

// Whether the path lies inside the album's folder; false for an album without a folder.
[[nodiscard]] bool ImAlbumordner(const tAlbum& album, const std::string& pfad);

// The message for a page file outside the album's folder, which is neither read nor written.
[[nodiscard]] std::string AusserhalbText(const tAlbum& album, const std::string& pfad);

// A file name in `ordner` for a page that has no file yet: the page name + ".apg" when nothing of
// that name is in the folder and no entry of the album names it; else the page name without its
// closing digits, followed by the smallest n >= 1 that gives a free name, as new page names are
// numbered ("Seite1" → "Seite2.apg", "Urlaub" → "Urlaub1.apg").
[[nodiscard]] std::string FreieSeitendatei(const tAlbum& album, const std::string& ordner,
                                           const std::string& seitenname);

}  // namespace album
