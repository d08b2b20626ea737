#pragma once
// The explorer's multimedia device: a strip of play, pause and stop buttons over Qt Multimedia.
// Sound plays on the default audio output, and silent while the system has none (said once);
// video shows in a window of its own. MIDI sounds are rendered and CD tracks read into wave files
// first, with their progress in the status line.

#include <memory>

#include "tools/explorer/Medienvorschau.h"

class QWidget;

namespace explorer {

// The strip is a child of `eltern`, hidden until the preview shows it; `MedienStreifen` gives it
// to the window's layout.
[[nodiscard]] std::unique_ptr<IMedienspieler> NeuerMedienspieler(QWidget* eltern);
[[nodiscard]] QWidget* MedienStreifen(IMedienspieler& spieler);

}  // namespace explorer
