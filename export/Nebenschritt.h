#pragma once
// The steps of the export run taken away from the window's thread: a step's work (a page written
// with its pictures, the menu files, the mail archive) runs on the program's workers
// (`imaging::Nebenher`) while the window goes on answering, and its continuation runs on the
// window's thread once the work has ended (`platform::PosteAnFenster`). The export window is the run's progress window: it shows the step
// and stops it with "Abbrechen"; so the steps carry no window of their own. One step at a time.

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace webexport {

class Nebenschritt {
public:
    Nebenschritt();
    // Waits for a step under way: only where the window went without ending its run first (the
    // program's end), its continuation then not run.
    ~Nebenschritt();
    Nebenschritt(const Nebenschritt&) = delete;
    Nebenschritt& operator=(const Nebenschritt&) = delete;

    // Starts `arbeit` on a worker and returns at once, before it ran; `danach` runs on
    // the window's thread once it has ended, with what it threw, never inside this call. Not while
    // a step is under way.
    void Starte(std::function<void()> arbeit, std::function<void(std::exception_ptr fehler)> danach);
    // From `Starte` until its continuation has begun.
    [[nodiscard]] bool Laeuft() const { return mLaeuft; }
    // Waits until the work under way has ended (its continuation may be still to come): for the
    // owner's end, as the destructor.
    void WarteZuEnde();

private:
    // What the step's thread shares with its owner, which may be gone when the work ends.
    struct Faden {
        std::mutex sperre;
        std::condition_variable geendet;
        bool arbeitet = false;
        bool eignerDa = true;
    };
    std::shared_ptr<Faden> mFaden;
    bool mLaeuft = false;
};

}  // namespace webexport
