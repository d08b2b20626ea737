#pragma once
// A fuzz target's input as the readers read a file (`imaging::Kopfleser`): false for bytes past
// its end.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "imaging/Bildkopf.h"

namespace fuzzhilfe {

inline imaging::Kopfleser Speicherleser(const uint8_t* daten, size_t groesse)
{
    return [daten, groesse](uint64_t stelle, uint8_t* ziel, size_t n) {
        if (stelle > groesse || n > groesse - stelle)
            return false;
        std::copy_n(daten + stelle, n, ziel);
        return true;
    };
}

}  // namespace fuzzhilfe
