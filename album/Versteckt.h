#pragma once
// The one rule of every copier that takes a file of the user's into a folder others get to see
// (the album's folder, a web album and its mail archive, a template archive): a file in a hidden
// folder, or reached through a link into one, holds what the user keeps private (keys, caches of
// other programs, settings) and is copied nowhere, whatever an album names.

#include <string>
#include <vector>

namespace album {

// True when a part of the file's path begins with "." (a hidden folder, or the file itself
// hidden), as written (made absolute) or as the file really lies, every link resolved: `echt` when
// known (where a file opened lies), else resolved from `pfad`. Below one of the program's own
// folders (`eigene`: the album's folder, the program folder, the shipped resources) only the part
// below it counts, so a program folder kept in a hidden folder is no reason.
[[nodiscard]] bool LiegtVersteckt(const std::string& pfad, const std::string& echt, const std::vector<std::string>& eigene);

// The own folders of that rule for the open album: its folder, the program folder and the shipped
// resources (those that are set).
[[nodiscard]] std::vector<std::string> EigeneOrdner();

// Why such a file was not copied, in the user's language: "in einem versteckten Ordner".
[[nodiscard]] std::string VersteckterOrdnerGrund();

}  // namespace album
