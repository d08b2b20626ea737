#pragma once
// The program's sound device: wave and compressed sounds through Qt Multimedia. MIDI needs a
// synthesiser this build does not carry; a MIDI file is refused, with a notice the first time.

#include <memory>

#include "pages/Seitenklang.h"

namespace seiten {

[[nodiscard]] std::shared_ptr<IKlanggeraet> NeuesKlanggeraet();

}  // namespace seiten
