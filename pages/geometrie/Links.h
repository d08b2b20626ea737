#pragma once
// What a click on a linked picture or text leads to in play mode, decided on the link target alone,
// and which page of the album a page link opens. Opening pages and showing pictures is the page
// window's part.

#include <cstdint>
#include <string>

#include "album/Elementart.h"
#include "album/Seite.h"

namespace geometrie {

enum class Linkart {
    Keiner,    // no link, or one that does not apply to the element
    Inhalt,    // "<inhalt>": the contents page
    Vor,       // "<vor>": the page after the active page
    Zurueck,   // "<zurück>": the page before it
    Vollbild,  // "<vollbild>": the picture's own file in the full-window viewer (pictures only)
    Datei,     // a picture file to show in a window (pictures only; the page checks that it exists)
    Seite,     // the name of an album page
};

// The keywords count only as written; anything else with a ':' or an absolute path is a file, and
// any other text a page name. `typ` is the element's kind (a picture or a text).
[[nodiscard]] Linkart Linkziel(const std::string& link, album::Elementart typ);

// The position in the page list of the page `versatz` places after the page named `name` (letter
// case ignored, umlauts and every other letter too), the list taken as a ring; 0 when no page has
// that name.
[[nodiscard]] int ZielSeite(const album::tAlbum& album, const std::string& name, int versatz);

// The position of the contents page: the first page named exactly "Inhalt" or "AlbumDirectory";
// 0 when there is none.
[[nodiscard]] int InhaltsSeite(const album::tAlbum& album);

}  // namespace geometrie
