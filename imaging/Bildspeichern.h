#pragma once
// Saving pictures by the ending of the file name (the last four characters, lower-cased):
// ".jpg" "jpeg" JPEG with the quality (the editor's JPEG writer first, our codec when it fails),
// "&jpg" JPEG for sections only, ".bmp" BMP, ".png" PNG and ".tif" "tiff" TIFF with 24 bits a
// pixel; any other ending writes nothing and gives False. Every writer goes through a temporary
// file, so a failed save leaves an old file as it was. Nothing is shown, nothing is raised.

#include <cstdint>
#include <string>

#include "imaging/JpegSchreiber.h"
#include "imaging/cDIBSection.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"

namespace imaging {

// Saves the box's picture (its `Picture`, not what was drawn on the box).
bool SpeichereBild(const platform::PictureBox& box, const std::string& dateiname, int32_t qualitaet);
bool SpeichereBild(const platform::PicturePtr& picture, const std::string& dateiname, int32_t qualitaet);
// Saves the section; the section is not changed. A JPEG goes to `ersterJpegSchreiber` first.
bool SpeichereDIB(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet,
                  const frmGDIPlusRotateJPGLoosless& ersterJpegSchreiber = {});

}  // namespace imaging
