#pragma once
// The folders tests make in the temporary folder. Each name carries the number and the start of the
// process that made it, so that a test program removes, at its start and its end, the folders of
// processes that are gone (a run that was killed, a child a test killed) and leaves those of a
// program that still runs beside it alone.

#include <string>

namespace testhilfe {

enum class Dauer {
    Test,      // removed at the end of the test that runs now, whether it passed or failed
    Programm,  // removed at the end of the test program
};

// A new empty folder "brisora-<art>-…" in `in` (the temporary folder when empty), without a trailing
// '/'; empty when it cannot be made.
std::string NeuerOrdner(const std::string& art, Dauer dauer = Dauer::Test, const std::string& in = {});

// Removes `pfad` with everything in it, also what a test made read-only.
void EntferneGanz(const std::string& pfad);

// For the harness (support/Nachlass.cpp): removes the folders of the test that ended, and the
// folders of processes that are gone.
void EntferneOrdnerDesTests();
void EntferneOrdnerVergangenerProzesse();

}  // namespace testhilfe
