#pragma once
// The album search of a search element in the editor: it looks for the entered words in the
// album's search database "daten.js" (the one written beside the saved album) and names the pages
// whose words hold every one of them. Before it reads anything it checks that the album was saved,
// that words were entered and that the database exists, each with its message. It shows nothing:
// the search element's command shows `Albumsuchnachricht`.

#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace webexport {

struct Albumtreffer {
    std::string seitenname;  // the page's name (its file "….htm" without the ending)
    std::string titel;       // the page's title, "" when it has none
};

struct Albumsuchergebnis {
    enum class Art {
        Abgebrochen,  // a precondition failed; `grund` says which
        KeineDaten,   // the database holds no page record
        Gesucht,      // every record was compared; `treffer` may be empty
    };
    Art art = Art::Abgebrochen;
    std::vector<Albumtreffer> treffer;
    album::Nachricht grund;
};

// Each record's word line is prepared as the search compares it: the text after the fixed
// 22-character prefix "p[p.length-1].kw     =", behind two blanks, with every apostrophe,
// semicolon and comma a blank, escapes decoded, and lower-cased (ASCII letters) unless
// `grossKlein`.
[[nodiscard]] std::string BereiteSuchzeileVor(const std::string& zeile, bool grossKlein);

// Compares the search text's words (split at blanks) with every record of `daten` (the text of a
// "daten.js"): a record matches when each word is the start of one of its words. No record at
// all gives `KeineDaten`.
[[nodiscard]] Albumsuchergebnis DurchsucheDaten(const std::string& daten, const std::string& suchtext, bool grossKlein);

// The search of a search element: the album must have a path ("Um die Seiten des Albums zu
// durchsuchen, müssen Sie Ihr Album gespeichert haben"), the text must not be empty ("Bitte
// mindestens einen Suchbegriff eingeben"), and the album folder's "daten.js" must exist ("Die
// Datenbank: … konnte nicht gefunden werden!"); then the database is searched. A database that
// cannot be read is reported as not found.
[[nodiscard]] Albumsuchergebnis SucheImAlbum(const std::string& suchtext, bool grossKlein);

// What the user is told of a search: the pages found, "nothing found", that the database holds no
// pages, or why the search could not run.
[[nodiscard]] album::Nachricht Albumsuchnachricht(const Albumsuchergebnis& ergebnis);

}  // namespace webexport
