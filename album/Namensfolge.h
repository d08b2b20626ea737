#pragma once
// A renamed page's file takes the page's new name with the album save, not at the rename: until
// the album file that names the new name is written, the file keeps the name the album file on
// disk names. The save copies the file under its new name before it writes the album file and
// removes the old name after, so that at every moment, also in a program killed on the way, the
// album file on disk names a page file that is there. The copy is made under the save's journal:
// a start after a program killed before its album file was written removes it again.

#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Seite.h"

namespace album {

class DateienFolgenNamen {
public:
    // Copies the file of every page of `album` whose file is to follow its name
    // (`tSeitenEintrag::DateiFolgtNamen`), in the album's folder, under a free name after the page
    // in its folder (`FreieSeitendatei`), and lets its entry name the copy. On a failure the
    // copies made go again, the entries stay as they were, and the reason is returned.
    [[nodiscard]] Erfolg Kopiere(tAlbum& album);
    // The album file was not written: the entries name their old files again, the copies go.
    void NimmZurueck(tAlbum& album);
    // The album file names the copies: the old names go, unless `alteBleiben` (a save as another
    // album file, while the album file left behind still names them).
    void Schliesse(bool alteBleiben);

private:
    struct Wechsel {
        size_t position;
        std::string ordner;  // of both files, with its separator
        std::string alt;
        std::string neu;
    };
    std::vector<Wechsel> mWechsel;
};

}  // namespace album
