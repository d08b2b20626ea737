#pragma once
// The media copier of the web pages: it places the files a page shows (pictures, backgrounds,
// sounds, linked pictures) beside the page's HTML file and says how the page refers to them. It
// publishes only what an element needs: a file of the element's kind, never one from a hidden
// folder, so an album file cannot make a user publish a key or a private file.

#include <string>
#include <utility>
#include <vector>

#include "export/Exportzustand.h"

namespace webexport {

// The kind of file an element shows: pictures (pictures, backgrounds, buttons, panoramas and the
// picture files that links show) or the page's sound.
enum class Medienart { Bild, Klang };

// Whether a file may go into a web page as a medium of that kind: its ending (the last four
// characters, lower-cased) is one of the kind's, and it lies in no hidden folder
// (`album::LiegtVersteckt`, the album's folder, the program folder and the shipped resources its
// own folders). A refused file is recorded in the export's `UebersprungeneMedien` (once) with the
// reason, and false comes back.
bool MediumErlaubt(const std::string& pfad, Medienart art, webexport::Exportzustand& zustand);

// Makes `quelle` reachable from an HTML file in `zielOrdner` and returns the reference to write
// (a path relative to that folder, not yet URL-encoded), or "" when the file is missing or refused.
// - A missing file is first looked for (`SucheDatei`); a found file must pass `MediumErlaubt`.
//   One missing from the program folder is taken from the shipped resources when it is there.
// - A picture (by its ending) that is missing, or that the page's reading does not read whole
//   (`imaging::IstGanzesBild`), is recorded in the export's `FehlendeBilder` and not placed.
// - A picture in a format no browser shows (`ZeigtJederBrowser`) goes as its web picture
//   (`PlatziereWebfassung`) instead of being copied or referred to where it is.
// - With the album option `RelBezugErlaubt`, a file that lies below the target folder, or below
//   `RelPfad` when that is set, is referred to where it is.
// - Otherwise it is copied (file name only) into the target folder by the album's copier
//   (`album::LegeAb`): a file of that name already there is used when it holds the same bytes and
//   is never replaced; otherwise the file gets the first free "name_2.ext", "name_3.ext", …. A
//   name another file took in this export (`PlatzierteMedien`, compared without case) is not
//   shared, and a file keeps its name for the rest of the export; so does the same photo reached
//   by another path (the same file or the same bytes). The copy an earlier export made of the
//   same source (the export's `Bestand`) is the one exception to "never replaced": while it is as
//   that export left it, it is updated in place. Every file placed into the folder is appended to
//   `Medienliste` under the name it got, and recorded in the `Bestand` when the export made it,
//   for every page that shows it. A copy that fails adds its message to the export's messages and
//   gives "".
// The frame and effect tags are those of the picture the file belongs to (kept for the web
// picture renderer; a plain copy does not use them).
std::string KopiereMedium(const std::string& quelle, const std::string& zielOrdner, Medienart art,
                          webexport::Exportzustand& zustand, const std::string& rahmenTag = {},
                          const std::string& effektTag = {});

// The copy step of `KopiereMedium`, for a file the caller has judged: `datei` is copied into
// `zielOrdner` as `wunschname` (or the first free name after it) and stands there for the source
// `herkunft`, whose every later placement in this run gets the same name. Asks, lists and reports
// as `KopiereMedium` does; the name placed, or "" after a failure.
std::string PlatziereDatei(const std::string& datei, const std::string& herkunft, const std::string& wunschname,
                           const std::string& zielOrdner, webexport::Exportzustand& zustand);

// A paragraph of the closing notice: an empty line, `ueberschrift` and a line "file (reason)" for
// each of `dateien` ("" for none).
[[nodiscard]] std::string DateienMitGrund(const std::string& ueberschrift,
                                          const std::vector<std::pair<std::string, std::string>>& dateien);

// The lines naming the pictures of `FehlendeBilder` and why each is missing, in the user's
// language, beginning with a line break ("" for none).
[[nodiscard]] std::string FehlendeBilderText(const webexport::Exportzustand& zustand);

// The message listing the files of `UebersprungeneMedien`, in the user's language ("" for none).
[[nodiscard]] std::string UebersprungenText(const std::vector<std::string>& uebersprungen);

}  // namespace webexport
