#pragma once
// The program told to end from outside: TERM (a logout, a shutdown, a `kill`), HUP (its terminal
// closed) and INT (Ctrl+C in it) end it as a close would, but with nobody to ask: the modal windows open (a dialog, the
// explorer, a tool's window, a folder chooser, a question) are cancelled as Escape cancels them,
// every question answers as a closed box does, the work running stops and takes back what it made
// (and so do windows and work that a cancelled window's caller goes on with), the unsaved album is
// kept where the next start finds and offers it (`album::SichereUngespeichertes`), the options are written, the
// album's lock goes, and the program ends. The same end comes where a main window destroyed from
// outside can be made anew no more (`ui::Schliesswache`).

namespace hauptfenster {

// From now on TERM, HUP and INT end the program (`EndeOhneNachfrage`), from the event loop of the
// window's thread: the signal only writes a byte into a pipe that loop watches, whatever a library
// does to the process's signals (`platform::SperreBeendensignale`). Once.
void FangeBeendensignale();

// The end with nobody to ask, as TERM, HUP and INT bring it. Once; on the window's thread.
void EndeOhneNachfrage();

}  // namespace hauptfenster
