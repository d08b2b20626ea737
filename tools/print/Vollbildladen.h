#pragma once
// Reading a picture file at full size as the print sheet and the AVI maker do: JPEG through our
// codec straight into the section, every other format through the general loader. A user's file:
// the callers read it away from the window's thread (`album::LiesNebenher`), which hands them the
// environment.

#include <cstdint>
#include <memory>
#include <string>

#include "imaging/cDIBSection.h"
#include "platform/Ladeumgebung.h"

namespace druck {

// The picture as a 24-bit section (BGR, bottom-up, rows padded to 4 bytes); false, with the
// section holding no picture, when no reader can read the file.
bool LadeVollbild(imaging::cDIBSection& dib, const std::string& pfad, const platform::Ladeumgebung& umgebung);

// The picture as it is printed at breite × hoehe pixels (the printed size at the printer's
// resolution): no larger than that on either side, nor than the file's picture, each pixel the mean
// of the area it stands for; a JPEG decoded by the codec at the reduction that still gives that
// size. nullptr when no reader can read the file.
[[nodiscard]] std::unique_ptr<imaging::cDIBSection> LadeDruckbild(const std::string& pfad, int32_t breite, int32_t hoehe,
                                                                  const platform::Ladeumgebung& umgebung);

}  // namespace druck
