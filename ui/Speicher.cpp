/*
 * Ignores the requested amount and runs only the status hook.
 */
#include "ui/Speicher.h"

#include "album/Haken.h"

namespace ui {

void SpeicherOptimieren(int)
{
    album::haken().StatusAktualisieren();
}

}  // namespace ui
