#pragma once
// The media copier of the web pages: it places the files a page shows (pictures, backgrounds,
// sounds, linked pictures) beside the page's HTML file and says how the page refers to them. It
// publishes only what an element needs: a file of the element's kind, never one from a hidden
// folder, so an album file cannot make a user publish a key or a private file. Each file is opened
// once for its placement, and judged, compared and copied from there.

#include <string>
#include <utility>
#include <vector>

#include "export/Exportzustand.h"
#include "export/Medienquelle.h"

namespace webexport {

// Whether a file may go into a web page as a medium of that kind: its name (`pfad`) and the name
// of the file it is (`echt`, where the file opened lies; "" resolves the links of `pfad`) end as
// one of the kind's (`platform::IstBildname`, `platform::IstKlangname`), and it lies in no hidden
// folder (`album::LiegtVersteckt`, below the export's `EigeneOrdner` only the part below them
// counts). A refused file is recorded in the export's `UebersprungeneMedien` (once) with the
// reason, and false comes back.
bool MediumErlaubt(const std::string& pfad, Medienart art, webexport::Exportzustand& zustand, const std::string& echt = {});
// The same for an opened file, by the path it was opened by and where it lies.
bool MediumErlaubt(const Medienquelle& quelle, Medienart art, webexport::Exportzustand& zustand);

// The file a page names as a medium, found: a missing file is looked for (`SucheDatei`), and one
// missing from the program folder is taken from the shipped resources when it is there. "" when
// it is missing: a picture by its name is then recorded in the export's `FehlendeBilder`.
[[nodiscard]] std::string FindeMedium(const std::string& quelle, Medienart art, webexport::Exportzustand& zustand);

// Makes `quelle` reachable from an HTML file in `zielOrdner` and returns the reference to write
// (a path relative to that folder, not yet URL-encoded), or "" when the file is missing or refused.
// A page's sound goes to `PlatziereSeitenklang`; for a picture:
// - It is found (`FindeMedium`) and opened once (`Medienquelle`): every step below goes through
//   that one open file. While the export plans a page (`Exportzustand::Planung`) a file allowed by
//   its name is only recorded there, and nothing is opened or placed.
// - It must pass `MediumErlaubt`, and the page's reading must read it whole
//   (`imaging::IstGanzesBild`, a judgement kept by the state of the file, so one judged ahead of
//   its page is not read again); otherwise it is recorded in the export's `FehlendeBilder` (a
//   file gone meanwhile as missing) and not placed.
// - A picture in a format no browser shows (`ZeigtJederBrowser`) goes as its web picture
//   (`PlatziereWebfassung`) instead of being copied or referred to where it is.
// - Otherwise it is placed as `PlatziereMedium` says.
// The frame and effect tags are those of the picture the file belongs to (kept for the web
// picture renderer; a plain copy does not use them).
std::string KopiereMedium(const std::string& quelle, const std::string& zielOrdner, Medienart art,
                          webexport::Exportzustand& zustand, const std::string& rahmenTag = {},
                          const std::string& effektTag = {});

// Places an opened and judged file for an HTML file in `zielOrdner` and returns the reference to
// write: with the album option `RelBezugErlaubt`, a file that lies below the target folder, or
// below `RelPfad` when that is set, is referred to where it is; otherwise it is copied
// (`PlatziereDatei`) under its own file name.
std::string PlatziereMedium(const Medienquelle& quelle, const std::string& zielOrdner, webexport::Exportzustand& zustand);

// The copy step, for an opened file the caller has judged: `datei` is copied into `zielOrdner` as
// `wunschname` (or the first free name after it) and stands there for the source `herkunft`, whose
// every later placement in this run gets the same name. The copy is made by the album's copier
// (`album::LegeAbAus`) from the open file, no more of it than it held when it was opened: a file
// of that name already there is used when it holds the same bytes and is never replaced;
// otherwise the file gets the first free "name_2.ext", "name_3.ext", …. A name another file took
// in this export (`PlatzierteMedien`, compared without case) is not shared, and a file keeps its
// name for the rest of the export; so does the same photo reached by another path (the same file
// or the same bytes). The copy an earlier export made of the same source (the export's `Bestand`)
// is the one exception to "never replaced": while it is as that export left it, it is updated in
// place. Every file placed into the folder is appended to `Medienliste` under the name it got, and
// recorded in the `Bestand` when the export made it, for every page that shows it. A copy that
// fails adds its message to the export's messages and gives "".
std::string PlatziereDatei(const Medienquelle& datei, const std::string& herkunft, const std::string& wunschname,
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
