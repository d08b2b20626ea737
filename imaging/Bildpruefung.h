#pragma once
// Whether a file reads as a picture, before anyone spends the time to load it.

#include <string>

#include "platform/Ladeumgebung.h"

namespace imaging {

// True for a file whose header declares a GIF, JPEG, PNG or BMP picture of some size (read from
// its first bytes only), or that `LadeBildDatei` reads in the environment as a picture of some size. False for a
// folder, a missing file and anything else.
[[nodiscard]] bool IstBilddatei(const std::string& pfad, const platform::Ladeumgebung& umgebung);

// True for a JPEG file (one that starts with its start marker) cut short: it ends within its
// header, or its picture data have no end marker after them. Decoders other than ours read such a
// file and fill its missing part with grey. Data a camera appends after the end marker are no
// fault. False for a whole JPEG, for any other file and for one that cannot be read.
[[nodiscard]] bool JpegEndetVorzeitig(const std::string& pfad);

}  // namespace imaging
