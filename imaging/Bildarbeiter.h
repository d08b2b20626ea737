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

// Runs `arbeit` away from the window's thread and returns once it has run, passing on what it
// throws: called on the window's thread, it runs on one of the threads (before other waiting work)
// while the window's thread runs the program's event pump (`platform::DoEvents`: timers and
// painting, no user input), so the window goes on painting and answering; called on any other
// thread, it runs there at once. For a caller that needs the result before it can go on.
void LiesAbseits(const std::function<void()>& arbeit);

// `umgebung` for a read on one of the threads: a notice it asks for is a window, which shows from
// the event loop of the window's thread.
[[nodiscard]] platform::Ladeumgebung MitHinweisenImFenster(platform::Ladeumgebung umgebung);

// The end of the program: work that has not started is dropped, running work is waited for.
void BeendeBildarbeiter();

}  // namespace imaging
