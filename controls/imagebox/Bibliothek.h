#pragma once
// The control library `brimage` (type library `BrisoraImage`): its one class `BRimage` under the
// ProgID "BrisoraImage.BRimage".

#include "controls/host/Steuerregister.h"

namespace bildbox {

inline constexpr const char* kProgId = "BrisoraImage.BRimage";

// Registers the class directly (for a program or test that links the library's core).
void Registriere(steuerung::Steuerregister& registry);

}  // namespace bildbox
