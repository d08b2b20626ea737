#pragma once
// The trace log: while `kern().Testmodus` is on, procedures append lines naming themselves and
// their step to "Brist.txt" in the program folder. Callers test `Testmodus` first.

#include <string_view>

namespace album {

// Appends the text and CR LF to the trace file; opens and closes it on every call; never fails.
void SchreibeLog(std::string_view text);

}  // namespace album
