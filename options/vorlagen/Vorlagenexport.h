#pragma once
// The template export: one catalogue template with its pictures packed into a ".brv" zip archive
// that another user's catalogue can import. The archive holds, each as a plain file name:
//   the pictures of the page template and the cover template, in the order of `Vorlagenbilder`,
//   each source file once; two files of the same name get distinct names ("Name-2.jpg");
//   the template "<name>.vor", a copy whose picture paths name those entries;
//   its preview "<name>.jpg" when the catalogue has one.
// The files are staged in a private temporary folder that is removed afterwards, so nothing else
// of the program folder (the undo files in "Temp/" above all) is touched, and no entry carries a
// folder, an absolute path or "..".

#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Nebenlauf.h"
#include "album/Seite.h"

namespace vorlagen {

// The stored picture paths of a template, in export order: the pictures of the page template's
// picture elements, of the cover template's, the pictures 1 … count of each panorama element of
// the page template, then of the cover template, the previous, contents and next button of the
// page template's navigation bar, the same of the cover template, the page template's background,
// the cover template's background. Only elements in use count; empty paths are left out.
[[nodiscard]] std::vector<std::string> Vorlagenbilder(const album::tAlbum& vorlage);

// A stored picture path as a file path: a relative one counts from the program folder.
[[nodiscard]] std::string Bilddatei(const std::string& gespeichert);

struct Exportergebnis {
    enum class Art { Ok, Lesefehler, Schreibfehler };
    Art art = Art::Ok;
    std::string meldung;                 // for a failure: the reason, for the user
    album::Nachrichten nachrichten;      // what the caller shows, in order
    std::vector<std::string> eintraege;  // the archive's entries
    std::vector<std::string> fehlend;    // stored pictures left out: missing, no picture we read, in a hidden folder
};

// What the export takes from the program, as values taken on the window's thread: the program
// folder (a relative stored picture path counts from it), the user's own folders (a hidden folder
// among them is judged by `album::LiegtVersteckt`), and the open album's `MailIgnorEndungen`.
struct Exportwerte {
    std::string programmordner;
    std::vector<std::string> eigeneOrdner;
    std::string auslassen;
};
[[nodiscard]] Exportwerte WerteFuerDenExport();

// Exports the template file `vorlage` into the archive `archiv`, which is written anew (never
// added to). A template that cannot be read gives `Lesefehler` with the load message and writes
// nothing; a failed write gives `Schreibfehler` with the writer's message. Large pictures of the
// endings in `auslassen` are left out as the mail archive leaves them out. Each picture is opened
// once, judged there (a picture the pages read whole, in no hidden folder) and copied from there;
// a warning among the messages names those left out, with why. Work beside the window
// (`album::Nebenher`): once `fortgang` says stop, the pictures not yet taken are left out as
// cancelled.
Exportergebnis ExportiereVorlage(const std::string& vorlage, const std::string& archiv, const Exportwerte& werte,
                                 album::Fortgang& fortgang);

}  // namespace vorlagen
