#pragma once
// The explorer windows show an engine's failure through the program's message box, as it is.

#include "album/Meldung.h"
#include "album/Ergebnis.h"

namespace explorer {

inline void ZeigeFehlschlag(const album::Nachricht& f)
{
    album::ZeigeMeldung(f);
}

}  // namespace explorer
