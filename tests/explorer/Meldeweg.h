#pragma once
// The engines' failures shown as the explorer window shows them, so a test sees them among the
// questions in the order the user would.

#include "album/Meldung.h"
#include "tools/explorer/Fehlschlag.h"

namespace explorertest {

inline explorer::Fehlerbericht AlsMeldung()
{
    return [](const explorer::Fehlschlag& f) { album::ZeigeMeldung(f.text, f.stil, f.titel); };
}

}  // namespace explorertest
