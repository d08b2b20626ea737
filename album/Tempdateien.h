#pragma once
// The files a running program keeps in the program folder's "Temp" folder (undo snapshots) carry
// its process number, so that two programs sharing the folder never write over, or clean away,
// each other's files.

#include <string>

namespace album {

// "bris<day>-<process number>-<rest>": the name of one of this program's files in "Temp".
[[nodiscard]] std::string Tempdateiname(int tagDesMonats, const std::string& rest);

// True when the file name is one of another program's that is still running; false for this
// program's own files, for those of programs that have ended and for names of any other form.
[[nodiscard]] bool GehoertAnderemLaufendenProgramm(const std::string& dateiname);

}  // namespace album
