#pragma once
// One turn of listening to a helper process within the bounds of its own time (`Eigenzeit.h`):
// what a bounded run (`Begrenzterlauf.h`) and a request to a serving helper (`Hilfsdienst.h`) both
// do until the helper has said all or must be ended.

#include <chrono>
#include <functional>

#include "platform/Eigenzeit.h"
#include "platform/Helferausgabe.h"

namespace platform {

enum class Hoerschritt {
    Weiter,   // listen on
    Geendet,  // the helper closed its output
    Grenze,   // a bound of its own time passed, or it stood stopped too long: the machine held it
    Toeten,   // the caller stopped waiting, the line grew too long or the wait failed
};

// How long a helper may stand stopped (by a signal, a debugger) before it is given up as held.
inline constexpr std::chrono::milliseconds kHoechstensAngehalten{2000};

// Ends the turn with `Grenze` once the helper's own time passed `gesamt`, or `stille` since its
// last output at `zuletzt`, or it stood stopped `kHoechstensAngehalten`, and with `Toeten` once
// `weiter` (when given) says no. Else waits for output on `fd` at most
// until the next bound or 100 ms, hands what came to `ausgabe` and sets `zuletzt` to the helper's
// time after it was taken.
[[nodiscard]] Hoerschritt HoereHelfer(int fd, Helferausgabe& ausgabe, Eigenzeit& zeit, Eigenzeit::Uhr::duration gesamt,
                                      Eigenzeit::Uhr::duration stille, Eigenzeit::Uhr::duration& zuletzt,
                                      const std::function<bool()>& weiter);

}  // namespace platform
