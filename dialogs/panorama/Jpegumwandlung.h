#pragma once
// Pictures the panorama control cannot show (icons, metafiles, PNG) are offered as JPEG copies
// (imaging/Jpegkopie.h): which files need it.

#include <string>

namespace panoramadialog {

// Whether the file's type needs converting: the last three characters, lower-cased, are "ico",
// "wmf", "png" or "emf".
[[nodiscard]] bool BrauchtJpeg(const std::string& pfad);

}  // namespace panoramadialog
