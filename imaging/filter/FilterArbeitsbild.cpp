#include "imaging/filter/FilterArbeitsbild.h"

#include "platform/Ereignisse.h"

namespace imaging::filter {

void Melde(int32_t& progress, int32_t wert)
{
    progress = wert;
    platform::DoEvents();
}

}  // namespace imaging::filter
