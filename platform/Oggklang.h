#pragma once
// Sounds for the web: a wave file encoded as Ogg Vorbis, which every current browser plays and
// which holds a song in a tenth of the wave's size.

#include <optional>
#include <string>

namespace platform {

// Encodes the wave file `wav` as Ogg Vorbis into `ziel` (written safely, at the wave's rate and
// channels). None on success, else the failure's description.
[[nodiscard]] std::optional<std::string> WavAlsOgg(const std::string& wav, const std::string& ziel);

}  // namespace platform
