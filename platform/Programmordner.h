#pragma once
// The program folder: a writable per-user folder that holds what the program keeps beside itself
// (options, trace log, templates, working folders). It is $BRISORA_HOME when set, else
// $XDG_DATA_HOME/brisora/, else ~/.local/share/brisora/, and always ends with '/'.

#include <optional>
#include <string>

namespace platform {

// Where the program folder is; does not touch the disk.
[[nodiscard]] std::string ErmittleProgrammpfad();

// Where the resources shipped with the program are: $BRISORA_RESOURCES when set, else
// "../share/brisora/" beside the executable when present, else the source tree's resources.
[[nodiscard]] std::string ShippedRessourcen();

// Creates the program folder and copies in every shipped file that is missing there (existing
// files, which the user may have changed, are left alone). Returns the error description when the
// folder cannot be created.
[[nodiscard]] std::optional<std::string> RichteProgrammordnerEin(const std::string& programmpfad,
                                                                 const std::string& ressourcen);

// The trace switch: true when "testmodus.txt" exists in the program folder (a file or a folder).
[[nodiscard]] bool TestmodusMarkeVorhanden(const std::string& programmpfad);

}  // namespace platform
