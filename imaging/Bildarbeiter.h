#pragma once
// The program's one set of threads for reading pictures away from the window's thread: a page's
// pictures, buttons and background, the judgements of a page open, the previews of the dialogs and
// the panoramas' pictures all run there, over as many threads as band work uses
// (`platform::Faeden`). The threads live as long as the process.

#include <functional>

#include "platform/Ladeumgebung.h"

namespace imaging {

// Work of the highest rank: what a window waits to show (a preview, a page's button).
inline constexpr int kVorrangSichtbar = 1 << 30;

// Runs `arbeit` on one of the threads; work of a higher `vorrang` that waits runs first, work of
// one rank in the order it came.
void Nebenher(std::function<void()> arbeit, int vorrang = 0);

// `umgebung` for a read on one of the threads: a notice it asks for is a window, which shows from
// the event loop of the window's thread.
[[nodiscard]] platform::Ladeumgebung MitHinweisenImFenster(platform::Ladeumgebung umgebung);

// The end of the program: work that has not started is dropped, running work is waited for.
void BeendeBildarbeiter();

}  // namespace imaging
