#pragma once
// SGI pictures of 16 bits a channel, which FreeImage's SGI reader refuses: the helper hands the
// reader the same picture at 8 bits a channel (the high byte of each sample, as the program reads
// every 16-bit picture), verbatim, so that it reads it as any SGI of 8 bits.

#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/Bildkopf.h"

namespace imaging {

// Whether the SGI file of `groesse` bytes has 2 bytes a channel.
[[nodiscard]] bool IstSgiMit16Bit(const Kopfleser& lies, uint64_t groesse);

// The file's picture as a verbatim SGI of 1 byte a channel; nothing for a file whose rows are not
// all there (cut short, or a run-length row that ends before its picture's width or runs past it),
// told before that picture is made: verbatim rows by the file's size, run-length rows by walking
// each code (one that rows share once).
[[nodiscard]] std::optional<std::vector<uint8_t>> SgiMit8Bit(const Kopfleser& lies, uint64_t groesse);

}  // namespace imaging
