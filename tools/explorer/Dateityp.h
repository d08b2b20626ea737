#pragma once
// The file type filter of the explorer: the entries of its combo box and the pattern list each
// entry stands for.

#include <string>
#include <string_view>
#include <vector>

namespace explorer {

// Every picture and media type: `platform::Bildmuster` and `Medienmuster`.
[[nodiscard]] std::string MusterAlle();
// The entry of the template catalogue view, in the chosen language.
[[nodiscard]] std::string EintragVorlagen();

// The 31 entries in their order, in the chosen language.
[[nodiscard]] std::vector<std::string> DateitypEintraege();

struct Dateitypwahl {
    std::string muster;    // the pattern list to list the folder with
    bool layout = true;    // whether the window is laid out again afterwards
};

// What choosing the entry text does: the three "Alle unterstützten …" entries and "Albumvorlagen"
// (any letter case, in either language) stand for their lists; any other text for what stands before its first gap
// of three blanks, or for itself.
[[nodiscard]] Dateitypwahl WaehleDateityp(std::string_view text);

// A stored filter index that is no entry (a damaged options file) selects the first entry.
[[nodiscard]] int GueltigerMusterIndex(int index);

}  // namespace explorer
