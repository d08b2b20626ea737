#pragma once
// Loading picture files. A JPEG, PNG, TIFF or GIF is known by its contents, whatever its ending,
// and read by its one decoder (our JPEG codec, libpng, libtiff's first page, the GIF decoder): what
// that decoder refuses is refused, never tried another way. Any other file goes by its ending (the
// last four characters, lower-cased):
//   ".tif" "tiff" ".mng" ".png" "wbmp" ".pbm" ".pgm" ".ppm" "mraw" ".psd" "jbig" ".jbg" ".ras"
//   ".iff" ".lbm" ".cut" ".jpg" "jpeg"
//                                   by contents: FreeImage's rarer formats in its helper
//                                   (`FreeImageBildwerk.h`), our TGA or PCX reader, a BMP
//   ".bmp" ".gif" ".ico"            the platform loader's way by contents: icons and cursors by the
//                                   icon reader (`IcoDatei.h`), BMP and GIF by `platform::LadePlattformbild`
//   ".wmf" ".emf"                   notice 2 (`Ladeumgebung::hinweis`), then the platform loader's way
//   ".tga" ".pcx"                   our own readers
// The caller's path is never changed; a missing file is looked for by the environment's
// `sucheDatei`, and the readers' messages go to its `spur`. The environment's `halt`, and any stop
// put up for the thread (`platform::Lesehalt`), end the read inside its decoder.

#include <cstdint>
#include <string>

#include "imaging/Leseergebnis.h"
#include "imaging/Verkleinerung.h"
#include "platform/Ladeumgebung.h"
#include "platform/Picture.h"

namespace imaging {

// The picture of the file with how its read ended (`Leseergebnis.h`): `Bild`; `KeinBild` for a
// missing file or one that nothing can read; `ZuGross` with the size its header declares beyond
// the pixel limit; `NichtJetzt` or `OhneHelfer` where the helper of its kind was kept from its end
// or is not there; `Angehalten` for a read stopped. When the loader of the ending gives no picture,
// the file is tried by its contents:
// FreeImage's helper for the formats we do not read ourselves, our TGA or PCX reader or the
// platform loader's way for such a file under another ending. A file our JPEG, PNG, TIFF, TGA, PCX,
// BMP, GIF or icon reader takes for its format and refuses (damaged, truncated, too large, more work than its
// picture is worth) gives no picture and is not read another way: a picture that does not decode whole
// never comes out. A photo comes out upright by its EXIF orientation, a picture
// with transparent pixels with its alpha channel (`Picture::alpha`). Every file is opened by
// `platform::OeffneZumLesen`, so a named pipe under a picture's name is refused, never waited on.
// Shows nothing; a WMF or EMF file asks the environment for its notice.
// `fuer` (optional) names the one size the picture is drawn at (`Verkleinerung`): a PNG then
// comes as the smaller picture that stretches to the same pixels there (`LadePngFuer`), and so
// does a JPEG whose EXIF orientation does not turn it (`LoadJPGGestrecktAus`), each read without
// its whole bitmap, and a WebP, decoded at that size by libwebp in the helper (`LiesImBildwerk`);
// every other file comes whole, as without it.
[[nodiscard]] Leseergebnis LadeBildDatei(std::string pfad, const platform::Ladeumgebung& umgebung,
                                         const Verkleinerung* fuer = nullptr);
// `LadeBildDatei` of a photo a tool writes pictures from (the red-eye tool, the split, the batch
// run and the resize run): its picture, and where it came out its metadata (`Bildmetadaten`), both
// from the one open file, so a file replaced meanwhile never gives another file's metadata.
[[nodiscard]] Leseergebnis LadeFoto(std::string pfad, const platform::Ladeumgebung& umgebung);
// The same for the open file `fd` (the caller's; its offset untouched), read as the file `name`
// would be: its ending chooses the reader. Nothing is looked for.
[[nodiscard]] Leseergebnis LadeBildAus(int fd, const std::string& name, const platform::Ladeumgebung& umgebung,
                                       const Verkleinerung* fuer = nullptr);
// How `LadeBildAus(fd, name, {})` ends (its `ausgang`), told the cheapest way the file's reader
// offers: a JPEG by its contents is decoded without its picture being made (`IstJpegGanzAus`), a
// WebP is decoded for a box of one pixel (every byte of it read all the same), any other file is
// read.
[[nodiscard]] Leseausgang LeseausgangAus(int fd, const std::string& name);

}  // namespace imaging
