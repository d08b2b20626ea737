#pragma once
// What the web pages need of the album and the program, handed to an export as values when it
// starts: the page list by name (links, neighbours, menus) and the options that shape the pages.
// The page writer, the link resolver, the media copier, the page sound and the menu files read
// nothing else of the album or the program, so a page is written from its record alone, whether
// it is open in a window or was read from its file.

#include <string>
#include <vector>

#include "album/Seite.h"
#include "export/Seitenquelle.h"

namespace webexport {

struct Exportalbum {
    // The page list in its order: element 0 is the page at position 1.
    std::vector<std::string> Seitennamen;
    // The album's link colours (`LinkformatAktiv` switches them on).
    album::tAlbumSchriften Schriften;
    // The page options of the album (a mail export sets its own before it starts).
    album::Flag HTMLVerkleinern = 0;
    album::Flag LinkAufVerkleinertesBild = 0;
    album::Flag VollbildImNeuenFenster = 0;
    int32_t HTMLJpegQualitaet = 0;
    // The album's folder (ending in '/'; "" before it is saved): its picture index's thumbnails.
    std::string Albumpfad;
    // The JPEG quality of the picture index's thumbnails (0: 90).
    int32_t BildIndexJpegQualitaet = 0;
    album::Flag RelBezugErlaubt = 0;
    std::string RelPfad;
    // The program's folder: shipped backgrounds, our scripts and menu files, the working folder "Temp/".
    std::string Programmpfad;
    // The program's test mode: a medium that is missing is written to the log.
    bool Testmodus = false;

    // The name of the page at a position 1 .. page count; "" outside.
    [[nodiscard]] std::string Seitenname(int pos) const;
};

// The values of the album handed to an export.
[[nodiscard]] Exportalbum ExportalbumAus(const Exportquelle& quelle);

}  // namespace webexport
