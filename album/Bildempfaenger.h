#pragma once
// The hand-back of chosen pictures to a page: the interface a window implements that takes
// pictures (the page window), and the chooser run that feeds it.

#include <string>
#include <vector>

namespace album {

// What takes chosen pictures, in the order they were chosen.
class IBildempfaenger {
public:
    virtual ~IBildempfaenger() = default;
    virtual void NimmBilderAuf(const std::vector<std::string>& pfade) = 0;
};

// Asks with the picture chooser (`DialogMedienOeffnen`) and hands what was chosen to the receiver.
// False when nothing was chosen (the receiver is then not called).
bool WaehleBilderFuer(IBildempfaenger& empfaenger);

}  // namespace album
