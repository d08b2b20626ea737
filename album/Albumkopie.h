#pragma once
// The one copier of files into a folder the album owns: the album's folder (page saves, the page
// background, the navigation buttons) and the folder of a web album. Photos from different
// cameras or cards often share a name (IMG_0001.jpg), so a file of that name already there is
// never replaced and never taken for another one: only the same bytes are shared.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Seite.h"
#include "platform/Dateien.h"

namespace album {

// The first of `name`, "stem_2.ext", "stem_3.ext", … for which `frei` is true.
[[nodiscard]] std::string ErsterFreierName(const std::string& name, const std::function<bool(const std::string&)>& frei);

// Where `LegeAb` put a file: its name in the folder (after a failure: the name the copy was to
// get) and why the copy failed.
struct Ablage {
    std::string name;
    std::optional<platform::DateiFehler> fehler;
    bool quelleUnlesbar = false;                // the failure was reading the source, not writing the copy
    bool kopiert = false;                       // the copy was made (not a file found there used)
};

// Places the file `quelle` in `ordner` (ending in '/') under `wunschname` or, when that is taken,
// the first free name after it (`ErsterFreierName`). For each name in turn:
// - `quelle` itself lies there, or a regular file with the same bytes: that file is used and
//   nothing is copied;
// - nothing of that name is there: the copy goes there;
// - anything else (a file with other bytes, a folder) takes the name: the next one is tried.
// A name for which `vergeben` (optional) is true is skipped: another file holds it in this run.
// An existing file is never replaced.
[[nodiscard]] Ablage LegeAb(const std::string& quelle, const std::string& ordner, const std::string& wunschname,
                            const std::function<bool(const std::string&)>& vergeben = {});

// Why `LegeAb` failed, in the user's language, worded for the source or the copy.
[[nodiscard]] std::string Ablagegrund(const Ablage& ablage);

// "Das Bild konnte nicht ins Albumverzeichnis kopiert werden: " with the source and the reason.
[[nodiscard]] Nachricht Kopierfehler(const std::string& quelle, const std::string& grund);

// The media files of a page (`seite`, its name) that a save left outside the album's folder, each
// as "path (reason)": those it could not copy, and those it refused to copy (`abgelehnt`).
struct Draussen {
    std::string seite;
    std::vector<std::string> dateien;
    std::vector<std::string> abgelehnt = {};
};
// One notice for all pages of a save: which files stayed outside the album's folder and that their
// pages still refer to them there; for those that could not be copied, that the next save tries
// again. A save that only refused files warns; one that failed to copy shows an error.
[[nodiscard]] Nachricht DraussenNachricht(const std::vector<Draussen>& seiten);

// Where a media file lies for the album once `LegeAb` has placed it in the album's folder under
// its file name (a file below the folder a save-as leaves, `VorigerAlbumordner`, in the same
// sub-folder there): unchanged when it is empty, when the album has no folder yet (never saved) or
// when it lies in that folder (or below it) already; unchanged too when the copy fails (source
// missing, folder not writable), with the reason (`Ablagegrund`).
struct Albumablage {
    std::string pfad;
    std::optional<std::string> grund;
};
[[nodiscard]] Albumablage LegeInsAlbum(const std::string& quelle);

// `LegeInsAlbum` for a picture a dialog places (a background, a button), a failed copy told in a
// message in the user's language. A file outside the album's folder that is no picture the
// program reads (`Haken::IstLesbaresBild`) is not copied: it keeps its path, and the message says
// why.
[[nodiscard]] Ergebnis<std::string> KopiereInsAlbumordner(const std::string& quelle);

// What `LegeSeitenmedienAb` left outside the album's folder, each source once as "path (reason)".
struct Seitenablage {
    std::vector<std::string> draussen;   // copies that failed: the next save tries again
    std::vector<std::string> abgelehnt;  // no picture or sound for its place: never copied
    bool operator==(const Seitenablage&) const = default;
};

// Places the media files of a page record (`FuerJedesMedium`) that lie outside the album's folder
// into it (`LegeInsAlbum`: a file of the same name with other bytes is never replaced nor shared,
// the copy takes a free name) and points the record at the copies, so the album keeps every file
// it shows. Left as they are: files in the album's folder, missing files and those the program
// ships (`IstMitgeliefert`). Only a picture the program reads is copied as a picture, only a sound
// it plays as the page's sound (`Haken::IstLesbaresBild`, `Haken::IstSpielbarerKlang`): anything
// else (a received album's page may name any file of the user's) keeps its path and is refused. A
// file refused, or one that cannot be copied, keeps its path. Nothing while the album has no
// folder.
[[nodiscard]] Seitenablage LegeSeitenmedienAb(tSeite& seite);

// Whether `LegeSeitenmedienAb` has a file to copy for the page.
[[nodiscard]] bool HatMedienDraussen(const tSeite& seite);

// Whether the album has a folder to copy into: it was saved (it has a file and a folder).
[[nodiscard]] bool HatAlbumordner();

}  // namespace album
