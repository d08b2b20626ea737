#pragma once
// The program's end once its event loop is over, however it ended (the last window closed, TERM):
// the work still running stops and takes back what it made, and pictures still being read do not
// outlive what they use; all of it within the program's end time (`platform::kEndfrist`).

namespace hauptfenster {

// Stops and waits for the work still running, until the program's end time. A work that has not
// stopped by then does not keep the program from ending: the process ends at once with `ergebnis`,
// without the destructors of what that work may still use, and the work is left as a killed
// program leaves it (its temporary files and journals to the next start). Otherwise the calls
// posted to the window's thread that nobody takes any more are dropped, and `ergebnis` returned.
int BeendeNachDerSchleife(int ergebnis);

}  // namespace hauptfenster
