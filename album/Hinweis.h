#pragma once
// Numbered notices that the user can switch off: the flags live in the options record
// (`ProgrammOptionen.Hinweis`, indexes 0 to 20, set = not shown again). A core procedure that
// wants to show notice n tests `HinweisAus(n)` and calls `ZeigeHinweis`.

#include <string>

namespace album {

// Shows notice `nummer` with the text through the dialog service (`IDialogdienst::Hinweis`), whose
// notice window writes the flag; returns when the user closed it. It checks no flag itself.
void ZeigeHinweis(int nummer, const std::string& text);

// Flag n of the options record; an index outside the array reads as False.
[[nodiscard]] bool HinweisAus(int nummer);
// Writes flag n; a missing array is first made with 21 clear flags numbered 0 to 20.
void SetzeHinweisAus(int nummer, bool aus);

}  // namespace album
