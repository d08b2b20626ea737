/*
 * Compares counts and indexes as 64-bit values before narrowing them, so a number too large for
 * int32_t is refused, not wrapped into the table.
 */
#include "controls/panorama/Bildliste.h"

#include <algorithm>

namespace panorama {

bool Bildliste::SetzeURL_Count(int64_t anzahl)
{
    if (!ImTabellenbereich(anzahl))
        return false;
    mCount = static_cast<int32_t>(anzahl);
    return true;
}

bool Bildliste::SetzeURL_Index(int64_t index)
{
    if (!ImTabellenbereich(index))
        return false;
    mIndex = static_cast<int32_t>(index);
    return true;
}

std::vector<std::string> Bildliste::Namen() const
{
    std::vector<std::string> namen;
    // mCount is the last index, not a length: a count of 0 still gives one name.
    for (int32_t i = 0; i <= mCount; ++i)
        namen.push_back(URLs[static_cast<size_t>(i)].Name);
    return namen;
}

std::optional<int32_t> Bildliste::Ziel(int64_t index) const
{
    if (!InDerListe(index, mCount))
        return std::nullopt;
    return static_cast<int32_t>(index);
}

Zeitschritt Bildliste::Zeittakt(bool noEdit, bool userMode) const
{
    Zeitschritt schritt;
    if (noEdit)
        return schritt;
    // Outside `NoEdit` the tick ends the sequence even when it gives no target.
    schritt.timerAus = true;
    if (userMode)
        schritt.ziel = Ziel(Aktuell().NextURL);
    return schritt;
}

bool Bildliste::Uebernimm(const std::vector<tURL>& bilder)
{
    if (bilder.empty() || bilder.size() > URLs.size())
        return false;
    std::copy(bilder.begin(), bilder.end(), URLs.begin());
    // Three imported pictures give a count of 2.
    mCount = static_cast<int32_t>(bilder.size()) - 1;
    return true;
}

}  // namespace panorama
