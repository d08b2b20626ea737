#pragma once
// The program started as the user starts it, offscreen, for the drivers that time what the user
// waits for: start-up window, main window with its status line and progress bar, page windows in
// its MDI area, the element controls from the control libraries. Settings and program folder stay
// in the run's own folder; the desktop entries and file types in one folder that every run shares.

#include <filesystem>
#include <functional>

namespace bench {

// Sets up the program folder `ordner`/programm and the settings under `ordner`; call before
// anything else, the application object included.
bool RichteProgrammEin(const std::filesystem::path& ordner);

// Starts the program, answers the questions of a first start with "no", and runs `arbeit` from the
// event loop once the main window is up; returns when `arbeit` has returned and the program ended.
void LaufeImProgramm(const std::function<void()>& arbeit);

// Runs `arbeit` without the main window: the page windows open in a bare MDI area of 1400 × 1000
// and the element controls come from the control libraries, as in the program.
void LaufeOhneHauptfenster(const std::function<void()>& arbeit);

// Runs `starte` with a continuation and the event loop until it answered (an album command);
// what it answered.
bool Antwort(const std::function<void(std::function<void(bool)> danach)>& starte);

// Whether an open page still reads its pictures.
[[nodiscard]] bool SeitenLadenNoch();

}  // namespace bench
