#pragma once
// The one walk over the media files a page record names: what the page open points at the album's
// folder, what an album save places into it and what an export publishes are the same files.

#include <functional>
#include <string>

#include "album/Seite.h"

namespace album {

// Calls `tue` with every path of a media file the page keeps in the album's folder: its pictures,
// their frames' textures (a changed path is written back into the frame tag) and the pictures they
// link to (a link that is an absolute path to a picture file, `IstBilddateiname`), its panoramas'
// pictures and their still pictures, its sound, its background (unless a bare name: a stock
// picture of the program folder), its navigation buttons' pictures and the texture of the frame
// its new pictures get. Deleted elements are skipped. A path that is a field of the record (every
// one but a frame's texture, which lives inside its tag) is handed as that field itself, so a
// caller may tell the page's sound by its address.
void FuerJedesMedium(tSeite& seite, const std::function<void(std::string& pfad)>& tue);
// The same for a page record that is only read.
void FuerJedesMedium(const tSeite& seite, const std::function<void(const std::string& pfad)>& tue);

}  // namespace album
