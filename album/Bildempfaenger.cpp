/*
 * Connects the picture chooser with a receiver: the paths go over in one call, and an empty choice
 * ends before it.
 */
#include "album/Bildempfaenger.h"

#include "album/Dialoge.h"

namespace album {

bool WaehleBilderFuer(IBildempfaenger& empfaenger)
{
    const Bildwahl wahl = DialogMedienOeffnen();
    if (wahl.dateien.empty())
        return false;
    empfaenger.NimmBilderAuf(wahl.dateien);
    return true;
}

}  // namespace album
