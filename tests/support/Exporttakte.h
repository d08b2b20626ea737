#pragma once
// Driving the web export to its end: the tick handler called in turn, as the timer would, each
// step handed out by a tick waited for with the tests' one deadline.

#include <vector>

#include "album/Meldung.h"
#include "support/WarteBis.h"

namespace testhilfe {

// One tick of the run, its step waited for when it handed it out; the interval it asked for.
template <typename Lauf>
int Takt(Lauf& lauf)
{
    const int takt = lauf.Timer2_Timer();
    if (takt != Lauf::kLaeuft)
        return takt;
    return WarteBis([&] { return !lauf.Laeuft(); }) ? lauf.NaechsterTakt() : 0;
}

// Ends the run and waits until its end's work is done.
template <typename Lauf>
void Beende(Lauf& lauf)
{
    bool beendet = false;
    lauf.Form_Unload([&] { beendet = true; });
    (void)WarteBis([&] { return beendet; });
}

// Ticks a run that asked for `ersterTakt` on loading until it asks for no further tick (0), then
// ends it; a tick that handed its step out (`kLaeuft`) counts with the interval its step asked
// for once it has ended. Shows the run's messages after the load and every tick as the export
// window does. Returns the intervals asked for, the first included. Gives up after 100, so a run
// that never ends fails its test instead of hanging it.
template <typename Lauf>
std::vector<int> LaufeZuEnde(Lauf& lauf, int ersterTakt)
{
    std::vector<int> takte{ersterTakt};
    album::ZeigeMeldungen(lauf.NimmNachrichten());
    while (takte.back() != 0 && takte.size() < 100) {
        takte.push_back(Takt(lauf));
        album::ZeigeMeldungen(lauf.NimmNachrichten());
    }
    Beende(lauf);
    return takte;
}

// Lets the export window run to its end: its first tick at once rather than from its timer, the
// others as their steps end; until the window has closed after its run's end.
template <typename Fenster>
void TickeBisGeschlossen(Fenster& fenster)
{
    if (fenster.Timer2()->isActive()) {
        fenster.Timer2()->stop();
        fenster.Timer2_Timer();
    }
    (void)WarteBis([&] { return fenster.Beendet() && !fenster.isVisible(); });
}

}  // namespace testhilfe
