#pragma once
// Whether a file is a sound the program plays: the one judgement behind what a page open names as
// not playable, what an album save copies into the album's folder, what the web export publishes
// as a page sound, the explorer's sound information and every open for playing. It is made in the
// helper process, bounded in time and memory (`Klangurteil.h`); a file judged once is not judged
// again while it keeps its device, inode, size and time. The wait is bounded, but it is a wait:
// the window's thread asks `GemerkterKlang` and leaves the rest to a worker.

#include <optional>
#include <string>

#include "platform/Klangurteil.h"

namespace platform {

// The judgement of the open regular file `fd` (the caller's; it stays open): `Unlesbar` for
// anything else, and for a file whose judgement took more than its bounds.
[[nodiscard]] Klangbefund PruefeKlang(int fd);
// The same for the file at `pfad`, opened once with `OeffneZumLesen`.
[[nodiscard]] Klangbefund PruefeKlang(const std::string& pfad);
// The judgement of the file at `pfad` made before and still good; none without waiting for one.
[[nodiscard]] std::optional<Klangbefund> GemerkterKlang(const std::string& pfad);

// True for a sound the program plays: one libsndfile decodes at a rate and channel count the
// output takes, a standard MIDI file of at most `kMidiGroessteDatei` bytes, or one Qt's media
// backend decodes. False for a folder, a missing file, a named pipe, a text under a sound's name
// and anything else.
[[nodiscard]] bool IstSpielbarerKlang(int fd);
[[nodiscard]] bool IstSpielbarerKlang(const std::string& pfad);

}  // namespace platform
