#pragma once
// The file names of a web album that come from the album's names. An album name becomes the
// frameset's and the mail archive's name, so it is made into one safe file name that never
// replaces a file the export writes itself ("menu.html", "code.html", …); page names become page
// files only when they are safe as they are, because every link of the album names them so.

#include <string>

namespace webexport {

// The album name as the base of a file name in the export folder, safe to open from disk, to
// link and to put into an archive: separators, the characters URLs and other systems reserve
// (< > : " | ? * # %), control characters, line separators, direction marks and invalid UTF-8
// become '_'; blanks and dots at either end are dropped, and a name left empty becomes "Album";
// a name that equals one of the export's own files ("menu", "code", "index", "daten",
// "menu_empty", "mtmcode", "suchscr", compared without case) gets "_album" appended.
[[nodiscard]] std::string AlbumDateiname(const std::string& albumname);

// Whether the page's file (name + ".htm") can be written into the export folder as it is.
[[nodiscard]] bool SeitennameExportierbar(const std::string& seitenname);

}  // namespace webexport
