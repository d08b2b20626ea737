#pragma once
// The built-in album defaults, used when the standard template is missing.

#include "album/Seite.h"

namespace album {

// Sets the album options, the text styles and both page templates (stock background and
// navigation buttons from the program folder, white background) to their defaults; every other
// member is left alone.
void LadeStandards(tAlbum& album);

}  // namespace album
