/*
 * Ends background work and the worker pool against one shared deadline, then returns or leaves the
 * process at once.
 */
#include "app/fenster/Programmende.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "album/Protokoll.h"
#include "platform/Arbeitspool.h"
#include "platform/Fensterfaden.h"
#include "ui/Arbeitsfenster.h"

namespace hauptfenster {

int BeendeNachDerSchleife(int ergebnis)
{
    const auto frist = std::chrono::steady_clock::now() + platform::kEndfrist;
    const bool arbeitenBeendet = ui::BeendeArbeiten(frist);
    // The pool stands first in the test, so it is stopped even when the works above ran over.
    if (!platform::BeendePool(frist) || !arbeitenBeendet) {
        album::SchreibeLog("Brisora ends without a work that did not stop");
        std::fprintf(stderr, "Brisora: a work did not stop in time; the program ends without it\n");
        // _Exit flushes no streams, so it is done here.
        std::fflush(nullptr);
        std::_Exit(ergebnis);
    }
    platform::VerwerfeFensterpost();
    return ergebnis;
}

}  // namespace hauptfenster
