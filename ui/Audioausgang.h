#pragma once
// The note for a sound that cannot be heard. Sounds, and the sound of videos, play through the
// program's own sound output (`platform::Klangwiedergabe`), which finds out at each start whether
// there is one.

#include <string>
#include <utility>

namespace ui {

// The note the program gives when a sound cannot be heard for want of an output.
[[nodiscard]] std::string KeinAudioausgangText();

// Whether that note is due: once, and again only after a sound has found an output since.
class Stummhinweis {
public:
    void Verbunden() { mGezeigt = false; }
    // True once; false after that until the next `Verbunden`.
    [[nodiscard]] bool Faellig() { return !std::exchange(mGezeigt, true); }

private:
    bool mGezeigt = false;
};

}  // namespace ui
