#pragma once
// Whether a file reads as a picture, before anyone spends the time to load it.

#include <string>

#include "platform/Ladeumgebung.h"

namespace imaging {

// True for a file whose header declares a GIF, JPEG, PNG or BMP picture of some size (read from
// its first bytes only), or that `LadeBildDatei` reads in the environment as a picture of some size. False for a
// folder, a missing file and anything else.
[[nodiscard]] bool IstBilddatei(const std::string& pfad, const platform::Ladeumgebung& umgebung);

}  // namespace imaging
