#pragma once
// Path helpers. The separator is '/'; a path stored with backslashes (an album made on another
// system) is converted when it is read. File names are never lower-cased for use.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char kTrenner = '/';

// The folder with exactly one trailing separator; "" stays "".
[[nodiscard]] std::string MitTrenner(std::string_view ordner);

// Backslashes become '/'.
[[nodiscard]] std::string VonFremdemPfad(std::string_view pfad);

// True for "/..." and for paths with a drive letter ("c:..."), as other systems store them.
[[nodiscard]] bool IstAbsoluterPfad(std::string_view pfad);

// The path a name typed into a box names, as a file dialog takes it: absolute when it begins with
// '/', from the home folder `heimordner` when it is "~" or begins with "~/", else relative to
// `ordner`; "." and ".." taken as written (no link followed), no trailing '/' but the root's.
// Blanks and tabs around the name are dropped; a text of nothing else gives "".
[[nodiscard]] std::string GetippterPfad(std::string_view ordner, std::string_view text, std::string_view heimordner);

// The longest file name the system takes, in bytes.
inline constexpr size_t kLaengsterDateiname = 255;

// True when the name can be used as one file name inside a folder: not empty, not longer than
// `kLaengsterDateiname`, no separator ('/' or '\'), not "." or "..", no control character (NUL
// included). Dots inside a name ("a..b") stay in the folder and are the user's own.
[[nodiscard]] bool IstSichererName(std::string_view name);

// True when a name that a folder listing gave names one entry of that folder, so that the folder
// and the name make a path that stays in the folder: not empty, not "." or "..", no '/' and no
// NUL. Any other character (".." inside the name, a control character) is part of the user's own
// file name. Names typed by the user or brought by an album file are checked by `IstSichererName`.
[[nodiscard]] bool IstNameImOrdner(std::string_view name);

// The lower-cased last `n` characters (bytes) of a name, as the ending tests compare them.
[[nodiscard]] std::string Endung(std::string_view name, size_t n = 4);

// Whether the file is one of the picture kinds the program reads, by its ending (`IstBildname`), both
// as named and as the file it leads to once symbolic links are resolved: a link named like a
// photo that leads to another kind of file is none.
[[nodiscard]] bool IstBilddateiname(const std::string& pfad);

// Where `pfad` lies below `ordner` once symbolic links and "." and ".." are resolved on disk (the
// part of a path that does not exist yet is taken as written): the relative path from the folder,
// or nullopt when the path lies elsewhere or is the folder itself. Relative paths count from the
// working folder.
[[nodiscard]] std::optional<std::string> RelativImOrdner(const std::string& pfad, const std::string& ordner);

// `RelativImOrdner` for many paths below one folder: the folder is resolved once, when this is
// made, so a link put in its place later does not move what counts as below it.
class Ordnerbezug {
public:
    explicit Ordnerbezug(const std::string& ordner);
    [[nodiscard]] std::optional<std::string> Relativ(const std::string& pfad) const;

private:
    std::optional<std::filesystem::path> mBasis;
};

}  // namespace platform
