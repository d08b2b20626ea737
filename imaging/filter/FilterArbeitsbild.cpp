/*
 * Writes the caller's progress value before reporting the step, so the report follows the update.
 */
#include "imaging/filter/FilterArbeitsbild.h"

#include "platform/Schrittmeldung.h"

namespace imaging::filter {

void Melde(int32_t& progress, int32_t wert)
{
    progress = wert;
    platform::MeldeSchritt();
}

}  // namespace imaging::filter
