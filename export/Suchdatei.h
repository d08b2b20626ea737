#pragma once
// The search database "daten.js" of an album: one script that fills the list `p` with one record
// per page (its words, its file, its pictures, its title and description), read in the browser
// by "suchscr.js", which supplies `splitter`. Every value is a JavaScript string escaped for a
// single-quoted literal, so no text of the album can end the string or the script.

#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Seite.h"
#include "export/Seitenquelle.h"

namespace webexport {

// The record of one page, as the search reads it.
struct Sucheintrag {
    std::string seitenname;
    std::string woerter;  // the texts, each followed by a blank; CR, LF and apostrophes as blanks
    std::string bilder;   // picture file names (pictures, then panorama pictures 1 .. last), each + " "
    std::string titel;
    std::string beschreibung;
};

[[nodiscard]] Sucheintrag EintragFuer(const std::string& seitenname, const album::tSeite& seite);

// The text of "daten.js" for the records, in order; CR LF line ends, UTF-8.
[[nodiscard]] std::string SuchdateiText(const std::vector<Sucheintrag>& eintraege);

// Writes `ordner` + "daten.js" with one record per page of the album `quelle`, in page-list order.
// An open page gives its record from memory (so an export searches what it shows); any other page
// from its page file in the album's folder (`LeseSeite`); a page without a file there, or one of
// `verweigert` (the pages an export does not write), gives none. A page file that cannot be read
// and a failed write give the one message of the step ("Fehler beim generieren der Suchdatei: …",
// naming the first failure); the records that could be read are written all the same.
[[nodiscard]] album::Erfolg ErzeugeSuchdatei(const std::string& ordner, const Exportquelle& quelle,
                                             const std::vector<std::string>& verweigert = {});

}  // namespace webexport
