#pragma once
// The program told to end from outside: TERM (a logout, a shutdown, a `kill`) and HUP (its terminal
// closed) end it as a close would, but with nobody to ask: the modal windows open (a dialog, the
// explorer, a tool's window, a folder chooser, a question) are cancelled as Escape cancels them,
// every question answers as a closed box does, the work running stops and takes back what it made
// (and so do windows and work that a cancelled window's caller goes on with), the unsaved album is
// kept where the next start finds and offers it (`album::SichereUngespeichertes`), the options are written, the
// album's lock goes, and the program ends. The same end comes where a main window destroyed from
// outside can be made anew no more (`ui::Schliesswache`).

namespace hauptfenster {

// From now on TERM and HUP end the program (`EndeOhneNachfrage`), from the event loop of the
// window's thread: the signal itself only writes a byte into a pipe that loop watches. Once.
void FangeBeendensignale();

// The end with nobody to ask, as TERM and HUP bring it. Once; on the window's thread.
void EndeOhneNachfrage();

}  // namespace hauptfenster
