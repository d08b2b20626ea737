#pragma once
// A failed building of a new album takes back what it made, as far as its journal proves it made
// it (`platform::RaeumeAnlagenAuf`), and says in one message what happened and what stayed.

#include <optional>
#include <string>
#include <vector>

#include "album/Ergebnis.h"

namespace assistent {

// What the clean-up did.
struct Ruecknahme {
    bool gelesen = false;                // the building's journal was there to read
    bool angelegt = false;               // the building had made something
    std::vector<std::string> geblieben;  // what the journal names that is still there afterwards
};

// Removes what the journal at `journal` says the building made. Beside the window's thread.
[[nodiscard]] Ruecknahme NimmBauZurueck(const std::string& journal);

// The message of the failure: that the album could not be completed; `grund`, where a step said
// why; and what became of what the building had made in `ordner`: removed, nothing made, what
// stayed (the next start takes it back as after a program killed on the way), or, without a
// clean-up (`ruecknahme` none: stopped as the program ends), that the next start removes it.
[[nodiscard]] album::Nachricht Scheitermeldung(const std::optional<album::Nachricht>& grund,
                                               const std::optional<Ruecknahme>& ruecknahme, const std::string& ordner);

}  // namespace assistent
