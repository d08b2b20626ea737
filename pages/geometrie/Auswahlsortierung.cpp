/*
 * Sorts a range of key/value rows in place by key, partitioning around the middle row's key.
 * QuickSort checks the range once; sortiere then indexes without further checks.
 */
#include "pages/geometrie/Auswahlsortierung.h"

#include <cstddef>
#include <utility>

namespace geometrie {

namespace {

void sortiere(std::vector<Sortierzeile>& t, int32_t lo, int32_t hi)
{
    // The smaller part recursively, the larger in the loop: the depth stays logarithmic.
    while (lo < hi) {
        const int32_t pivot = t[static_cast<size_t>(lo + (hi - lo) / 2)][0];
        int32_t i = lo;
        int32_t j = hi;
        while (i <= j) {
            // Rows equal to the pivot stop both scans and are swapped, so equal keys can change
            // places.
            while (t[static_cast<size_t>(i)][0] < pivot && i < hi)
                ++i;
            while (pivot < t[static_cast<size_t>(j)][0] && j > lo)
                --j;
            if (i <= j) {
                std::swap(t[static_cast<size_t>(i)], t[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (j - lo < hi - i) {
            if (lo < j)
                sortiere(t, lo, j);
            lo = i;
        } else {
            if (i < hi)
                sortiere(t, i, hi);
            hi = j;
        }
    }
}

}  // namespace

void QuickSort(std::vector<Sortierzeile>& tabelle, int32_t von, int32_t bis)
{
    // The first two tests prove that bis is not negative, so its cast to size_t cannot wrap.
    if (von < 0 || von > bis || static_cast<size_t>(bis) >= tabelle.size())
        return;
    sortiere(tabelle, von, bis);
}

}  // namespace geometrie
