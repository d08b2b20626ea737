#pragma once
// The frame and menu files of a web album, made in one step after the last page: the frameset
// (album name + ".html"), the tree-menu script "mtmcode.js" and its images, the fallback menu
// "menu.html" and the tree-menu page "code.html". Every file is UTF-8 with CR LF line ends; every
// album and page name in them is escaped for where it stands (HTML text, URL, script string).
// Pages the export refuses (`Exportzustand::SeiteVerweigert`) are left out of all of them.

#include <string>
#include <vector>

#include "album/Seite.h"
#include "export/Exportzustand.h"
#include "platform/Dateien.h"

namespace webexport {

// The eleven images of the tree menu, in copy order.
[[nodiscard]] const std::vector<std::string>& Menuebilder();

// The file texts, from the album record. `ordner` is the export folder (for the link resolver).
[[nodiscard]] std::string FramesetHtml(const album::tAlbum& album, const Exportzustand& zustand);
[[nodiscard]] std::string MenueHtml(const album::tAlbum& album, const std::string& ordner, Exportzustand& zustand);
[[nodiscard]] std::string CodeHtml(const album::tAlbum& album, const Exportzustand& zustand);

struct Rahmenergebnis {
    // The 16 files of the step in list order: frameset, "mtmcode.js", the eleven images,
    // "menu.html", "menu_empty.html" (only listed), "code.html"; full paths.
    std::vector<std::string> dateien;
    // Files that could not be written or copied (full paths, with the reason); images missing
    // beside the program are not counted. They are also recorded in the export's state.
    std::vector<std::pair<std::string, platform::DateiFehler>> fehler;
};

// Writes and copies the files of the step of `album` into `ordner` (ending with '/'): the script
// and the images come from the program folder's "Menü/" (the export's `Album.Programmpfad`), or
// from the shipped resources when missing there. A failed file does not stop the others.
Rahmenergebnis SchreibeRahmendateien(const std::string& ordner, const album::tAlbum& album, Exportzustand& zustand);

}  // namespace webexport
