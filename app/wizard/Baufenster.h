#pragma once
// The album building with a progress window: the building can take seconds (every picture is
// decoded and placed), so a window over the main window says what is being done and how far.

#include <functional>

#include "app/wizard/Assistentdaten.h"
#include "export/Generatorschritte.h"

class QWidget;

namespace assistent {

// Builds the album of the wizard's `daten` (see Albumbau.h) under a modal progress window over
// `eltern` and the hourglass, and returns after its first step; the window closes when the building
// ends, and then `danach` hears whether the whole album was built and written. The special pages
// are made with `generator`.
void BaueAlbumMitFortschritt(QWidget* eltern, const Uebergabe& daten, webexport::Generatordienste generator,
                             std::function<void(bool fertig)> danach = {});

}  // namespace assistent
