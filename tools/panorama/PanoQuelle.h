#pragma once
// The panorama maker's per-picture record and its snapshot file "temp1.brp": the records one
// after the other from offset 0, no header, little-endian (NahtX i32, Reserve1 i16, VersatzY i32,
// Reserve2 i32, Reserve3 i32, BreiteOriginal, HoeheOriginal, BreiteArbeit, HoeheArbeit i32, then
// a 2-byte length and `Quelldatei` in UTF-8, no terminator). The file is written over from its
// start and never shortened: bytes of an earlier, longer snapshot stay behind the last record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dateien.h"

namespace panowerk {

// One picture of the row. The record of a pair belongs to its left picture: `NahtX` and
// `VersatzY` of record i join picture i with picture i + 1 (in a 360° panorama the last record
// joins the last picture with the first).
struct tPanoQuelle {
    int32_t NahtX = 0;     // columns of this working copy used before the next picture; 0: not searched
    int16_t Reserve1 = 0;
    int32_t VersatzY = 0;  // vertical offset of the next picture, pixels
    int32_t Reserve2 = 0;
    int32_t Reserve3 = 0;
    int32_t BreiteOriginal = 0;
    int32_t HoeheOriginal = 0;
    int32_t BreiteArbeit = 0;
    int32_t HoeheArbeit = 0;
    std::string Quelldatei;

    bool operator==(const tPanoQuelle&) const = default;
};

// The records as the snapshot's bytes.
[[nodiscard]] platform::Bytes KodiereSchnappschuss(const std::vector<tPanoQuelle>& quelle);

// Writes the snapshot over the start of the file at `pfad` (through the atomic writer; a longer
// old file keeps its tail). The failure's description otherwise.
[[nodiscard]] std::optional<platform::DateiFehler> SchreibeSchnappschuss(const std::string& pfad,
                                                                       const std::vector<tPanoQuelle>& quelle);

// Reads `anzahl` records from the start of the file. nullopt when the file is missing, too short
// for them or a length points past its end; nothing is read beyond what is checked.
[[nodiscard]] std::optional<std::vector<tPanoQuelle>> LiesSchnappschuss(const std::string& pfad, size_t anzahl);

}  // namespace panowerk
