#pragma once
// The hand-back of chosen pictures to a page: the picture chooser's result ("folder/first;name;…")
// as full paths, and the interface a window implements that takes pictures (the page window).

#include <string>
#include <vector>

namespace album {

// What takes chosen pictures, in the order they were chosen.
class IBildempfaenger {
public:
    virtual ~IBildempfaenger() = default;
    virtual void NimmBilderAuf(const std::vector<std::string>& pfade) = 0;
};

// The full paths of a chooser result: the first part is a full path, each further part a name in
// its folder. Blanks around a part are dropped (the chooser may join names with "; "); empty parts
// are skipped; "" and a folder alone ("folder/") give none.
[[nodiscard]] std::vector<std::string> TeileBildauswahl(const std::string& auswahl);

// Asks with the picture chooser (`DialogMedienOeffnen`) and hands what was chosen to the receiver.
// False when nothing was chosen (the receiver is then not called).
bool WaehleBilderFuer(IBildempfaenger& empfaenger);

}  // namespace album
