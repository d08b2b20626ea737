#pragma once
// What the explorer window keeps besides its controls: the chooser's hand-back, the unload request
// of the options dialog, its remembered options and the temporary folder. Each explorer window
// owns one.

#include <string>

#include "tools/explorer/ExplorerOptionen.h"

namespace explorer {

struct Explorerdaten {
    std::string ExplorerAuswahl;  // "" cancelled, else folder and ";"-joined names
    bool ExplorerEntladen = false;
    tExplorerOptionen ExplorerOptionen;
    std::string TempPfad;  // with a trailing '/'
};

}  // namespace explorer
