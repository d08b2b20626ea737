#pragma once
// The windowed program's start: the start-up window, whose timer runs the start steps, and the
// main window those steps open, wired to the album core's hooks and services. One instance per
// process; it owns both windows.
//
// The program ends when its last window closes. The start-up window counts as one of them, so a
// question asked while it is up (the start-normally question, a missing tool) never ends the
// program, and closing it with a key before the main window is there ends the program cleanly.

#include <memory>
#include <string>
#include <vector>

#include "app/Befehlszeile.h"
#include "pages/Seitenfensterteile.h"

namespace druck {
class IDrucker;
class QtDrucker;
}

namespace ui {
class Schliesswache;
}

namespace hauptfenster {

class frmMDI;
class frmSplash;

class Programmstart {
public:
    // `argumente` without the program's name; `programm` is the program file the start entries name.
    Programmstart(std::vector<std::string> argumente, std::string programm);
    ~Programmstart();
    Programmstart(const Programmstart&) = delete;
    Programmstart& operator=(const Programmstart&) = delete;

    // Shows the start-up window once the application's event loop runs; its timer runs the steps
    // from that loop.
    void Zeige();

    [[nodiscard]] frmSplash* Startfenster() const { return mSplash.get(); }
    [[nodiscard]] frmMDI* Hauptfenster() const { return mHauptfenster.get(); }

private:
    // The printer every print window of the run uses, so the choices of its dialog stay; made
    // when first needed.
    druck::IDrucker& drucker();

    std::vector<std::string> mArgumente;
    // What all page windows share: the copy buffer, the main window's format bar, the pause window.
    seiten::Seitenfensterteile mSeitenfensterteile;
    std::unique_ptr<druck::QtDrucker> mDrucker;
    std::unique_ptr<start::IStartWerkzeuge> mWerkzeuge;
    std::unique_ptr<frmMDI> mHauptfenster;
    std::unique_ptr<ui::Schliesswache> mWache;  // closes from outside and over questions are heard
    std::unique_ptr<frmSplash> mSplash;
};

}  // namespace hauptfenster
