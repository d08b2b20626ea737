#include "controls/panorama/Bibliothek.h"

#include "controls/panorama/Panorbit.h"

namespace panorama {

void Registriere(steuerung::Steuerregister& registry)
{
    registry.Registriere(kProgId, [](QWidget* container) { return new Panorbit(container); });
}

}  // namespace panorama
