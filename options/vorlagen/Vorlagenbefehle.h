#pragma once
// The template commands of the options dialog's template panel that go beyond one file operation:
// they ask the user (choice in the catalogue, file dialogs) and show what failed. The dialog's own
// steps around them (apply first, close first, play mode off) stay with the dialog.

namespace vorlagen {

// The user chooses a catalogue template (its preview picture stands for it) and a ".brv" file to
// export it to (the template's name proposed). Cancelling either ends without a message; a
// template that cannot be read is reported. True when an archive was written.
bool VorlageExportieren();

// The user chooses a ".brv" file, which is imported into the catalogue; a refusal is reported.
// True when a template was imported.
bool VorlageImportieren();

}  // namespace vorlagen
