#pragma once
// Reading and removing below a folder that someone else may change while the program works (an
// export folder, a folder to be packed, the program's scratch folders): every step goes through
// the descriptor of the folder above, opened without following a symbolic link, so a name swapped
// for a link between a look and the use never leads out of the folder. What is judged is what is
// read or removed.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>

#include "platform/Dateien.h"

namespace platform {

// Opens (path only) the folder that `teile` name below `basis`: `basis` as it is (a folder the user
// or the program chose may be a link the user made), each part below it without following a
// symbolic link, which refuses with ELOOP. The descriptor, which the caller closes; -1 with `f` set
// otherwise.
[[nodiscard]] int OeffneOrdnerUnten(const std::string& basis, std::span<const std::string> teile, DateiFehler& f);

// The parts of a relative name below a folder ('/' between them); none when the name is empty,
// absolute, or has an empty, "." or ".." part: such a name does not stay below its folder.
[[nodiscard]] std::optional<std::vector<std::string>> TeileUnterOrdner(std::string_view name);

// Opens the regular file `name` (relative, see `TeileUnterOrdner`) below `ordner` for reading:
// the folders on the way as `OeffneOrdnerUnten` opens them, the file itself without following a
// link (ELOOP) and without waiting (a named pipe or device is refused with EINVAL). The descriptor,
// which the caller closes and judges the file by; -1 with `fehler` set otherwise.
[[nodiscard]] int OeffneImOrdner(const std::string& ordner, std::string_view name, DateiFehler* fehler = nullptr);

// The same for a path: its folder taken as it is, the file itself never through a link.
[[nodiscard]] int OeffneOhneVerweis(const std::string& pfad, DateiFehler* fehler = nullptr);

// Says whether an entry found below a folder may go: its refusal, or none.
using Entfernpruefung = std::function<std::optional<DateiFehler>(const struct stat& eintrag)>;

// Removes the entry `name` (relative, see `TeileUnterOrdner`) below `ordner`, reached the way
// `OeffneOrdnerUnten` goes. The entry is looked at and removed in the folder held open, so nothing
// outside the folder goes, whatever the name stands for by then. `darf` (when given) sees the
// entry's own status (a link's, not what it leads to) and keeps it by a refusal, which is
// returned; a folder is never removed (EISDIR). A missing entry is ENOENT.
[[nodiscard]] std::optional<DateiFehler> EntferneImOrdner(const std::string& ordner, std::string_view name,
                                                          const Entfernpruefung& darf = {});

// The check for removing regular files only: EINVAL for a link or anything else.
[[nodiscard]] std::optional<DateiFehler> NurEineDatei(const struct stat& eintrag);

// Removes the folder `ordner` with everything in it, walking its sub-folders by descriptors opened
// without following a link: a link inside is removed itself, never what it leads to. `ordner` itself
// is taken as it is. False when something stayed.
bool EntferneOrdnerbaum(const std::string& ordner);

}  // namespace platform
