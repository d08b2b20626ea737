#pragma once
// OpenEXR files as the picture helper (`brisora-bildwerk`, `FreeImageBildwerk.h`) reads them: by
// OpenEXR's own scan-line and tile reading, a chunk at a time, once our walk found every chunk of
// the picture in its place (`ExrDatei.h`). Each chunk is decoded into a buffer of one chunk and
// taken from there into the picture's tone mapping (`Tonabbildung.h`), which keeps it in the
// picture's 4 bytes a pixel; a chunk that does not decode ends the read where it is met. So a
// file whose chunks lie costs what it takes to find the first that does not decode, and an honest
// one the picture's 4 bytes a pixel and a chunk. OpenEXR is linked into the helper alone.

#include <cstdint>
#include <optional>

#include "imaging/Bildkopf.h"
#include "imaging/ExrDatei.h"
#include "imaging/Tonabbildung.h"

namespace imaging {

// The memory the reading of a picture whose header `kopf` describes takes beside the picture's
// `kExrBytesJePixel` (`BildwerkSpeicher`'s `daneben`): OpenEXR's buffers of one chunk, the floats
// a chunk is handed over in, and what the tone mapping keeps of each piece of a row.
inline constexpr uint64_t kExrBytesJePixel = 4;
[[nodiscard]] uint64_t ExrDaneben(const Exrkopf& kopf);

// The picture of an OpenEXR of `groesse` bytes whose header `kopf` describes, read through `lies`
// and tone mapped (`Tonabbildung::Fertig` done); nothing where OpenEXR refuses the file or one of
// its chunks, the file ends before the picture is whole, or the picture OpenEXR finds is of
// another size than `kopf` says.
[[nodiscard]] std::optional<Tonabbildung> DekodiereExr(const Kopfleser& lies, uint64_t groesse, const Exrkopf& kopf);

}  // namespace imaging
