#pragma once
// The program's sound device: wave and compressed sounds through Qt Multimedia; MIDI sounds are
// rendered by the synthesiser into a wave file first, which then plays the same way.

#include <memory>

#include "pages/Seitenklang.h"

namespace seiten {

[[nodiscard]] std::shared_ptr<IKlanggeraet> NeuesKlanggeraet();

}  // namespace seiten
