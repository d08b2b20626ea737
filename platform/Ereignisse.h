#pragma once
// The event pump that long picture operations call after each progress step, so that timers,
// repaints and clicks run meanwhile. One process-wide hook, widget-free: by default it does
// nothing; the window layer installs a pump over the Qt event loop, and tests install their own to
// make events (even a re-entrant call) arrive in the middle of an operation.

#include <functional>

namespace platform {

using Ereignispumpe = std::function<void()>;

// Installs the pump (an empty one stands for "do nothing") and returns the one installed before.
Ereignispumpe SetzeEreignispumpe(Ereignispumpe pumpe);

// `DoEvents`: runs the installed pump once. The pump may install another one meanwhile.
void DoEvents();

}  // namespace platform
