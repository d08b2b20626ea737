#pragma once
// Where an export gets its page records from: the album as the program holds it (its record and
// the records of the pages open in windows, with their unsaved changes), and the page file of a
// page that is not open, read into a record of its own. No page is loaded into a page slot for the
// export, and no window is touched.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "album/Medienorte.h"
#include "album/Seite.h"

namespace webexport {

// The album an export works on. The export run changes nothing of it but its export choice and
// remembered folders; everything else it hands to the page writer as values (`Exportalbum`).
struct Exportquelle {
    album::tAlbum& Album;
    // The record of the page open in a slot; nullptr for a slot not in use.
    std::function<const album::tSeite*(int16_t slot)> OffeneSeite;
    // The program's folder and test mode (see `Exportalbum`).
    std::string Programmpfad;
    bool Testmodus = false;
    // Where the album was saved and where it was opened from (`album::VerorteMedien`).
    const album::Albumumzug& Umzug;
};

// The album open in the program: the one place the export takes the album from the program's core.
[[nodiscard]] Exportquelle OffenesAlbum();

// A page record for the export, or why there is none.
struct Seitenlesung {
    // `Offen`: a copy of an open page's record, which goes on changing while the page is edited.
    enum class Art { Gelesen, Offen, Fehlt, Ausserhalb, Unlesbar };
    Art art = Art::Fehlt;
    std::optional<album::tSeite> seite;
    std::string grund;  // in the user's language, for `Fehlt`, `Ausserhalb` and `Unlesbar`
};

// The page of a page-list entry: an open page's record (a copy, `Offen`), else its page file in the album's
// folder read without a slot. A page never saved or whose file is missing `Fehlt`, a file outside
// the album's folder is `Ausserhalb`, one that cannot be read `Unlesbar`. A page read from its file
// has its media looked for where the album is now (`album::VerorteMedien`).
[[nodiscard]] Seitenlesung LeseSeite(const Exportquelle& quelle, const album::tSeitenEintrag& eintrag);
// Why `LeseSeite` would give no record for the entry, or "" when it would: the page file read as
// `LeseSeite` reads it, without looking for its media.
[[nodiscard]] std::string SeiteUnlesbar(const Exportquelle& quelle, const album::tSeitenEintrag& eintrag);

}  // namespace webexport
