/*
 * Walks the slot table from index 1, leaving entry 0 out, and hands the same pointer number to
 * each surface it finds.
 */
#include "pages/Seitenmauszeiger.h"

#include "album/Kern.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"

namespace seiten {

void SetzeMauszeigerAlleSeiten(int16_t zeiger)
{
    const auto& status = album::kern().SeitenStatus;
    for (size_t i = 1; i < status.size(); ++i) {
        if (status[i].Frei == album::kWahr)
            continue;
        if (Seitenflaeche* flaeche = FlaecheVon(static_cast<int32_t>(i)))
            flaeche->SetzeMousePointer(zeiger);
    }
}

}  // namespace seiten
