#pragma once
// The program's sound device: wave and compressed sounds play through the program's own sound
// output (`platform::Klangwiedergabe`); MIDI sounds are rendered by the synthesiser, and sounds
// libsndfile does not read (WMA, AAC, ...) decoded by Qt's media backend, into a wave file first,
// which then plays the same way. There is no MCI here, so the device type and the switches of
// one have no counterpart; a sound that cannot be played is named with the page's other
// unreadable files, once.

#include <memory>

#include "pages/Seitenklang.h"
#include "platform/Klangausgabe.h"

namespace seiten {

// `fabrik` connects each sound to the sound server (tests hand in a server of their own).
[[nodiscard]] std::shared_ptr<IKlanggeraet> NeuesKlanggeraet(platform::Klangstromfabrik fabrik = platform::Soundserver());

}  // namespace seiten
