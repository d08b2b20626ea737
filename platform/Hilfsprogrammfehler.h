#pragma once
// A helper program of the installation (`Hilfsprogramm`, Begrenzterlauf.h) that is missing or does
// not start is the installation's fault, not the machine's or a file's: asking again does not
// mend it, and naming every file it would have read as not read now tells the user nothing. It is
// named once a run, on the window's thread, by whoever the program's start wires in; the reads it
// would have served give no picture and keep no verdict, so a mended installation reads them.

#include <functional>
#include <string>

namespace platform {

// The helper program at `pfad` is missing or did not start: the first call for that program hands
// its naming to the window's thread; later ones do nothing. Any thread.
void MeldeFehlendesHilfsprogramm(const std::string& pfad);

// Who names it (with the program's path), on the window's thread; empty: nobody (the last set is
// replaced). For tests also: every program counts as not named yet.
void SetzeHilfsprogrammMelder(std::function<void(const std::string& pfad)> melder);

}  // namespace platform
