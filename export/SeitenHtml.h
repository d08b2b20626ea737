#pragma once
// The web page of one album page. The page is written as UTF-8 HTML with every element absolutely
// placed, in the order of the page's order list (front-most last), none ever dropped: elements that
// share an order number keep the order texts, pictures, panoramas, search elements. The one
// exception is a text that lists a page the export refuses (its name, linked to it, as on
// the contents page); another text linked to such a page keeps its text without the link. Every
// text from the album is escaped; links lead only to album pages, files placed beside the page, and
// http, https and mailto addresses. Pictures, backgrounds and sounds are placed beside the page
// (`KopiereMedium`, reduced web pictures through `WandleWebBilder`, bounded by
// `BegrenzeWebbildgroesse`), each only when it is a file of its element's kind outside hidden
// folders; a MIDI page sound becomes an Ogg file (`PlatziereSeitenklang`), and the page sound
// starts at the reader's first act, with a speaker button that covers no element; a framed
// picture always gets a web picture with its frame painted in; a picture that is not placed
// leaves a grey box with its file name (one missing or unreadable is recorded in the export's
// `FehlendeBilder`, and its file is never published). Texts look as on the page: their box grows with
// the text (the page's size is the least), lines break where the page breaks them and stand at the
// page's line distance (`Zeilenabstand` hook), the first one at the page's height (`Grundlinienversatz`
// hook), and fonts are CSS stacks (`CssSchriftstapel`). A
// page with a search element gets "suchscr.js" and the search database "daten.js"
// (`ErzeugeSuchdatei`) beside it. Pictures with a lake, rain, snow or scrolling-panorama effect and panorama elements carry their parameters
// as data- attributes around the still picture (`Webeffekt`), and get their scripts beside them.

#include <cstdint>
#include <string>
#include <vector>

#include "album/Seite.h"
#include "export/Exportzustand.h"
#include "export/Seitenquelle.h"

namespace webexport {

// The HTML text of a page record, as written into `zielOrdner` for the page `seitenname`; `pos`
// places the page in the export's page list (neighbours for "<vor>"/"<zurück>", 0 for none).
// Places the page's media into the folder on the way, as the export's state records. The album's
// page list and options come from the state's `Album`; nothing else of the album is read. With the
// state's `Planung` set it plans the page instead: it starts its web pictures (`StarteWebBilder`,
// for the page at `pos`), records there the files it would place, and places nothing.
[[nodiscard]] std::string SeitenHtml(const album::tSeite& seite, const std::string& seitenname, int16_t pos,
                                     const std::string& zielOrdner, webexport::Exportzustand& zustand);

// The effect scripts the page loads and gets beside it (a subset of `EffektSkripte`, in its order).
[[nodiscard]] std::vector<std::string> SeitenSkripte(const album::tSeite& seite);

// The folder a page file `ziel` lies in, absolute: where its media are placed, and the folder the
// album remembers (`LetzterHTMLOrdner`).
[[nodiscard]] std::string Seitenordner(const std::string& ziel);

// Writes the page record `seite`, named `seitenname` and placed in the page list at `pos` (as for
// `SeitenHtml`), as HTML file `ziel`, and copies "suchscr.js" and writes the search database of
// the album `quelle` into the file's folder when the page has a search element. Failures go into
// the export's messages, in the order they arose; false when the page was not written (also once
// the state's run is stopped). Files the media copier refused (`MediumErlaubt`) and pictures whose
// web picture was bounded are listed in one notice after the page was written. Away from the
// window's thread: it reads the page's pictures and sounds whole.
bool SchreibeSeitenHtml(const std::string& ziel, const album::tSeite& seite, const std::string& seitenname,
                        int16_t pos, const Exportquelle& quelle, webexport::Exportzustand& zustand);

// One page written alone (a page saved as HTML): under its name at `pos` in the page list, or the
// file's name for a page without an entry (`pos` 0), written as above; its folder becomes the
// album's `LetzterHTMLOrdner`. The pictures missing from it and a MIDI sound that could not be
// made into a web sound are named in one notice of their own. Away from the window's thread.
bool SchreibeEinzelseiteHtml(const std::string& ziel, const album::tSeite& seite, int16_t pos,
                             const Exportquelle& quelle, webexport::Exportzustand& zustand);

}  // namespace webexport
