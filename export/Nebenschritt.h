#pragma once
// The steps of the export run taken away from the window's thread: a step's work (a page written
// with its pictures, the menu files, the mail archive) is a job of the program's pool
// (`platform::StarteArbeit`) with the run's stop while the window goes on answering, and its
// continuation runs on the window's thread once the work has ended. A step leads the band work that
// makes its pictures ahead, so it has a thread of the pool's own beside the computing ones. The
// export window is the run's progress window: it shows the step and stops it with "Abbrechen"; so
// the steps carry no window of their own. One step at a time. Nobody waits for a step: its work and
// its continuation hold what they use (the run they belong to, which holds this), so the owner may
// go while a step is under way.

#include <exception>
#include <functional>
#include <memory>

#include "platform/Arbeitsauftrag.h"

namespace webexport {

class Nebenschritt {
public:
    // Starts `arbeit` on the pool and returns at once, before it ran; its reads and writes stop
    // once `fortgang` is stopped (none: the step cannot be stopped). `danach` runs on the window's
    // thread once it has ended, with what it threw, never inside this call. Not while a step is
    // under way. Work the pool drops (the program's end) counts as ended, its continuation not run.
    void Starte(std::function<void()> arbeit, std::function<void(std::exception_ptr fehler)> danach,
                std::shared_ptr<platform::Fortgang> fortgang = {});
    // From `Starte` until its continuation has begun.
    [[nodiscard]] bool Laeuft() const { return mLaeuft; }

private:
    bool mLaeuft = false;
};

}  // namespace webexport
