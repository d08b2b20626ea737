#pragma once
// The picture size a file declares, read from the first bytes of its header, for the formats
// that FreeImage cannot load without their pixels. The loaders check it before FreeImage
// allocates anything for the picture; the picture check reads a GIF's this way too.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/Bildgroesse.h"

namespace imaging {

enum class Kopfformat { Iff, Mng, Sgi, Dds, Koala, Gif };

struct Kopfmass {
    // A side beyond the 4-byte numbers is kept at the largest one, which no picture may reach.
    platform::Bildgroesse groesse;
    // The most pixels one byte of the file can give (its packing's bound); 0 when the format
    // has no such bound.
    int64_t pixelJeByte = 0;
};

// The size the header declares, as FreeImage will read it; nothing when the header is cut
// short, is not of that format, or takes a form FreeImage might read differently.
[[nodiscard]] std::optional<Kopfmass> LiesKopfmass(Kopfformat format, std::span<const uint8_t> anfang);

}  // namespace imaging
