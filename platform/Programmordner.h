#pragma once
// The program folder: a writable per-user folder that holds what the program keeps beside itself
// (options, trace log, templates, working folders), known before the options are read from it (the
// folder of the program's own files is not writable here). It is $BRISORA_HOME when set, else
// $XDG_DATA_HOME/brisora/, else ~/.local/share/brisora/, and always ends with '/'.

#include <optional>
#include <string>

namespace platform {

// Where the program folder is; does not touch the disk.
[[nodiscard]] std::string ErmittleProgrammpfad();

// Where the resources shipped with the program are: $BRISORA_RESOURCES when set, else
// "../share/brisora/" beside the executable when present, else the source tree's resources.
[[nodiscard]] std::string ShippedRessourcen();

// Creates the program folder and copies in every shipped file that is missing there. A shipped file
// that is there and that the user never changed is replaced by the one shipped now, so an updated
// program brings its new scripts, templates and help; one the user changed stays as it is, and so
// does a link or folder in its place. What was copied in is recorded in the program folder
// ("ausgeliefert": the SHA-256 of each file copied in); a file copied in before there was such a
// record counts as unchanged when it holds what an earlier version shipped, as the shipped files'
// ".frueher-ausgeliefert" lists (same lines, not copied). Returns the error description when the
// folder cannot be created.
[[nodiscard]] std::optional<std::string> RichteProgrammordnerEin(const std::string& programmpfad,
                                                                 const std::string& ressourcen);

// The desktop's folder of the user's pictures, as `xdg-user-dir PICTURES` names it: the
// XDG_PICTURES_DIR line of "user-dirs.dirs" in $XDG_CONFIG_HOME (else ~/.config), "$HOME" in it
// replaced by the home folder; else ~/Pictures. Ends with '/'; "" without a home folder. Does not
// touch the disk beyond reading that file.
[[nodiscard]] std::string Bilderordner();

// Where new albums go unless the user chooses otherwise: the folder "Brisora" in the pictures
// folder, where a file manager shows them (the program folder is hidden). Ends with '/'; "" without
// a home folder.
[[nodiscard]] std::string Albumablage();

// The trace switch: true when "testmodus.txt" exists in the program folder (a file or a folder).
[[nodiscard]] bool TestmodusMarkeVorhanden(const std::string& programmpfad);

}  // namespace platform
