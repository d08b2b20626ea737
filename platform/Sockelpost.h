#pragma once
// Lines between the program and a helper that serves it (`Hilfsdienst.h`, `Hilfsprozess.h`), over
// a local socket that can carry an open file along: the side that receives it gets a descriptor
// of its own.

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform {

// Sends `zeile` and its end, with `datei` along where it is a descriptor (the caller's stays
// open). True when the whole line went.
[[nodiscard]] bool SendeZeile(int sockel, const std::string& zeile, int datei = -1);

// Reads what the socket holds, up to `n` bytes, into `puffer`; the count read, 0 at the other
// side's end, -1 on a fault. A descriptor sent along goes into `*datei` where that is still -1,
// and is closed otherwise (also where `datei` is null).
[[nodiscard]] ssize_t Empfange(int sockel, char* puffer, size_t n, int* datei);

}  // namespace platform
