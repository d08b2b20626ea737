#pragma once
// An album of photos for the drivers that export it: pages of photos, each shown at 400 × 300,
// written with the program's writer, the web pictures to be reduced at quality 90.

#include <optional>
#include <string>
#include <vector>

#include "album/Seite.h"

namespace bench {

// Writes the album "Messung.apr" and its page files into `ordner`: `seiten` pages of `jeSeite` of
// `fotos` each, every photo's element linked to its photo when `verlinkt` (as the picture index
// links its thumbnails). The album's record with its pages closed; nullopt when a file could not
// be written (the message was shown).
std::optional<album::tAlbum> SchreibeExportalbum(const std::string& ordner, const std::vector<std::string>& fotos,
                                                 int seiten, int jeSeite, bool verlinkt);

}  // namespace bench
