#pragma once
// The one rule of every copier that takes a file of the user's into a folder others get to see
// (the album's folder, a web album and its mail archive, a template archive): a file in a hidden
// folder, or reached through a link into one, holds what the user keeps private (keys, caches of
// other programs, settings) and is copied nowhere, whatever an album names.

#include <filesystem>
#include <string>
#include <vector>

namespace album {

// The rule for the files of one copier's run: below one of the program's own folders (`eigene`:
// the album's folder, the program folder, the shipped resources) only the part below it counts,
// so a program folder kept in a hidden folder is no reason. The own folders are taken as written
// (made absolute) and as they really lie, their links resolved once, when the rule is made: a run
// judges its many files against the folders as they were at its start.
class Versteckregel {
public:
    Versteckregel() = default;
    explicit Versteckregel(const std::vector<std::string>& eigene);
    // True when a part of the file's path begins with "." (a hidden folder, or the file itself
    // hidden), as written (made absolute) or as the file really lies, every link resolved: `echt`
    // when known (where a file opened lies, `EchterOrt`), else resolved from `pfad`.
    [[nodiscard]] bool Versteckt(const std::string& pfad, const std::string& echt) const;

private:
    std::vector<std::filesystem::path> mGeschrieben, mAufgeloest;
};

// Where the file `pfad` really lies: absolute, every link resolved as far as the path exists.
[[nodiscard]] std::string EchterOrt(const std::string& pfad);

// The rule for one file: `Versteckregel(eigene).Versteckt(pfad, echt)`.
[[nodiscard]] bool LiegtVersteckt(const std::string& pfad, const std::string& echt, const std::vector<std::string>& eigene);

// The own folders of that rule for the open album: its folder, the program folder and the shipped
// resources (those that are set).
[[nodiscard]] std::vector<std::string> EigeneOrdner();

// Why such a file was not copied, in the user's language: "in einem versteckten Ordner".
[[nodiscard]] std::string VersteckterOrdnerGrund();

}  // namespace album
