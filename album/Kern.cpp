/*
 * Holds the one program state and answers two common questions from it: which page record a slot
 * has and whether messages are in English.
 */
#include "album/Kern.h"

#include "platform/Sprachwort.h"

namespace album {

tSeite* SeiteImSlot(int32_t slot)
{
    auto& daten = kern().SeitenDaten;
    // The pointer goes stale when the table grows or is reset.
    return slot >= 1 && static_cast<size_t>(slot) < daten.size() ? &daten[static_cast<size_t>(slot)] : nullptr;
}

Kern& kern()
{
    // Built on the first call, so it is ready whenever it is asked for.
    static Kern instanz;
    return instanz;
}

bool Englisch()
{
    return platform::IstEnglisch(kern().ProgrammOptionen.Sprache);
}

}  // namespace album
