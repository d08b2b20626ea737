#pragma once
// The template commands of the options dialog's template panel that go beyond one file operation:
// they ask the user (choice in the catalogue, file dialogs) and give back what failed, for the
// dialog to show. The dialog's own
// steps around them (apply first, close first, play mode off) stay with the dialog.

#include <functional>

#include "album/Ergebnis.h"

namespace vorlagen {

// How a template command ended, for the window's thread: true when it did its work, with what
// failed for the dialog to show.
using Befehlsende = std::function<void(album::Ergebnis<bool>)>;

// The user chooses a catalogue template (its preview picture stands for it) and a ".brv" file to
// export it to (the template's name proposed); the export runs beside the window and `danach`
// hears how it ended. Cancelling either choice ends without a message; a template that cannot be
// read leaves its message. True when an archive was written.
void VorlageExportieren(Befehlsende danach);

// The user chooses a ".brv" file, which is imported into the catalogue beside the window; `danach`
// hears how it ended, a refusal with its message ("Achtung"/"Attention"). True when a template was
// imported.
void VorlageImportieren(Befehlsende danach);

}  // namespace vorlagen
