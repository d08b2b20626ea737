#pragma once
// A dynamic array as the options file stores it: any number of dimensions, each with its element
// count and lower bound, and the elements in index order (first index fastest). No dimension
// means the array was never dimensioned.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace album {

struct VbDimension {
    int32_t Anzahl = 0;
    int32_t Untergrenze = 0;
    bool operator==(const VbDimension&) const = default;
};

template <class T>
struct VbFeld {
    std::vector<VbDimension> Dimensionen;
    std::vector<T> Werte;

    // A one-dimensional array with the indexes untergrenze .. untergrenze + anzahl - 1.
    static VbFeld Eindimensional(int32_t untergrenze, int32_t anzahl, T wert = T{})
    {
        return VbFeld{{{anzahl, untergrenze}}, std::vector<T>(static_cast<size_t>(anzahl), wert)};
    }
    bool operator==(const VbFeld&) const = default;
};

}  // namespace album
