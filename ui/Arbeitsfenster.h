#pragma once
// Work on the user's files that may take long runs on the program's pool (a thread of the pool's
// own beside its computing ones, `platform/Arbeitsauftrag.h`) behind a progress window
// (`Fortschrittsfenster`, whose input lock holds from the start), while the window's thread goes
// on: after half a second (at once under the start-up window alone, which takes no keyboard) the
// window shows how far the work got, with "Abbrechen". It belongs to the window it blocks, and
// "Abbrechen", Escape (from the first moment, in any window it blocks) or its closing ask the
// work to stop (`album::Fortgang::halt`); the window stays, saying what the stopped work takes
// back (`album::Fortgang::NimmtZurueck`), and goes once the work has ended. Then the caller's
// continuation runs on the window's thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "album/Nebenlauf.h"
#include "ui/Sanduhr.h"

class QWidget;

namespace ui {

// Starts `arbeit` on the program's pool and returns at once, before it ran; the window says
// `text` and belongs to `eigner` (the main window, or the dialog in front of it). `danach` runs
// on the window's thread once the work has ended and the window is gone, with whether it ran to
// its end and what it threw. On the window's thread.
void ArbeiteNebenher(QWidget* eigner, const std::string& text, album::Arbeit arbeit, album::Danach danach);

class Fortschrittsfenster;

// A run the window's thread drives itself, step by step from its event loop (pictures read on the
// workers and placed there as they come), shown as a job's window is: after half a second, with
// how far it got and "Abbrechen", holding the program's input meanwhile. A stop ("Abbrechen",
// Escape, its close, the main window's close, the program told to end) reaches `halte` from the
// event loop, once; the run ends in its own time and its window goes with this object. No worker
// waits for the run: it counts as running work (`album::LaufendeArbeit`) while this object lives.
// On the window's thread.
class Laufanzeige {
public:
    Laufanzeige(QWidget* eigner, const std::string& text, std::function<void()> halte);
    ~Laufanzeige();
    Laufanzeige(const Laufanzeige&) = delete;
    Laufanzeige& operator=(const Laufanzeige&) = delete;

    // How far the run got: `getan` of `gesamt`.
    void Stand(uint64_t getan, uint64_t gesamt);

private:
    const std::shared_ptr<album::Fortgang> mFortgang;
    const Sanduhr mSanduhr;
    Fortschrittsfenster* const mFenster;
    const album::LaufendeArbeit mArbeit;
};

// Asks every work running to stop, as "Abbrechen" does (the program is told to end): each takes back
// what it makes, and its continuation runs as ever. On the window's thread.
void HalteArbeiten();

// The end of the program, once its event loop has ended: every work still running is asked to stop
// and is waited for, with what it takes back, until `frist`; their continuations do not run.
// Whether every work ended by then: one that did not is left to the end of the process.
[[nodiscard]] bool BeendeArbeiten(std::chrono::steady_clock::time_point frist);

}  // namespace ui
