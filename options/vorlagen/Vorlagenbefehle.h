#pragma once
// The template commands of the options dialog's template panel that go beyond one file operation:
// they ask the user (choice in the catalogue, file dialogs) and give back what failed, for the
// dialog to show. The dialog's own
// steps around them (apply first, close first, play mode off) stay with the dialog.

#include "album/Ergebnis.h"

namespace vorlagen {

// The user chooses a catalogue template (its preview picture stands for it) and a ".brv" file to
// export it to (the template's name proposed). Cancelling either ends without a message; a
// template that cannot be read leaves its message. True when an archive was written.
[[nodiscard]] album::Ergebnis<bool> VorlageExportieren();

// The user chooses a ".brv" file, which is imported into the catalogue; a refusal leaves its
// message ("Achtung"/"Attention"). True when a template was imported.
[[nodiscard]] album::Ergebnis<bool> VorlageImportieren();

}  // namespace vorlagen
