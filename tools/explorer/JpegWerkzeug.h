#pragma once
// The explorer's JPEG work on bytes in memory, through libjpeg-turbo: the header, decoding shrunk
// on load (the codec's own scaled decoding, much faster than decoding in full and reducing), the
// encoder for thumbnails.

#include <cstdint>
#include <optional>

#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"

namespace explorer {

struct JpegKopf {
    int32_t breite = 0;  // the upright size: swapped when the EXIF orientation turns a quarter
    int32_t hoehe = 0;
    int32_t mcuBreite = 8;  // the block size a lossless turn works in, by the colour subsampling
    int32_t mcuHoehe = 8;
};

// The header of a JPEG stream; nullopt for anything else.
[[nodiscard]] std::optional<JpegKopf> LeseJpegKopf(const platform::Bytes& jpeg);

// Decodes the stream into `ziel` at the reduction `imaging::JpegTeiler` chooses for a picture
// shown (upright) at `minBreite` × `minHoehe`, put upright by its EXIF orientation. A grey picture
// comes out as three equal channels. False for a foreign, damaged or truncated stream.
bool DekodiereVerkleinert(const platform::Bytes& jpeg, int32_t minBreite, int32_t minHoehe, imaging::cDIBSection& ziel);

// The section as a JPEG stream with the quality (1 to 100) and 4:2:0 subsampling; nullopt when the
// section is empty or the encoder fails.
[[nodiscard]] std::optional<platform::Bytes> KodiereJpeg(const imaging::cDIBSection& dib, int qualitaet);

}  // namespace explorer
