#pragma once
// The rule that no file is decoded on the window's thread, enforced where the reading begins: the
// entries that decode a file someone else made (the one picture reading, the platform loader, the
// decoders reached by name, the sound judgement, an archive's read) call `NieImFensterfaden` before
// they touch it. Which thread is the window's and what a breach does is set once at start: the
// program notes a breach in its trace log and goes on; the test programs end at once, naming the
// entry and the calls that led there. Until it is set nothing is checked.

#include <string_view>

namespace platform {

struct Fadenregel {
    // Whether the calling thread is the window's (`IstFensterfaden`).
    bool (*istFensterfaden)() = nullptr;
    // A breach on the window's thread; `eingang` names the entry, as "imaging::LadeBildDatei".
    void (*verstoss)(std::string_view eingang) = nullptr;
};

// Sets the rule for every thread and returns the one it replaces.
Fadenregel SetzeFadenregel(Fadenregel regel);

// The check at the top of an entry named `eingang`: on the window's thread the rule's breach runs.
void NieImFensterfaden(std::string_view eingang);

}  // namespace platform
