#pragma once
// The logic of the small dialogs of the main window: the folder chooser's new folder and the
// about box's system-information launcher.

#include <functional>
#include <optional>
#include <string>

namespace shell {

// The folder `name` inside `basis`; nothing for a name that is not a plain folder name.
[[nodiscard]] std::optional<std::string> NeuerOrdnerPfad(const std::string& basis, const std::string& name);

// Starts the system-information program `programm` (configured, or found on the system) through
// `starte` (an argument list, never a shell); when there is none or it does not start, says that
// system information is not available (in German or English; no message for another language).
void StartSysInfo(const std::string& programm, const std::function<bool(const std::string&)>& starte);

// The first of the usual system-information programs that `gefunden` reports present, or "".
[[nodiscard]] std::string SucheSysteminfo(const std::function<bool(const std::string&)>& gefunden);

}  // namespace shell
