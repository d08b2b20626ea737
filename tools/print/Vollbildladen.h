#pragma once
// Reading a picture file at full size as the print sheet and the AVI maker do: JPEG through our
// codec straight into the section, every other format through the general loader; away from the
// window's thread (`imaging::LiesAbseits`).

#include <string>

#include "imaging/cDIBSection.h"

namespace druck {

// The picture as a 24-bit section (BGR, bottom-up, rows padded to 4 bytes); false, with the
// section holding no picture, when no reader can read the file.
bool LadeVollbild(imaging::cDIBSection& dib, const std::string& pfad);

}  // namespace druck
