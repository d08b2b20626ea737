#pragma once
// The picture table of the panorama control: 201 records, each a picture (file or URL) with its
// start view, its wrap-around flag, an optional timed step to another picture and nine hotspots
// that lead to other pictures. `URL_Count` is the index of the last record in use; every pass over
// the list stops there. Indexes that come from outside (properties, files, bags) are checked here
// before they touch a record.

#include <array>
#include <cstdint>
#include <string>

namespace panorama {

inline constexpr int32_t kLetzterEintrag = 200;  // records 0 to 200
inline constexpr int32_t kHotspots = 9;          // hotspot slots 0 to 8 (hotspots 1 to 9)
inline constexpr int32_t kKeinZiel = -1;         // hotspot target: no jump

struct tURL {
    std::array<int32_t, kHotspots> X1{};
    std::array<int32_t, kHotspots> X2{};
    std::array<int32_t, kHotspots> Y1{};
    std::array<int32_t, kHotspots> Y2{};
    std::array<int32_t, kHotspots> HotName{};  // index of the target picture; -1 none
    std::string Name;                          // file path or URL
    std::string Zoom;                          // "Full"/"full", "min", "max" or a percentage
    int32_t XS = 0;
    int32_t YS = 0;
    bool X360 = false;
    int32_t NextTime = 0;  // milliseconds; 0 no timed step
    int32_t NextURL = 0;

    bool operator==(const tURL&) const = default;
};

using URLTabelle = std::array<tURL, kLetzterEintrag + 1>;

// Whether i names a record of the table at all (0 to 200).
[[nodiscard]] constexpr bool ImTabellenbereich(int64_t i) { return i >= 0 && i <= kLetzterEintrag; }
// Whether i names a picture of the list 0 to `urlCount`.
[[nodiscard]] constexpr bool InDerListe(int64_t i, int32_t urlCount) { return i >= 0 && i <= urlCount && ImTabellenbereich(i); }

}  // namespace panorama
