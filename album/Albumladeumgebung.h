#pragma once
// The environment the program's picture loads run in: moved files are looked for (`SucheDatei`),
// the readers' messages go to the trace log while `kern().Testmodus` is on, notices go to the
// registered notice service unless switched off (`HinweisAus`), and texts are in the language of
// the options. The search takes the album's folder, and the texts their language, as they are
// when the environment is made: one made on the window's thread may be handed to a worker while
// the album changes. The log and the notices read the program's state when they are called.

#include <functional>
#include <string>

#include "album/Nebenlauf.h"
#include "platform/Ladeumgebung.h"

namespace album {

[[nodiscard]] platform::Ladeumgebung Ladeumgebung();

// "Das Bild wird gelesen ..." in the language of the options.
[[nodiscard]] std::string BildWirdGelesen();

// Reads the user's files with `lesen` as one job away from the window's thread (`Nebenher`) and
// returns at once; the program shows how far it got, saying `text`. `lesen` gets the environment
// made here on the calling thread, and the job's progress and stop; it takes what it needs by value
// and hands what it made over through shared state. Once it has ended, the notices it kept are
// shown and `danach` runs on the window's thread: true when the read ran to its end, false when
// the user stopped it (what `lesen` made is then the caller's to drop). What `lesen` threw is
// thrown there, before `danach`.
void LiesNebenher(std::function<void(const platform::Ladeumgebung& umgebung, Fortgang& fortgang)> lesen,
                  std::function<void(bool gelesen)> danach, std::string text = BildWirdGelesen());

}  // namespace album
