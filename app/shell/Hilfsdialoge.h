#pragma once
// The logic of the small dialogs of the main window: the folder chooser's new folder and typed
// folder, and the about box's system-information launcher.

#include <functional>
#include <optional>
#include <string>

namespace shell {

// The folder `name` inside `basis`; nothing for a name that is not a plain folder name.
[[nodiscard]] std::optional<std::string> NeuerOrdnerPfad(const std::string& basis, const std::string& name);

// What the folder chooser makes of the text typed into its folder box, named as a file dialog
// takes it (`platform::GetippterPfad`: absolute, from "~" = `heimordner`, or relative to
// `ordner`, the folder the tree stands on): the folder, or why it cannot be chosen (it does not
// exist, is no folder, or cannot be written), worded for the user. A blank box names nothing.
struct Ordnereingabe {
    std::string pfad;
    std::string fehler;  // "" when the folder can be chosen
};
[[nodiscard]] Ordnereingabe DeuteOrdnereingabe(const std::string& ordner, const std::string& text,
                                               const std::string& heimordner);

// Starts the system-information program `programm` (configured under `Systeminfo/Programm` in
// "Brisora.ini", or found on the system: Linux has no registry and no MSINFO32) through
// `starte` (an argument list, never a shell); when there is none or it does not start, says that
// system information is not available (in German or English; no message for another language).
void StartSysInfo(const std::string& programm, const std::function<bool(const std::string&)>& starte);

// The first of the usual system-information programs that `gefunden` reports present, or "".
[[nodiscard]] std::string SucheSysteminfo(const std::function<bool(const std::string&)>& gefunden);

}  // namespace shell
