#pragma once
// "Optimise memory": the old program filled the whole physical memory to push other programs out
// of it. Here it only refreshes the status display; it takes no memory.

namespace ui {

void SpeicherOptimieren(int megabyte);

}  // namespace ui
