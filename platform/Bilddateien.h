#pragma once
// The platform's picture loader and a picture's own save, in place of the system's: loading reads
// BMP files by the program's own reader (`BmpDatei.h`, bounded by the pixel limit and the file's
// bytes, straight from the file) and GIF files (their first frame on their screen, decoded alone by
// the program's one GIF decoder), recognised by their contents, into picture objects (pictures with
// transparent pixels with their alpha channel); any other content (a JPEG among them, which only
// the program's own JPEG decoder reads, and icons, which the icon reader above this layer reads
// with their PNG pictures), a missing file, one that is no regular file (a named pipe is never
// waited on) or a damaged one raises an error, a BMP that ends before its last row among them. WMF
// and EMF are not read: Linux has no metafile renderer. Saving writes a picture's bitmap as a BMP
// file.

#include <string>

#include "platform/Picture.h"

namespace platform {

// Raises `Laufzeitfehler` 53 for a missing file and 481 for content it cannot read.
[[nodiscard]] PicturePtr LadePlattformbild(const std::string& pfad);

// Writes the picture's bitmap (any depth, with its colour table) as a BMP file, through a
// temporary file so that a failed write keeps an old file. Raises `Laufzeitfehler` 75 when the
// file cannot be written and 481 for a picture without pixels.
void SavePicture(const Picture& picture, const std::string& pfad);

// Puts a copy of the bitmap on the clipboard; False when no clipboard is reachable (no graphical
// application object exists).
[[nodiscard]] bool LegeInZwischenablage(const Bitmap& bitmap);

}  // namespace platform
