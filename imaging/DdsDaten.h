#pragma once
// Whether a DDS holds the bytes of the picture its header declares, by its kind: FreeImage's reader
// allocates the picture before it reads them.

#include <cstdint>

#include "imaging/Bildkopf.h"

namespace imaging {

// A DDS of `groesse` bytes: the top level of its picture after the header of 128 bytes, at its
// kind's bytes: 8 a block of 4 × 4 pixels in DXT1, 16 in DXT3 and DXT5, its bits a pixel as they
// stand (whole blocks and their rows only, as the reader reads them). True for a kind the reader
// does not decode (its reader refuses it) and for a header too short to tell.
[[nodiscard]] bool DdsDatenDa(const Kopfleser& lies, uint64_t groesse);

}  // namespace imaging
