/*
 * Enters a factory under kProgId that builds a BRimage on the container passed in.
 */
#include "controls/imagebox/Bibliothek.h"

#include "controls/imagebox/BRimage.h"

namespace bildbox {

void Registriere(steuerung::Steuerregister& registry)
{
    registry.Registriere(kProgId, [](QWidget* container) { return new BRimage(container); });
}

}  // namespace bildbox
