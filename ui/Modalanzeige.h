#pragma once
// A window that is no dialog shown modally, as a dialog's own modal show does it: the rest of the
// program waits until the window is closed or hidden. A window manager reports minimising as a
// hide and restoring as a show; neither ends the wait, so a restored window still answers for
// the program and every way of closing it lets the program go on.

#include <functional>

class QWidget;

namespace ui {

// Shows the top-level `fenster` modal for the whole program and runs the events until it is
// really hidden (its close, its own hide, or its end); it is no longer modal afterwards.
// Returns at once when it cannot be shown.
void ZeigeModalBisVerborgen(QWidget& fenster);

// Cancels the modal windows on the screen, the one in front first, each as Escape does in it (a
// dialog, the folder chooser, the explorer as picture chooser), so that what they asked for is not
// done; one that takes no Escape is closed. The way to the window under them when it is to close.
// With `bis`, only those in front of that modal window go. Returns whether none stays (one that
// asks before it goes may keep itself). Their waits end once the event loop is back in each.
bool BrecheModaleFensterAb(const QWidget* bis = nullptr);

// The close of the top-level `fenster` asked for while a modal window in front of it keeps it from
// the user's input (the toolkit drops such a close: a tool's window under its question, a wizard
// under its own). When what stands in front is its own (it is modal itself, or the window in front
// stands over it for the window manager, as its child dialog does), that is cancelled as
// `BrecheModaleFensterAb` cancels it, as each question's "Abbrechen" or closed box answers, and
// then `fenster` closes as by its close box, once the questions' waits are over; `danach` runs
// right after that close, or then when a question kept itself and `fenster` with it. Whether the
// close was taken so.
bool SchliesseUeberModalen(QWidget& fenster, std::function<void()> danach = {});

// Makes the top-level `fenster` (a dialog about to be shown) belong, for the window manager, to the
// window in front: it stays over that window and is minimised and restored with it, so a minimised
// question never leaves the program waiting behind a window that takes no input. It does not
// become that window's child: a window that goes away meanwhile takes nothing with it.
void GehoertZumVorderfenster(QWidget& fenster);

}  // namespace ui
