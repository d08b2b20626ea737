#pragma once
// "Optimise memory": filling the whole physical memory would only push the user's other programs
// out of it and free nothing here, so it only refreshes the status display; it takes no memory.

namespace ui {

void SpeicherOptimieren(int megabyte);

}  // namespace ui
