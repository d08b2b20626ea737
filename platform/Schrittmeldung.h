#pragma once
// Long picture work (the section's effects, the numbered filters) sets its caller's progress value
// after each step and reports the step to the watcher put up on its thread, when there is one. No
// event loop runs there: such work runs beside the window, and on the window's thread only for a
// preview that takes a moment. One watcher a thread, widget-free; tests put one up to see the
// steps in their order and to make something happen in the middle of a run (a second call, an
// error).

#include <functional>

namespace platform {

using Schrittbeobachter = std::function<void()>;

// Puts up `beobachter` for the calling thread (an empty one stands for none) and returns the one
// before.
Schrittbeobachter SetzeSchrittbeobachter(Schrittbeobachter beobachter);

// Reports a step to the calling thread's watcher. The watcher may put up another one meanwhile.
void MeldeSchritt();

}  // namespace platform
