#pragma once
// The stacking a page rebuild leaves its element controls in, worked out from the page record
// before any control exists, so the rebuild can create them in that order instead of moving each
// one among all the others.

#include <vector>

#include "album/Seite.h"
#include "pages/geometrie/Anordnung.h"

namespace geometrie {

// The live elements of a page (free mark 0), from back to front, as the rebuild's steps leave
// them: it brings each control to the front as it creates it (texts, search elements, pictures,
// panoramas, each by number), then every listed one in list order, then the selection handles,
// and its closing mode switch brings every listed element to the front once more. So: `hinten`
// holds the elements the order list does not name, in creation order; `vorn`, in front of the
// handles, the listed elements in list order. A listed element stands at its last place in the
// list.
struct Stapelfolge {
    std::vector<Elementbezug> hinten;
    std::vector<Elementbezug> vorn;
};
[[nodiscard]] Stapelfolge AufbauStapelung(const album::tSeite& seite);

}  // namespace geometrie
