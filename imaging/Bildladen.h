#pragma once
// Loading picture files by their ending (the last four characters, lower-cased):
//   ".tif" "tiff" ".mng"            first page of a multi-page file (FreeImage)
//   ".jpg" "jpeg"                   JPEG codec, else the platform loader
//   ".png" "wbmp" ".pbm" ".pgm" ".ppm" "mraw" ".psd" "jbig" ".jbg" ".ras" ".iff" ".lbm" ".cut"
//                                   FreeImage
//   ".bmp" ".gif" ".ico"            platform loader
//   ".wmf" ".emf"                   notice 2 (unless switched off), then the platform loader
//   ".tga" ".pcx"                   our own readers
// The caller's path is never changed; a moved file is looked for with `SucheDatei`.

#include <cstdint>
#include <string>

#include "platform/Picture.h"
#include "platform/PictureBox.h"

namespace imaging {

// The picture of the file, or nullptr for a missing file or one that nothing can read. When the
// loader of the ending gives no picture, the file is tried by its contents: FreeImage for the
// formats we do not read ourselves, our TGA or PCX reader or the platform loader for such a file
// under another ending. A file our TGA, PCX, BMP or GIF reader takes for its format and refuses
// (damaged, truncated, too large) gives nullptr and is not read another way: a picture that does
// not decode whole never comes out. A photo comes out upright by its EXIF orientation, a picture
// with transparent pixels with its alpha channel (`Picture::alpha`). Every file is opened by
// `platform::OeffneZumLesen`, so a named pipe under a picture's name is refused, never waited on.
// Shows nothing but the notice of WMF and EMF files.
[[nodiscard]] platform::PicturePtr LadeBildDatei(std::string pfad);

// Loads the file into the box and returns whether a picture was placed there. Endings outside
// the table give False and leave the box alone (no load by contents). A JPEG that cannot be put
// into the box shows the failure message (in the user's language) and gives False. Width, height
// and mode are accepted and not used.
bool Loadpicture(platform::PictureBox& box, std::string pfad, int32_t breite = 0, int32_t hoehe = 0,
                 int32_t modus = 0);

}  // namespace imaging
