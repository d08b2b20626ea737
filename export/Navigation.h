#pragma once
// Link targets of page elements on the web pages.

#include <cstdint>
#include <string>

#include "export/Exportzustand.h"

namespace webexport {

// What a link of an element on the page at position `pos` of the export's page list
// (`Exportzustand::Album`; 0 for a page outside it) leads to on a web page written into
// `zielOrdner`; "" for no link. Not yet URL-encoded.
// - "<inhalt>": the contents page, `NameInhalt` + ".htm", when the album has one;
// - "<vor>", "<zurück>": the next or previous page of the page list (the list is a ring; none for
//   a page outside it);
// - a page name of the album (compared without case), also followed by ".htm": that page + ".htm";
// - none of these pages while the export refuses it (`Exportzustand::SeiteVerweigert`): "<vor>" and
//   "<zurück>" then go on to the next page that is written, the others give no link;
// - "http://", "https://", "mailto:": the link as it is;
// - a path to an existing file (absolute, or with a drive letter as other systems store it): the
//   picture the link shows, placed beside the page through `KopiereMedium` (other files are not);
// - anything else (other schemes, "<vollbild>", which the picture handles itself): no link.
[[nodiscard]] std::string LoeseNavigation(const std::string& link, int16_t pos, const std::string& zielOrdner,
                                          webexport::Exportzustand& zustand);

// The page of the album a link names (the rule above, without case, ".htm" allowed), or "" for none.
[[nodiscard]] std::string VerlinkteSeite(const std::string& link, const Exportalbum& album);

}  // namespace webexport
