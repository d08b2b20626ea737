#pragma once
// The control library `spherama` (type library "Spherama"): its one class `Panorbit` under the
// ProgID "Spherama.Panorbit", and its two property pages; the class lists only the first.

#include "controls/host/Steuerregister.h"

namespace panorama {

inline constexpr const char* kProgId = "Spherama.Panorbit";
inline constexpr const char* kSeite1 = "Spherama.PropertyPage1";
inline constexpr const char* kSeite2 = "Spherama.PropertyPage2";

void Registriere(steuerung::Steuerregister& registry);
// A new property page of the library by name; none for a name it does not have.
[[nodiscard]] steuerung::Eigenschaftsfenster ErzeugeSeite(const QString& name, QWidget* eltern);

}  // namespace panorama
