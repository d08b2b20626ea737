#pragma once
// Work on the user's files that may take long runs on a thread of its own while the program waits
// for it in a progress window (`Fortschrittsfenster`, whose input lock holds from the start): after
// half a second the window shows how far the work got, with "Abbrechen". It belongs to the window
// it waits for, and "Abbrechen", Escape or its closing ask the work to stop
// (`album::Fortgang::halt`); the window stays, saying what the stopped work takes back
// (`album::Fortgang::NimmtZurueck`), and the call returns once the work has ended.

#include <functional>
#include <string>

#include "album/Nebenlauf.h"

class QWidget;

namespace ui {

// Runs `arbeit` on a thread of its own, the window saying `text` and belonging to `eigner` (the
// main window, or the dialog in front of it); true when it ran to its end, false when the user
// stopped it. An exception `arbeit` throws reaches the caller once the thread has ended.
[[nodiscard]] bool ArbeiteNebenher(QWidget* eigner, const std::string& text,
                                   const std::function<void(album::Fortgang&)>& arbeit);

// Runs `tun` on the window's thread and returns once it has run: at once when called there, else
// through that thread's event loop, which runs while `ArbeiteNebenher` waits. So the work asks its
// questions where the windows are and takes the answer back.
void AufDemFensterfaden(const std::function<void()>& tun);

}  // namespace ui
