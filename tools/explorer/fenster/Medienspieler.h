#pragma once
// The explorer's multimedia device: a strip of play, pause and stop buttons. Sounds play through
// the program's own sound output (`platform::Klangwiedergabe`), which never keeps the window
// waiting on the sound server; where there is no output they end, silent (said once). A video's
// picture plays through Qt Multimedia in a window of its own, its sound through the same output as
// the sounds. MIDI sounds are rendered, CD tracks read and a video's sound decoded into wave files
// first, the first two with their progress in the status line; only the one playing stays.

#include <memory>

#include "platform/Klangausgabe.h"
#include "tools/explorer/Medienvorschau.h"

class QWidget;

namespace explorer {

// The strip is a child of `eltern`, hidden until the preview shows it; `MedienStreifen` gives it
// to the window's layout. `fabrik` connects each sound to the sound server (tests hand in a server
// of their own).
[[nodiscard]] std::unique_ptr<IMedienspieler> NeuerMedienspieler(QWidget* eltern,
                                                                 platform::Klangstromfabrik fabrik = platform::Soundserver());
[[nodiscard]] QWidget* MedienStreifen(IMedienspieler& spieler);

}  // namespace explorer
