#pragma once
// The "Send To" entries of the explorer's pop-up menu: the files of the program's "SendTo" folder
// (desktop entries, programs or links to them), what the menu shows of them, and the program and
// argument lists that run one of them on the chosen files. Linux has no "Send To" folder, shell
// execute or short names: the folder is the program's own. No command line is ever built as text,
// so a file name can never become a command.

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

// How the entry runs on the chosen files: a mail entry (ending "mapimail") attaches them to a new
// mail; a desktop entry runs its Exec line with the files for its field code: once with all of them
// for %F or %U (or behind it when it has no field code), once per file for %f or %u; any other
// entry is run as a program with the files as its arguments. Nothing for no files, and for a
// desktop entry without a usable Exec line.
[[nodiscard]] std::vector<Startbefehl> SendToBefehle(const std::string& ordner, const std::string& eintrag,
                                                     const std::vector<std::string>& dateien);

// Which field code of an Exec value took the files.
enum class Feldcode { Keiner, EineDatei, Dateien };

// The words of a desktop entry's Exec value (quotes and backslash escapes as the desktop entry
// rules have them), with %F and %U replaced by the files (each a word of its own), %f and %u by the
// first of them, "%%" by "%", and other field codes left out. `code` tells which code took the
// files.
[[nodiscard]] std::vector<std::string> ExecWorte(const std::string& exec, const std::vector<std::string>& dateien,
                                                 Feldcode& code);

}  // namespace explorer
