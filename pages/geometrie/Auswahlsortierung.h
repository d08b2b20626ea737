#pragma once
// Sorting the selection before the order commands move it: a table of (key, value) rows, ordered
// by the key ascending with the partition sort the commands rely on. Equal keys may come out in
// either order of their values.

#include <array>
#include <cstdint>
#include <vector>

namespace geometrie {

using Sortierzeile = std::array<int32_t, 2>;  // [0] the key (an element's order position), [1] its value

// Sorts rows `von` … `bis` of the table in place; rows outside stay untouched. An empty range
// (`von` > `bis`) or one outside the table sorts nothing.
void QuickSort(std::vector<Sortierzeile>& tabelle, int32_t von, int32_t bis);

}  // namespace geometrie
