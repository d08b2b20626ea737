#pragma once
// The album building with a progress window: the building can take seconds (every picture is
// decoded and placed), so a window over the main window says what is being done and how far.

#include "app/wizard/Assistentdaten.h"
#include "export/Generatorschritte.h"

class QWidget;

namespace assistent {

// Builds the album of the wizard's `daten` (see Albumbau.h) under a modal progress window over `eltern` and the
// hourglass; the window closes when the building ends. The special pages are made with `generator`.
// True when the whole album was built and written.
bool BaueAlbumMitFortschritt(QWidget* eltern, const Uebergabe& daten, webexport::Generatordienste generator);

}  // namespace assistent
