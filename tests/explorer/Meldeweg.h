#pragma once
// The engines' failures and questions shown as the explorer window shows them, so a test sees them
// among the questions in the order the user would.

#include "album/Meldung.h"
#include "album/Ergebnis.h"

namespace explorertest {

inline album::Fehlerbericht AlsMeldung()
{
    return [](const album::Nachricht& f) { album::ZeigeMeldung(f); };
}

inline album::Rueckfrage AlsFrage()
{
    return album::FrageNachMeldungen;
}

}  // namespace explorertest
