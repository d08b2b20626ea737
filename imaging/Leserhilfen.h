#pragma once
// Small helpers shared by the PCX and TGA readers.

#include <cstdint>
#include <vector>

#include "platform/Picture.h"

namespace imaging::leser {

// The largest picture the readers decode, in pixels.
inline constexpr int64_t kGroesstePixelzahl = int64_t{1} << 26;

// Rows of `zeilenBytes` each, copied to rows padded to a multiple of 4, zero-filled; the order
// is kept, or reversed with `umkehren`. Empty when the data are shorter than the rows.
std::vector<uint8_t> Zeilen(const std::vector<uint8_t>& daten, int32_t zeilen, int32_t zeilenBytes, bool umkehren);

// A picture of the top-left width × height pixels of the bitmap module's current bitmap.
platform::PicturePtr BildAusAktuellerBitmap(int32_t breite, int32_t hoehe);

}  // namespace imaging::leser
