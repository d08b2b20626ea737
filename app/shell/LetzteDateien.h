#pragma once
// The recent-album list of the File menus: at most ten full paths at positions 1 … 10, newest
// first, "" for a free position, and the shortened form the menus show.

#include <array>
#include <functional>
#include <string>

namespace shell {

inline constexpr int kLetzteDateienMax = 10;

// Positions 1 … 10; element 0 is not used.
using Dateiliste = std::array<std::string, kLetzteDateienMax + 1>;

// Whether a path names a file or a folder that exists.
using Existenz = std::function<bool(const std::string& pfad)>;

// The first 3 characters, "..." and the last 34 when the path has 41 characters or more; a
// character is one of the path's UTF-8 characters, whatever its bytes.
[[nodiscard]] std::string KuerzePfad(const std::string& pfad);

// Drops every value that names nothing that exists; the later values move up, the list stays
// without gaps.
void EntferneVerschwundene(Dateiliste& werte, const Existenz& existiert);

// Records an album path: nothing for a template (a path whose lower case holds "album.vor");
// otherwise vanished values go, the path (compared without surrounding blanks, letter case
// counting, as file names do here) leaves its old position, the others move down (the tenth drops
// out) and the path, as given, becomes position 1.
void SpeicherLetzteDatei(Dateiliste& werte, const std::string& pfad, const Existenz& existiert);

// Follows a renamed album: the value naming `alt` (compared as `SpeicherLetzteDatei` compares)
// becomes `neu` at its position, and another value naming `neu` goes. Nothing when `alt` is not
// listed.
void BenenneLetzteDateiUm(Dateiliste& werte, const std::string& alt, const std::string& neu);

}  // namespace shell
