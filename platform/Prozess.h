#pragma once
// Starting other programs: always with an argument list, never through a shell, so no name or
// path can change what is run.

#include <string>
#include <vector>

namespace platform {

// Runs `programm` (looked up in PATH) with the arguments and waits for it. Returns its exit code,
// or -1 when it could not be started.
int FuehreAus(const std::string& programm, const std::vector<std::string>& argumente);

// Starts `programm` the same way without waiting: its process id, or -1 when it could not be
// started (errno tells why: ENOENT, EACCES or ENOEXEC for a program missing or not one). `still`:
// what it writes goes nowhere. `eingabe` and `ausgabe`, where given, are
// descriptors of the caller's that become its standard input and output.
[[nodiscard]] long Starte(const std::string& programm, const std::vector<std::string>& argumente, bool still = false,
                          int eingabe = -1, int ausgabe = -1);
// Waits for a process `Starte` started (from any thread): its exit code, or -1.
int WarteAuf(long prozess);

// The absolute path of the running program.
[[nodiscard]] std::string EigenesProgramm();

}  // namespace platform
