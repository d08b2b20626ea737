/*
 * Turns surface size, scroll row and pointer position into grid cells and list items, and applies
 * clicks to a selection. The `Raster` from `BerechneRaster` feeds drawing, hit test and jump; they
 * must get the same geometry and first row, or a click lands on another item than the one drawn.
 * Nothing is stored here: the selection belongs to the caller.
 */
#include "tools/explorer/Raster.h"

#include <algorithm>
#include <cmath>

namespace explorer {

Zellgeometrie Zellen(bool gross)
{
    Zellgeometrie z;
    z.zellenBreite = gross ? 280 : 140;
    z.zellenHoehe = gross ? 236 : 130;
    z.thumbBreite = z.zellenBreite - 20;
    z.thumbHoehe = z.zellenHoehe - 40;
    return z;
}

Raster BerechneRaster(int32_t innenBreite, int32_t innenHoehe, const Zellgeometrie& z, int32_t anzahl)
{
    Raster r;
    // Keeps the divisions below from dividing by 0; the empty grid has no columns, so no cells or
    // hits follow from it.
    if (z.zellenBreite <= 0 || z.zellenHoehe <= 0)
        return r;
    r.bilderProZeile = std::max(0, innenBreite) / z.zellenBreite;
    // One row is added even when the height fits exactly: 260 at 130 per row gives 3, and a page
    // of 2.
    r.zeilenSichtbar = std::max(0, innenHoehe) / z.zellenHoehe + 1;
    r.grosseAenderung = r.zeilenSichtbar - 1;
    if (r.bilderProZeile > 0) {
        // 100 items in 5 columns with 4 rows give 20 - 4 + 2 = 18.
        const double m = static_cast<double>(anzahl) / r.bilderProZeile - r.zeilenSichtbar + 2;
        r.maximum = std::max(0, static_cast<int32_t>(std::nearbyint(m)));
    }
    return r;
}

std::vector<Zelle> SichtbareZellen(const Raster& r, const Zellgeometrie& z, int32_t ersteZeile, int32_t anzahl,
                                   bool extraZeile)
{
    std::vector<Zelle> zellen;
    if (r.bilderProZeile <= 0)
        return zellen;
    const int32_t zeilen = r.zeilenSichtbar + (extraZeile ? 1 : 0);
    for (int32_t zeile = 0; zeile < zeilen; ++zeile)
        for (int32_t spalte = 0; spalte < r.bilderProZeile; ++spalte) {
            const int64_t item = int64_t{ersteZeile + zeile} * r.bilderProZeile + spalte + 1;
            // Item numbers only rise, so the first one past the end finishes the whole run.
            if (item > anzahl)
                return zellen;
            zellen.push_back({static_cast<int32_t>(item), spalte * z.zellenBreite, zeile * z.zellenHoehe});
        }
    return zellen;
}

int32_t Treffer(int32_t x, int32_t y, const Raster& r, const Zellgeometrie& z, int32_t ersteZeile, int32_t anzahl)
{
    // Negative points must go first, since -5 / 140 is 0 and would hit the first column.
    if (x < 0 || y < 0 || z.zellenBreite <= 0 || z.zellenHoehe <= 0)
        return 0;
    const int32_t c = x / z.zellenBreite, zeile = y / z.zellenHoehe;
    // The strip to the right of the last full column belongs to no item.
    if (c >= r.bilderProZeile)
        return 0;
    const int64_t n = (int64_t{zeile} + ersteZeile) * r.bilderProZeile + c + 1;
    return n < 1 || n > anzahl ? 0 : static_cast<int32_t>(n);
}

int32_t SprungZeile(int32_t item, const Raster& r)
{
    if (r.bilderProZeile <= 0)
        return 0;
    const auto zeile = static_cast<int32_t>(std::nearbyint(static_cast<double>(item) / r.bilderProZeile));
    return std::min(zeile, r.maximum);
}

void LinksKlick(std::vector<bool>& auswahl, int32_t n, int shift)
{
    const auto anzahl = static_cast<int32_t>(auswahl.size());
    if (n < 1 || n > anzahl)
        return;
    auswahl[n - 1] = shift == kStrg ? !auswahl[n - 1] : true;
    if (shift == 0)
        for (int32_t i = 1; i <= anzahl; ++i)
            if (i != n)
                auswahl[i - 1] = false;
    if (shift != kShift)
        return;
    int32_t j = 0;
    // Finds the topmost selected item above `n`. With 2 and 5 selected, Shift on 7 selects 3 to 7
    // and clears everything after.
    for (int32_t i = 1; i < n && j == 0; ++i)
        if (auswahl[i - 1])
            j = i;
    if (j != 0) {
        for (int32_t i = j + 1; i <= n; ++i)
            auswahl[i - 1] = true;
        for (int32_t i = n + 1; i <= anzahl; ++i)
            auswahl[i - 1] = false;
        return;
    }
    // Nothing above is selected, so the range runs down; `n` itself is already selected, which
    // ends the search there at the latest. Shift on 3 with 6 selected gives 3 to 6.
    int32_t k = n;
    for (int32_t i = anzahl; i >= n; --i)
        if (auswahl[i - 1]) {
            k = i;
            break;
        }
    for (int32_t i = n + 1; i <= k; ++i)
        auswahl[i - 1] = true;
}

bool RechtsKlick(std::vector<bool>& auswahl, int32_t n, int shift)
{
    if (shift != 0)
        return std::find(auswahl.begin(), auswahl.end(), true) != auswahl.end();
    // An item already selected keeps the whole selection, so the menu can open on several items.
    if (n >= 1 && n <= static_cast<int32_t>(auswahl.size()) && !auswahl[n - 1]) {
        std::fill(auswahl.begin(), auswahl.end(), false);
        auswahl[n - 1] = true;
    }
    return true;
}

}  // namespace explorer
