#pragma once
// What the explorer window keeps besides its controls: the chooser's hand-back, the unload request
// of the options dialog, its remembered options and the temporary folder. Each explorer window
// owns one.

#include <string>

#include "album/Dialoge.h"
#include "tools/explorer/ExplorerOptionen.h"

namespace explorer {

struct Explorerdaten {
    album::Bildwahl ExplorerAuswahl;  // empty when cancelled
    bool ExplorerEntladen = false;
    tExplorerOptionen ExplorerOptionen;
    std::string TempPfad;  // with a trailing '/'
};

}  // namespace explorer
