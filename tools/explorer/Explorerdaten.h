#pragma once
// The process-wide values the explorer shares with other windows: the chooser's hand-back, the
// unload request of the options dialog, the full-window view's picture, the print list, the
// explorer's remembered options and the temporary folder.

#include <string>

#include "tools/explorer/ExplorerOptionen.h"

namespace explorer {

struct Explorerdaten {
    std::string ExplorerAuswahl;  // "" cancelled, else folder and ";"-joined names
    bool ExplorerEntladen = false;
    std::string VollbildPfad;
    std::string Druckdateien;
    tExplorerOptionen ExplorerOptionen;
    std::string TempPfad;  // with a trailing '/'
};

[[nodiscard]] Explorerdaten& explorerDaten();
// A clean state for tests.
void SetzeExplorerdatenZurueck();

}  // namespace explorer
