#pragma once
// Pictures the panorama control cannot show (icons, metafiles, PNG) offered as JPEG files: which
// files need it, the free name beside the source, and the conversion itself. The source stays.

#include <optional>
#include <string>

namespace panoramadialog {

// Whether the file's type needs converting: the last three characters, lower-cased, are "ico",
// "wmf", "png" or "emf".
[[nodiscard]] bool BrauchtJpeg(const std::string& pfad);

// The first name that no file has, in the source's folder: the path without its last four
// characters, then a counter text and ".jpg". The counter text grows by the next number on each
// try, so blick.png gives blick.jpg, blick1.jpg, blick12.jpg, blick123.jpg, …
[[nodiscard]] std::string FreierJpegName(const std::string& pfad);

// Reads the file and writes it as JPEG of quality 98 under its free name. The new path, or none
// when the file cannot be read or the JPEG cannot be written (then nothing is left behind).
[[nodiscard]] std::optional<std::string> WandleInJpeg(const std::string& pfad);

}  // namespace panoramadialog
