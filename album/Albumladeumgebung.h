#pragma once
// The environment the program's picture loads run in: moved files are looked for (`SucheDatei`),
// the readers' messages go to the trace log while `kern().Testmodus` is on, notices go to the
// registered notice service unless switched off (`HinweisAus`), and texts are in the language of
// the options. The search takes the album's folder, and the texts their language, as they are
// when the environment is made: one made on the window's thread may be handed to a worker while
// the album changes. The log and the notices read the program's state when they are called.

#include "platform/Ladeumgebung.h"

namespace album {

[[nodiscard]] platform::Ladeumgebung Ladeumgebung();

}  // namespace album
