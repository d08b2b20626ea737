#pragma once
// How a text shows its link, on the album's page and in the web album alike: a text with a link
// takes the album's link colour and is underlined; one without shows its own colour and underline.
// The text's record keeps its own style either way, so a text whose link is removed shows it again,
// and a design loaded later colours the links of the pages made before it as it does new ones.

#include <cstdint>

#include "album/Elemente.h"
#include "album/Seite.h"

namespace album {

// The album's link colour (red in the low byte): that of its style for links not yet visited while
// its link format is on, else pure blue.
[[nodiscard]] int32_t Linkfarbe(const tAlbumSchriften& schriften);

// The style a text is shown in.
[[nodiscard]] tSchrift GezeigteSchrift(const tTextElement& text, const tAlbumSchriften& schriften);

}  // namespace album
