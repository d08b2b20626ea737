#pragma once
// Existence tests and the search for moved files. None of them ever fails or shows anything.

#include <optional>
#include <string>
#include <string_view>

namespace album {

// True for an existing file; also for an existing folder unless `nurDateien`. One trailing '/'
// is removed first (not from "/" itself). An empty path gives False.
[[nodiscard]] bool Existiert(std::string_view pfad, bool nurDateien = false);

// True for an existing folder. While the trace log is on, a failed test writes a trace line.
[[nodiscard]] bool Existfolder(std::string_view pfad);

// True when a file exists at the path. Otherwise tries, in order: the program folder followed by
// the path from a part on that names a top entry of the shipped resources ("Vorlagen/…",
// "Standard-Papier.jpg": a shipped picture stored from another program folder); the open album's
// folder followed by the file name (a file moved into the album's folder); the path on the drives
// c: to f: (only for paths with a drive letter); every "DSC" as "DSD"; every "IMG" as "IMF". The
// path is rewritten to the first candidate where a file exists; the result is whether the final
// path names a file.
[[nodiscard]] bool SucheDatei(std::string& pfad);
// The same with `albumordner` for the open album's folder: for a search away from the window's
// thread, which must not read the album's record while that thread changes it.
[[nodiscard]] bool SucheDatei(std::string& pfad, const std::string& albumordner);

// Whether the file is one the program ships and every installation has in its program folder at
// the same place (a design's or the standard template's pictures): albums leave it there.
[[nodiscard]] bool IstMitgeliefert(const std::string& pfad);

// The file of today's program folder that the program ships (`IstMitgeliefert`) at the place
// `pfad` names below another program folder (another account's, an older one), when it holds the
// same bytes: this installation has what the album shows from there. nullopt for any other path.
[[nodiscard]] std::optional<std::string> GleichMitgeliefert(const std::string& pfad);

// Repairs a stored path whose file is missing: "ü" written as "ue", ".jpg" and ".jpeg" exchanged,
// and the file looked for in the program folder and its "Vorlagen/" folder. Rewrites the path
// when it finds the file; the result is whether the (possibly repaired) path names a file.
[[nodiscard]] bool korrigierePfad(std::string& pfad);

}  // namespace album
