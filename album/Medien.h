#pragma once
// The media copier of the web pages: it places the files a page shows (pictures, backgrounds,
// sounds, linked files) beside the page's HTML file and says how the page refers to them.

#include <string>

namespace album {

// Makes `quelle` reachable from an HTML file in `zielOrdner` and returns the reference to write
// (a path relative to that folder, not yet URL-encoded), or "" when the file is missing.
// - A missing file is first looked for (`SucheDatei`).
// - With the album option `RelBezugErlaubt`, a file that lies below the target folder, or below
//   `RelPfad` when that is set, is referred to where it is.
// - Otherwise it is copied (file name only) into the target folder: when a file of that name is
//   there with the same size nothing is copied; with another size the user is asked (style 6)
//   unless `AlleUeberschreiben` or `KeineUeberschreiben` already holds the answer; "ja alle" and
//   "nein alle" set them. Every file placed into the folder is appended to `Medienliste` as
//   "name;". A copy that fails is reported and gives "".
// The frame and effect tags are those of the picture the file belongs to (kept for the web
// picture renderer; a plain copy does not use them).
std::string KopiereMedium(const std::string& quelle, const std::string& zielOrdner,
                          const std::string& rahmenTag = {}, const std::string& effektTag = {});

}  // namespace album
