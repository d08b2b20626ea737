#pragma once
// A JPEG copy beside a picture the browsers or the controls cannot show (icons, metafiles, PNG):
// the free name for it and the conversion. The source stays as it is.

#include <optional>
#include <string>

#include "platform/Ladeumgebung.h"

namespace imaging {

// The first name that no file has, in the source's folder: the path without its last four
// characters, then a counter text and ".jpg". The counter text grows by the next number on each
// try, so blick.png gives blick.jpg, blick1.jpg, blick12.jpg, blick123.jpg, …
[[nodiscard]] std::string FreierJpegName(const std::string& pfad);

// Reads the picture (`LadeBildDatei` in the environment) and writes it as a JPEG of quality 98 under
// its free name (an icon without its mask). Work beside the window (a job's): it decodes and writes.
// The new path, or none when the picture cannot be read or the JPEG cannot be written (then nothing
// is left behind).
[[nodiscard]] std::optional<std::string> WandleInJpeg(const std::string& pfad, const platform::Ladeumgebung& umgebung);

}  // namespace imaging
