#pragma once
// Driving the web export to its end without its timer: the tick handler called in turn, as the
// timer would.

#include <vector>

#include "album/Meldung.h"

namespace testhilfe {

// Ticks a run that asked for `ersterTakt` on loading until it asks for no further tick (0), then
// unloads it; before each tick it waits for the work the run started ahead of the next page, so
// that every tick takes a step, showing the run's messages after the load and every tick as the export window does.
// Returns the intervals it asked for, the first included. Gives up after 100, so a run that never
// ends fails its test instead of hanging it.
template <typename Lauf>
std::vector<int> LaufeZuEnde(Lauf& lauf, int ersterTakt)
{
    std::vector<int> takte{ersterTakt};
    album::ZeigeMeldungen(lauf.NimmNachrichten());
    while (takte.back() != 0 && takte.size() < 100) {
        lauf.WarteVoraus();
        takte.push_back(lauf.Timer2_Timer());
        album::ZeigeMeldungen(lauf.NimmNachrichten());
    }
    lauf.Form_Unload();
    return takte;
}

// Ticks the export window until it closes itself after the last step, each tick after the work
// started ahead of its page is done; at most ten ticks.
template <typename Fenster>
void TickeBisGeschlossen(Fenster& fenster)
{
    for (int i = 0; i < 10 && fenster.isVisible(); ++i) {
        fenster.Lauf().WarteVoraus();
        fenster.Timer2_Timer();
    }
}

}  // namespace testhilfe
