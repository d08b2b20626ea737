#pragma once
// Every test program runs with the rule that the window's thread neither decodes a file nor waits
// for a worker armed (`platform::Fadenregel`): a breach ends the program at once, naming the entry
// and the calls that led there. With BRISORA_FADENREGEL=liste in the environment a breach is
// written the same way and the program goes on, so one run lists every place that breaks the rule.

#include <string_view>

namespace testhilfe {

// The armed breach, for a test of the rule to put back: writes the entry's name and the calls to
// the standard error, then aborts (or goes on, as the environment says).
void Fadenbruch(std::string_view eingang);

}  // namespace testhilfe
