#pragma once
// The picture table in the control's property bag: for each record i from 0 to `urlCount` the
// keys "UHD" i word and, for hotspot slot j, "UHD" i word j (UHD12Zoom, UHD3X10). Values equal to
// their defaults are not stored (a name "Picture", a zoom "full", targets -1, everything else 0
// or False); a missing zoom reads as "Full". Records above `urlCount` are neither written nor read.

#include <cstdint>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/panorama/Bildtabelle.h"

namespace panorama {

void SchreibeTabelle(steuerung::Eigenschaftsbeutel& bag, const URLTabelle& urls, int32_t urlCount);
// Reads records 0 to `urlCount` (clamped to the table) and calls `name(i, text)` after each name,
// in table order, for the caller's picture list.
template <class NameGelesen>
void LiesTabelle(const steuerung::Eigenschaftsbeutel& bag, URLTabelle& urls, int32_t urlCount, NameGelesen&& name);
void LiesTabelle(const steuerung::Eigenschaftsbeutel& bag, URLTabelle& urls, int32_t urlCount);

// One record's keys, for the template above.
void LiesEintrag(const steuerung::Eigenschaftsbeutel& bag, int32_t i, tURL& r);

template <class NameGelesen>
void LiesTabelle(const steuerung::Eigenschaftsbeutel& bag, URLTabelle& urls, int32_t urlCount, NameGelesen&& name)
{
    for (int32_t i = 0; i <= urlCount && ImTabellenbereich(i); ++i) {
        tURL& r = urls[static_cast<size_t>(i)];
        LiesEintrag(bag, i, r);
        name(i, r.Name);
    }
}

}  // namespace panorama
