#pragma once
// The program told to end from outside: TERM (a logout, a shutdown, a `kill`) and HUP (its terminal
// closed) end it as a close would, but with nobody to ask: the modal windows open (a dialog, the
// explorer, a tool's window, a folder chooser, a question) are cancelled as Escape cancels them,
// every question answers as a closed box does, the work running stops and takes back what it made
// (and so do windows and work that a cancelled window's caller goes on with), the unsaved album is
// kept where the next start finds and offers it (`album::SichereUngespeichertes`), the options are written, the
// album's lock goes, and the program ends. The main window's close from outside is never lost: a
// main window destroyed from outside (its window gone from the screen, the program left without
// one) is closed as the user's close does (and comes back when that close does not go through), and
// so is its close box while a modal window is over it (the toolkit drops such a close; the main
// window's close takes the windows over it first), and the close box of any window under its own
// question.

#include <memory>

namespace hauptfenster {

// From now on TERM and HUP end the program (`EndeOhneNachfrage`), from the event loop of the
// window's thread: the signal itself only writes a byte into a pipe that loop watches. Once.
void FangeBeendensignale();

// The end with nobody to ask, as TERM and HUP bring it. Once; on the window's thread.
void EndeOhneNachfrage();

// While it lives, the main window (`frmMDI::Instanz`) closes as by its close box when its window is
// destroyed from outside the program (`frmMDI::VonAussenZerstoert`), and when its close box is
// clicked while a modal window keeps it from the user's input; any other window of the program whose
// close box is clicked while its own questions keep it from input closes over them
// (`ui::SchliesseUeberModalen`): a tool's window, also in a start mode without the main window (the
// X server and the window manager say so).
class Schliesswache {
public:
    Schliesswache();
    ~Schliesswache();
    Schliesswache(const Schliesswache&) = delete;
    Schliesswache& operator=(const Schliesswache&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> mFilter;
};

}  // namespace hauptfenster
