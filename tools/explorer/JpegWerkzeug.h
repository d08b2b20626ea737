#pragma once
// The explorer's JPEG encoder for thumbnails, through libjpeg-turbo, into bytes in memory.

#include <cstdint>
#include <optional>

#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"

namespace explorer {

// The section as a JPEG stream with the quality (1 to 100) and 4:2:0 subsampling; nullopt when the
// section is empty or the encoder fails.
[[nodiscard]] std::optional<platform::Bytes> KodiereJpeg(const imaging::cDIBSection& dib, int qualitaet);

}  // namespace explorer
