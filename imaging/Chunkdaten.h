#pragma once
// Whether the chunks of an IFF, JNG or MNG file hold what FreeImage's decoder reads of
// them for its picture, walked as that decoder walks them: a chunk it would seek or read past the
// file's end for, or a picture whose rows its data cannot hold, is refused before the decoder
// allocates anything (`FreeImageBildwerk.h`), where it would read nothing for long, allocate as much
// as a length says, or allocate and clear its whole picture first.

#include <cstdint>

#include "imaging/Bildkopf.h"

namespace imaging {

// An IFF (ILBM or PBM) of `groesse` bytes: its chunks as the FORM's length counts them, each within
// the file, up to the picture data (BODY) after a header (BMHD) of a depth the decoder takes and a
// compression that exists (none or ByteRun1), holding at least what its rows take: their bytes, or
// in ByteRun1 2 bytes for every 128 of a row.
[[nodiscard]] bool IffDatenDa(const Kopfleser& lies, uint64_t groesse);

// A JNG or MNG of `groesse` bytes: its chunks, each with its data and check sum within the file,
// up to the end of its first picture (IEND).
[[nodiscard]] bool MngDatenDa(const Kopfleser& lies, uint64_t groesse);

}  // namespace imaging
