#pragma once
// The size a GIF takes on a page: its animation area, which its first frame may not fill, and
// whether it is an animation, learned without decoding a frame.

#include <cstdint>
#include <optional>
#include <string>

namespace imaging {

struct Gifflaeche {
    int32_t breite = 0;
    int32_t hoehe = 0;
    bool animiert = false;  // a second frame follows the first
};

// The animation area from the file's header and whether a second frame follows; nothing for a file
// that is no GIF. It reads the file: never on the window's thread.
[[nodiscard]] std::optional<Gifflaeche> LiesGifflaeche(const std::string& pfad);

}  // namespace imaging
