#pragma once
// Saving pictures by the ending of the file name (the last four characters, lower-cased):
// ".jpg" "jpeg" JPEG with the quality (the editor's JPEG writer first, our codec when it fails),
// "&jpg" JPEG for sections only, ".bmp" BMP, ".png" PNG and ".tif" "tiff" TIFF with 24 bits a
// pixel; any other ending writes nothing and gives False. Every writer goes through a temporary
// file, so a failed save leaves an old file as it was. Nothing is shown, nothing is raised. The
// JPEG writers stop within a moment when a stop is put up for the thread (`platform::Lesehalt`);
// a stopped save writes nothing.

#include <cstdint>
#include <string>

#include "imaging/Bildmetadaten.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/cDIBSection.h"
#include "platform/Picture.h"

namespace imaging {

// Saves the picture (there are no picture boxes here to save). A file the user may not write is
// not replaced (False); a replaced one keeps its permission bits, as the atomic writer keeps them.
bool SpeichereBild(const platform::PicturePtr& picture, const std::string& dateiname, int32_t qualitaet);
// Saves the section; the section is not changed. A JPEG goes to `ersterJpegSchreiber` first.
bool SpeichereDIB(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet,
                  const frmGDIPlusRotateJPGLoosless& ersterJpegSchreiber = {});
// Saves the section as `SpeichereDIB` does, a JPEG with `metadaten` in it (`Bildmetadaten::KopfFuer`;
// without them where exiv2 cannot write them) in the same one write, so the file is never seen
// with the new picture and without them. A stop put up for the thread (`platform::Lesehalt`)
// ends the encoder and the write within a moment and leaves an old file as it was (false).
bool SpeichereDIBMit(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet,
                     const Bildmetadaten& metadaten);

}  // namespace imaging
