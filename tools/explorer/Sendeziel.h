#pragma once
// The "Send To" entries of the explorer's pop-up menu: the files of the program's "SendTo" folder
// (desktop entries, programs or links to them), what the menu shows of them, and the program and
// argument list that runs one of them on a file. No command line is ever built as text, so a file
// name can never become a command.

#include <optional>
#include <string>
#include <vector>

namespace explorer {

inline constexpr size_t kSendToHoechstens = 14;

// "SendTo/" in the program folder.
[[nodiscard]] std::string SendToOrdner(const std::string& programmpfad);

// The visible files of the folder in name order, at most 14.
[[nodiscard]] std::vector<std::string> SendToEintraege(const std::string& ordner);

// The caption of an entry: its name cut before the first "." ("Notepad.lnk" shows as "Notepad").
[[nodiscard]] std::string SendToTitel(const std::string& eintrag);

struct Startbefehl {
    std::string programm;
    std::vector<std::string> argumente;
    bool operator==(const Startbefehl&) const = default;
};

// How the entry runs on `datei`: a mail entry (ending "mapimail") attaches the file to a new mail;
// a desktop entry runs its Exec line with the file for its field code (or behind it when it has
// none); any other entry is run as a program with the file as its one argument. nullopt for a
// desktop entry without a usable Exec line.
[[nodiscard]] std::optional<Startbefehl> SendToBefehl(const std::string& ordner, const std::string& eintrag,
                                                      const std::string& datei);

// The words of a desktop entry's Exec value (quotes and backslash escapes as the desktop entry
// rules have them), with %f %F %u %U replaced by `datei`, "%%" by "%", and other field codes left
// out. `dateiEingesetzt` tells whether a field code took the file.
[[nodiscard]] std::vector<std::string> ExecWorte(const std::string& exec, const std::string& datei,
                                                 bool& dateiEingesetzt);

}  // namespace explorer
