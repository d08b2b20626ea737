#pragma once
// The numeric text boxes of the options dialog and their bounds. A box takes the whole numbers
// within them (`Regel`): the window's field refuses any other typed text. A stored number outside
// them is put into them when the dialog fills its boxes, with a message.

#include <array>
#include <cstdint>
#include <string>

#include "album/Eingabe.h"

namespace options {

struct Zahlenfeld {
    const char* name;
    int32_t min;
    int32_t max;
    [[nodiscard]] album::Zahlregel Regel() const { return album::GanzeZahlen(min, max); }
};

// The maximum-width box gets a check of its own with the bounds of the other pixel boxes: it used
// to check (and overwrite) the columns box with bounds that refused its own default of 800.
[[nodiscard]] const std::array<Zahlenfeld, 15>& Zahlenfelder();

// The box of that name, or nullptr for a box without a check.
[[nodiscard]] const Zahlenfeld* FindeZahlenfeld(const std::string& name);

}  // namespace options
