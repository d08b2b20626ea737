#pragma once
// The program's start, one step per tick of the start-up window's 200 ms timer:
//   1 the options and what an earlier run left behind (removed), 2 the start entries, 3 the command line (tool modes, picture explorer),
//   4 the main window and then the new-album wizard, unless a tool or the explorer took over.
// From tick 201 the window reports "Zeitüberschreitung" and hides. The window and what the steps
// open are services, so the steps run without a screen.

#include <functional>
#include <string>
#include <vector>

#include "app/Befehlszeile.h"

namespace start {

struct StartDienste {
    std::function<void(const std::string&)> status;  // shows a status text and repaints
    std::function<void()> verstecken;                 // hides the start-up window
    std::function<void()> schliessen;                 // unloads the start-up window
    std::function<void(const std::string& sprache)> spracheGelesen;  // the language option, once read
    std::function<void()> zeigeHauptfenster;
    std::function<void()> zeigeAssistent;             // modal
    std::function<void()> beenden;                    // ends the program
    std::function<void()> raeumeAuf;                  // removes what an earlier run left behind
    IStartWerkzeuge* werkzeuge = nullptr;
    std::vector<std::string> argumente;               // without the program's name
    std::string programm;                             // the program file, for the start entries
};

class Startablauf {
public:
    explicit Startablauf(StartDienste dienste) : mDienste(std::move(dienste)) {}

    // One tick of the timer; nothing once the window was unloaded or the program ended. A tick
    // that comes while a step still runs (a modal window it showed, a tool's work beside the
    // window) is ignored and not counted.
    void Tick();
    [[nodiscard]] float Zaehler() const { return mZaehler; }
    [[nodiscard]] bool Fertig() const { return mFertig; }
    // Whether a step runs, a modal window it showed or a tool's work beside the window included.
    [[nodiscard]] bool ImSchritt() const { return mImSchritt; }

private:
    void ladeOptionen();
    void tragStartEintraegeEin();
    void werteBefehlszeileAus();
    void zeigeHauptfenster();
    void schliessen();

    StartDienste mDienste;
    float mZaehler = 0;
    bool mFertig = false;
    bool mImSchritt = false;
};

}  // namespace start
