#pragma once
// Stacking many controls of one page at once. Raising a control makes Qt look it up among all its
// siblings, so raising every control of a page in turn takes time with the square of their number;
// here the controls that already stand where the raises would put them are left alone.

#include <vector>

class QWidget;

namespace seiten {

// Brings `reihe`, children of one parent, in front of the parent's other children, later ones in
// front of earlier ones, as raising each in turn would (a control listed twice ends at its last
// place; null entries are passed over). Only the controls out of place are moved, so a page that
// is already stacked so costs one walk of its controls.
void BringeNachVorne(const std::vector<QWidget*>& reihe);

}  // namespace seiten
