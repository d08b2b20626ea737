#pragma once
// The batch resize of the start mode "/g" for one picture file, by the settings of `Groessenwahl`:
// the picture is loaded, stretched to its new size (nearest pixels, no averaging) and written
//   - over the file itself when "Originale Dateien überschreiben" is ticked and the program writes
//     its format (".bmp", ".jpg", "jpeg", ".png", ".tif", "tiff"); a picture of any other format
//     becomes a JPEG beside it, "<name>.jpg", "<name>1.jpg", … (the first free name);
//   - otherwise as a new file beside it, "<name>_<width>x<height>" and the source's ending (".jpg"
//     for a format the program does not write), "<name>_<width>x<height>1.<ending>", … when taken.
// JPEG is written at quality 90. Every file goes through the atomic writer, so a failed write leaves
// the source as it was, and a file the user may not write is refused, never replaced.

#include <string>

#include "tools/editor/Groessenwahl.h"

namespace editor {

// Resizes one file. Returns the path written, or "" after reporting (naming the file) a picture
// that cannot be read, a size that cannot be made, or a file that cannot be written.
std::string AendereGroesse(const Groessenwahl& wahl, const std::string& pfad);

}  // namespace editor
