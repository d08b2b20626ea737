#pragma once
// The picture list of the panorama control: the table, the last index in use (`URL_Count`) and
// the current picture (`URL_Index`), with the checks that keep every access inside the table.
// Counts and indexes outside 0 to 200 are refused; a hotspot jump or a timed step goes only to a
// picture of the list (0 to `URL_Count`), anything else does nothing: it would show an empty
// picture, or keep the target and delay of the picture shown before.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controls/panorama/Bildtabelle.h"

namespace panorama {

// What a tick of the timed sequence does.
struct Zeitschritt {
    bool timerAus = false;           // the sequence timer stops (it keeps running while `NoEdit`)
    std::optional<int32_t> ziel;     // the picture to show, when there is one to go to
};

class Bildliste {
public:
    URLTabelle URLs{};

    [[nodiscard]] int32_t URL_Count() const { return mCount; }
    [[nodiscard]] int32_t URL_Index() const { return mIndex; }
    // False, and nothing changes, for a value outside 0 to 200 (a count of -1 included).
    bool SetzeURL_Count(int64_t anzahl);
    bool SetzeURL_Index(int64_t index);

    [[nodiscard]] tURL& Aktuell() { return URLs[static_cast<size_t>(mIndex)]; }
    [[nodiscard]] const tURL& Aktuell() const { return URLs[static_cast<size_t>(mIndex)]; }
    // The names of pictures 0 to `URL_Count`, in table order (the control's picture list).
    [[nodiscard]] std::vector<std::string> Namen() const;

    // The picture a hotspot target or a timed step leads to, when it is one of the list.
    [[nodiscard]] std::optional<int32_t> Ziel(int64_t index) const;
    // A tick of the sequence timer of the current picture.
    [[nodiscard]] Zeitschritt Zeittakt(bool noEdit, bool userMode) const;

    // An imported list (1 to 201 pictures) becomes records 0 to n - 1 and `URL_Count` n - 1;
    // records above keep what they hold. The caller then makes each picture current in turn.
    // False, and nothing changes, for an empty or too long list.
    bool Uebernimm(const std::vector<tURL>& bilder);

private:
    int32_t mCount = 0;
    int32_t mIndex = 0;
};

}  // namespace panorama
