#pragma once
// The explorer windows show an engine's failure through the program's message box, as it is.

#include "album/Meldung.h"
#include "tools/explorer/Fehlschlag.h"

namespace explorer {

inline void ZeigeFehlschlag(const Fehlschlag& f)
{
    album::ZeigeMeldung(f.text, f.stil, f.titel);
}

}  // namespace explorer
