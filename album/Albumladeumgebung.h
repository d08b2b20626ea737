#pragma once
// The environment the program's picture loads run in: moved files are looked for (`SucheDatei`),
// the readers' messages go to the trace log while `kern().Testmodus` is on, notices go to the
// registered notice service unless switched off (`HinweisAus`), and texts are in the language of
// the options. The search takes the album's folder, and the texts their language, as they are
// when the environment is made: one made on the window's thread may be handed to a worker while
// the album changes. The log and the notices read the program's state when they are called.

#include <functional>
#include <memory>
#include <string>

#include "album/Nebenlauf.h"
#include "platform/Ladeumgebung.h"

namespace album {

[[nodiscard]] platform::Ladeumgebung Ladeumgebung();

// "Das Bild wird gelesen ..." in the language of the options.
[[nodiscard]] std::string BildWirdGelesen();

// Reads the user's files with `lesen` as a job away from the window's thread (`Nebenher`), the
// program showing how far it got, saying `text`: the window answers while a picture is decoded.
// `lesen` gets the environment made here on the calling thread; its notices are kept and shown on
// the window's thread once `lesen` has ended, then `danach` runs there. Not `vollendet` when the
// user stopped it: what `lesen` made is the caller's to drop.
using Leseschritt = std::function<void(const platform::Ladeumgebung& umgebung, Fortgang& fortgang)>;
void LiesNebenher(Leseschritt lesen, Danach danach, const std::string& text = BildWirdGelesen());

// THE FORM THAT WAITS (`Nebenlauf.h`), kept only until its last callers go on in a continuation;
// never use it in new code. False when the user stopped the read.
[[nodiscard]] bool LiesNebenher(const Leseschritt& lesen, const std::string& text = BildWirdGelesen());

}  // namespace album
