#pragma once
// The page slots: the three process-wide tables `SeitenFenster`, `SeitenStatus` and `SeitenDaten`
// (in `kern()`) share one index from 1 and grow together. These functions hand out slots and
// answer where a page stands in the album's page list.

#include <cstdint>
#include <string>

#include "album/Seite.h"

namespace album {

// The lowest free slot, marked in use; when none is free all three tables grow by one and the new
// slot is returned. Never 0.
[[nodiscard]] int16_t FreierSeitenIndex();

// The position in the page list of the first entry whose slot equals `slot` or whose name equals
// `name` exactly; 0 when none does, and at once for an empty name with slot 0.
[[nodiscard]] int16_t SucheSeite(int16_t slot, const std::string& name);

// Whether a page list entry has this name (exact match). Unlike `SucheSeite(0, name)`, pages that
// are not open do not count.
[[nodiscard]] bool SeitennameVergeben(const tAlbum& album, const std::string& name);

// The base followed by the smallest n >= 1 that no page list entry has as its name (exact match).
[[nodiscard]] std::string EindeutigerSeitenname(const tAlbum& album, const std::string& basis);
[[nodiscard]] std::string EindeutigerSeitenname(const std::string& basis);

}  // namespace album
