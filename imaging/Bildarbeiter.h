#pragma once
// What a picture read on the program's pool (`platform/Arbeitsauftrag.h`) needs of the window:
// a notice it asks for shows from the window's event loop.

#include "platform/Ladeumgebung.h"

namespace imaging {

// `umgebung` for a read on one of the pool's threads: a notice it asks for is a window, which
// shows from the event loop of the window's thread.
[[nodiscard]] platform::Ladeumgebung MitHinweisenImFenster(platform::Ladeumgebung umgebung);

}  // namespace imaging
