#pragma once
// The album search of a search element in the editor (the program's own search field: Linux has no
// search control to host): it looks for the entered words in the
// album's search database "daten.js" (the one written beside the saved album) and names the pages
// whose words hold every one of them. Before it reads anything it checks that the album was saved,
// that words were entered and that the database exists, each with its message. It shows nothing:
// the search element's command shows `Albumsuchnachricht` or offers the found pages.
//
// Its rule is the one the web album's search page follows ("suchscr.js": `splitter`, `brPasst`),
// so a word finds the same pages in the program and in a browser.

#include <optional>
#include <string>
#include <string_view>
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

// The words of a text as the search compares them: composed (NFC) and in lower case, every letter
// as a script's `toLowerCase` lowers it and a final sigma as sigma; split at every blank a script's
// "\s" knows and at , ; . : ! ? ( ) " and '. Empty words are dropped.
[[nodiscard]] std::vector<std::string> Suchwoerter(std::string_view text);

// Compares the search text's words with every record of `daten` (the text of a "daten.js"): a
// record's words are those of its word line (the page's texts), its title, its description and its
// picture names; a record matches when each search word is the start of one of them. No record at
// all gives `KeineDaten`.
[[nodiscard]] Albumsuchergebnis DurchsucheDaten(std::string_view daten, std::string_view suchtext);

// The search of a search element: the album must have a path ("Um die Seiten des Albums zu
// durchsuchen, müssen Sie Ihr Album gespeichert haben"), the text must not be empty ("Bitte
// mindestens einen Suchbegriff eingeben"), and the album folder's "daten.js" must exist ("Die
// Datenbank: … konnte nicht gefunden werden!"); then the database is searched. A database that
// cannot be read is reported as not found.
[[nodiscard]] Albumsuchergebnis SucheImAlbum(const std::string& suchtext);

// What the user is told of a search that found no page: why it could not run, that the database
// holds no pages, or that no page holds the words. Nothing when pages were found: those are
// offered to open (`Fundzeilen`).
[[nodiscard]] std::optional<album::Nachricht> Albumsuchnachricht(const Albumsuchergebnis& ergebnis);

// The found pages as the user chooses among them, in the album's order: each page's name, with
// its title in brackets when it has another.
[[nodiscard]] std::vector<std::string> Fundzeilen(const Albumsuchergebnis& ergebnis);

}  // namespace webexport
