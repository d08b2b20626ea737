#pragma once
// Numbered notices that the user can switch off: the flags live in the options record
// (`ProgrammOptionen.Hinweis`, indexes 0 to 20, set = not shown again). A core procedure that
// wants to show notice n tests `HinweisAus(n)` and asks the registered notice service, which
// shows the notice window modally; the window writes the flag. Without a service nothing shows.

#include <memory>
#include <string>

namespace album {

class IHinweisdienst {
public:
    virtual ~IHinweisdienst() = default;
    // Shows notice `nummer` with the text and returns when the user closed it.
    virtual void ZeigeHinweis(int nummer, const std::string& text) = 0;
};

void SetzeHinweisdienst(std::shared_ptr<IHinweisdienst> dienst);
void ZeigeHinweis(int nummer, const std::string& text);

// Flag n of the options record; an index outside the array reads as False.
[[nodiscard]] bool HinweisAus(int nummer);
// Writes flag n; a missing array is first made with 21 clear flags numbered 0 to 20.
void SetzeHinweisAus(int nummer, bool aus);

}  // namespace album
