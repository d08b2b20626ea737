#pragma once
// Files a running program keeps in a working folder that every program started on the same
// program folder shares ("Temp/": undo snapshots, rendered sounds, CD tracks read) carry its process
// number, so that two programs running at once never write over, or clean away, each other's files.
// A number alone names a program only while it runs: the system gives it to the next one. Where a
// file may outlive its program (a journal), the program's start time goes with it.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The number of this process.
[[nodiscard]] long EigenerProzess();

// When the process `prozess` started (field 22 of its "/proc/P/stat", clock ticks since the
// system's start); none when there is no such process.
[[nodiscard]] std::optional<uint64_t> Startzeit(long prozess = EigenerProzess());

// Whether a program of the number `prozess` runs: a process of its own of that number (not a thread
// of another program), started at `startzeit` when that is given, with a thread still running (a
// program whose first thread ended runs on; one killed runs no more, also before its parent has
// taken note of its end). This process counts too.
[[nodiscard]] bool LaeuftProgramm(long prozess, std::optional<uint64_t> startzeit = std::nullopt);

// "bris<art>-<process number>-<rest>": the name of one of the process's files in the shared
// folder. `art` holds no '-'.
[[nodiscard]] std::string Prozessdateiname(const std::string& art, const std::string& rest,
                                           long prozess = EigenerProzess());

// The process number in such a name; none for names of any other form.
[[nodiscard]] std::optional<long> ProzessAusDateiname(const std::string& dateiname);

// True when the file name is one of another process's that is still running (`LaeuftProgramm`);
// false for this process's own files, for those of processes that have ended and for names of any
// other form.
[[nodiscard]] bool GehoertAnderemLaufendenProzess(const std::string& dateiname);

}  // namespace platform
