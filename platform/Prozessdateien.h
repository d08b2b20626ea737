#pragma once
// Files a running program keeps in a working folder that every program started on the same
// program folder shares ("Temp/": undo snapshots, rendered sounds, CD tracks read) carry its process
// number, so that two programs running at once never write over, or clean away, each other's files.

#include <string>

namespace platform {

// The number of this process.
[[nodiscard]] long EigenerProzess();

// "bris<art>-<process number>-<rest>": the name of one of the process's files in the shared
// folder. `art` holds no '-'.
[[nodiscard]] std::string Prozessdateiname(const std::string& art, const std::string& rest,
                                           long prozess = EigenerProzess());

// True when the file name is one of another process's that is still running; false for this
// process's own files, for those of processes that have ended (also one killed that its parent has
// not yet taken note of) and for names of any other form.
[[nodiscard]] bool GehoertAnderemLaufendenProzess(const std::string& dateiname);

}  // namespace platform
