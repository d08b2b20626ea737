#pragma once
// Work on the user's files that may take long runs on the program's pool (a thread of the pool's
// own beside its computing ones, `platform/Arbeitsauftrag.h`) behind a progress window
// (`Fortschrittsfenster`, whose input lock holds from the start), while the window's thread goes
// on: after half a second (at once under the start-up window alone, which takes no keyboard) the
// window shows how far the work got, with "Abbrechen". It belongs to the window it blocks, and
// "Abbrechen", Escape (from the first moment, in any window it blocks) or its closing ask the
// work to stop (`album::Fortgang::halt`); the window stays, saying what the stopped work takes
// back (`album::Fortgang::NimmtZurueck`), and goes once the work has ended. Then the caller's
// continuation runs on the window's thread.

#include <chrono>
#include <string>

#include "album/Nebenlauf.h"

class QWidget;

namespace ui {

// Starts `arbeit` on the program's pool and returns at once, before it ran; the window says
// `text` and belongs to `eigner` (the main window, or the dialog in front of it). `danach` runs
// on the window's thread once the work has ended and the window is gone, with whether it ran to
// its end and what it threw. On the window's thread.
void ArbeiteNebenher(QWidget* eigner, const std::string& text, album::Arbeit arbeit, album::Danach danach);

// Asks every work running to stop, as "Abbrechen" does (the program is told to end): each takes back
// what it makes, and its continuation runs as ever. On the window's thread.
void HalteArbeiten();

// The end of the program, once its event loop has ended: every work still running is asked to stop
// and is waited for, with what it takes back, until `frist`; their continuations do not run.
// Whether every work ended by then: one that did not is left to the end of the process.
[[nodiscard]] bool BeendeArbeiten(std::chrono::steady_clock::time_point frist);

}  // namespace ui
