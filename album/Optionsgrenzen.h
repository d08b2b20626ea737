#pragma once
// The bounds of the album's numeric options: what the options dialog takes in its boxes, and what
// the values of an album file are brought into where they are read (an album someone else made may
// hold any number there).

#include <cstdint>

#include "album/Seite.h"

namespace album {

inline constexpr int32_t kHoechsteOptionskante = 4096;  // sizes and gaps in pixels
inline constexpr int32_t kHoechsteOptionszahl = 100;    // pictures a row, columns of the picture index
inline constexpr int32_t kHoechsteQualitaet = 100;      // JPEG quality in percent (0: the default)

// Brings every numeric option of the album into its bounds.
void BringeOptionenInGrenzen(tAlbum& album);

}  // namespace album
