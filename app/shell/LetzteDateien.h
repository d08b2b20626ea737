#pragma once
// The recent-album list of the File menu: at most ten full paths, newest first, and the shortened
// form the menu shows.

#include <string>
#include <vector>

namespace shell {

inline constexpr int kLetzteDateienMax = 10;

// The first 3 characters, "..." and the last 34 when the path has 41 characters or more.
[[nodiscard]] std::string KuerzePfad(const std::string& pfad);

// Puts `pfad` at the front, drops an older copy of it and anything beyond ten entries.
void NimmInListeAuf(std::vector<std::string>& liste, const std::string& pfad);

}  // namespace shell
