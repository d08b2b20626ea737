#pragma once
// The control library `GifFx` (type library `GifFx`): its one class `uscGifFx` under the ProgID
// "GifFx.uscGifFx".

#include "controls/host/Steuerregister.h"

namespace gifbild {

inline constexpr const char* kProgId = "GifFx.uscGifFx";

void Registriere(steuerung::Steuerregister& registry);

}  // namespace gifbild
