#pragma once
// The user's settings store of the windowed program, kept apart from the options file (the recent
// albums, the main window's place on the screen): "Brisora.ini" in the program folder, so that a
// program folder of its own ($BRISORA_HOME) has settings of its own too.

#include <QSettings>

namespace hauptfenster {

// The store; on the first use in the default program folder it takes over the settings that
// earlier versions kept in the user's configuration folder.
[[nodiscard]] QSettings Benutzereinstellungen();

}  // namespace hauptfenster
