#pragma once
// The album building with a progress window: the building can take seconds (every picture is
// decoded and placed), so a window over the main window says what is being done and how far.

class QWidget;

namespace assistent {

// Builds the wizard's album (see Albumbau.h) under a modal progress window over `eltern` and the
// hourglass; the window closes when the building ends. True when the whole album was built and
// written.
bool BaueAlbumMitFortschritt(QWidget* eltern);

}  // namespace assistent
