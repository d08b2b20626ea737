/*
 * Moves one position through a growing list: visiting A and B, stepping back to A and opening C
 * gives "", A, B, C, so the next step back shows B.
 */
#include "tools/explorer/Verlauf.h"

namespace explorer {

void Verlauf::Aufnehmen(const std::string& ordner, bool verlaufSchritt)
{
    if (verlaufSchritt || ordner == mEintraege[mPos])
        return;
    mEintraege.push_back(ordner);
    mPos = mEintraege.size() - 1;
}

std::optional<std::string> Verlauf::Zurueck()
{
    // From position 1 the step leads to the empty entry 0, so a result can be an empty string.
    if (mPos == 0)
        return std::nullopt;
    --mPos;
    return mEintraege[mPos];
}

std::optional<std::string> Verlauf::Weiter()
{
    if (mPos + 1 >= mEintraege.size())
        return std::nullopt;
    ++mPos;
    return mEintraege[mPos];
}

}  // namespace explorer
