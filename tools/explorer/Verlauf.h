#pragma once
// The explorer's folder history (`Verlauf`, `VerlaufPos`): entry 0 stays empty, visited folders
// are appended at the end and the list is never cut, so a folder opened after stepping back lands
// behind the newest entry.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace explorer {

class Verlauf {
public:
    // The folder change: a folder that differs from the current entry is appended and becomes
    // current, unless a back or forward step (`verlaufSchritt`) caused the change.
    void Aufnehmen(const std::string& ordner, bool verlaufSchritt);

    // Back and forward: the folder to show, or nullopt when there is no step to take.
    [[nodiscard]] std::optional<std::string> Zurueck();
    [[nodiscard]] std::optional<std::string> Weiter();

    // Whether the tool bar offers the steps: back only above position 1 (entry 0 is empty).
    [[nodiscard]] bool KannZurueck() const { return mPos > 1; }
    [[nodiscard]] bool KannWeiter() const { return mPos + 1 < mEintraege.size(); }

    [[nodiscard]] const std::vector<std::string>& Eintraege() const { return mEintraege; }
    [[nodiscard]] size_t Pos() const { return mPos; }

private:
    std::vector<std::string> mEintraege{std::string()};
    size_t mPos = 0;
};

}  // namespace explorer
