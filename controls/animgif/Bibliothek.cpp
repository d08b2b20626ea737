/*
 * Enters a factory under the ProgID that makes a new control for a container.
 */
#include "controls/animgif/Bibliothek.h"

#include "controls/animgif/uscGifFx.h"

namespace gifbild {

void Registriere(steuerung::Steuerregister& registry)
{
    registry.Registriere(kProgId, [](QWidget* container) { return new uscGifFx(container); });
}

}  // namespace gifbild
