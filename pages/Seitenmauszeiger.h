#pragma once
// The mouse pointer of every open page at once: the cross while an insert tool is armed, the
// arrow once an element is selected, the default for the pointer tool.

#include <cstdint>

namespace seiten {

// Sets the pointer number (0 default, 1 arrow, 2 cross) on the surface of every slot in use;
// free slots and slots without a surface are passed over.
void SetzeMauszeigerAlleSeiten(int16_t zeiger);

}  // namespace seiten
