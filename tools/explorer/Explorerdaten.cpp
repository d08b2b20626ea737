/*
 * Keeps one shared `Explorerdaten`, created on first use; a reset overwrites it in place, so
 * references stay valid.
 */
#include "tools/explorer/Explorerdaten.h"

namespace explorer {

Explorerdaten& explorerDaten()
{
    static Explorerdaten daten;
    return daten;
}

void SetzeExplorerdatenZurueck()
{
    explorerDaten() = Explorerdaten{};
}

}  // namespace explorer
