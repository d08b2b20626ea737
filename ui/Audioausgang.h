#pragma once
// The note for a sound that cannot be heard. Sounds, and the sound of videos, play through the
// program's own sound output (`platform::Klangwiedergabe`), which finds out at each start whether
// there is one.

#include <string>

namespace ui {

// The note the program gives when a sound cannot be heard for want of an output.
[[nodiscard]] std::string KeinAudioausgangText();

}  // namespace ui
