#pragma once
// The thumbnails of the picture index: files of the album folder's "BildIndexThumps", named
// "BRIndex" and the picture's name, each made from the picture its element links to. A thumbnail
// is made when the index is generated; a photo replaced since would leave the index showing the
// old one, so the web export makes such thumbnails again before it writes their page.

#include "album/Seite.h"
#include "export/Exportzustand.h"

namespace webexport {

// The thumbnail folder within the album folder, and the start of every thumbnail's name.
inline constexpr const char* kIndexbildOrdner = "BildIndexThumps/";
inline constexpr const char* kIndexbildAnfang = "BRIndex";

// Makes every thumbnail of the page again whose picture changed since it was made (or that is
// missing while its picture is there): a picture element whose file is a thumbnail in the
// export's album folder and whose link is a picture the export may publish. It is made as the
// index makes it, at the element's picture size with the album's index quality, as the export
// makes its web pictures (`WandleWebBilder`, away from the window's thread). A picture that cannot
// be read leaves the thumbnail as it is (the export names the picture where the thumbnail links to
// it).
void ErneuereIndexbilder(const album::tSeite& seite, Exportzustand& zustand);

}  // namespace webexport
