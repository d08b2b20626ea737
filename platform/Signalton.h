#pragma once
// The system's default beep (`Beep`), as one process-wide hook: by default it does nothing; the
// window layer installs the application's beep, and tests install a counter.

#include <functional>

namespace platform {

using Signaltonhaken = std::function<void()>;

// Installs the beep (an empty one stands for "silent") and returns the one installed before.
Signaltonhaken SetzeSignalton(Signaltonhaken ton);

// Sounds the installed beep once.
void Signalton();

}  // namespace platform
