#pragma once
// The control library `spherama` (type library "Spherama"): its one class `Panorbit` under the
// ProgID "Spherama.Panorbit".

#include "controls/host/Steuerregister.h"

namespace panorama {

inline constexpr const char* kProgId = "Spherama.Panorbit";

void Registriere(steuerung::Steuerregister& registry);

}  // namespace panorama
