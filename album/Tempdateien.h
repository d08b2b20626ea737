#pragma once
// The undo snapshots a running program keeps in the program folder's "Temp" folder carry its
// process number (see platform/Prozessdateien.h).

#include <string>

namespace album {

// "bris<day>-<process number>-<rest>": the name of one of this program's snapshots in "Temp".
[[nodiscard]] std::string Tempdateiname(int tagDesMonats, const std::string& rest);

}  // namespace album
