#pragma once
// The rule that the window's thread neither decodes a file nor waits for a worker, enforced where
// either begins: the entries that decode a file someone else made (the one picture reading, the
// platform loader, the decoders reached by name, the sound judgement, an archive's read) call
// `NieImFensterfaden` before they touch it, and so does every way of waiting for work handed to a
// worker (blocking or in a nested event loop), at its top: the window's thread hands work out and
// goes on in a continuation when the result comes. Which thread is the window's and what a breach
// reports is set once at start: the program notes it in its trace log; the test programs end at
// once, naming the entry and the calls that led there. Until it is set nothing is checked. After a
// breach the entry refuses, in the program too: a read gives what a stopped read gives (no
// picture, no verdict on the file), a wait is not entered and its work is given up as stopped.
// Work that would wait for workers runs on the calling thread instead where the rule knows it as
// the window's (band work, `Baender.h`): those waits are never reached there.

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

// The check at the top of an entry named `eingang`: on the window's thread the rule's breach runs
// and false comes back, for the entry to refuse as it does when stopped; elsewhere true.
[[nodiscard]] bool NieImFensterfaden(std::string_view eingang);

// The check before a wait that cannot be refused, since the work waited for holds what its caller
// gave it (band work, a piece read ahead, `Baender.h`): such work runs at once where it is begun on
// the window's thread, so the wait is reached there only with work another thread began, which
// the program never hands over. On the window's thread the rule's breach runs.
void MeldeWartenImFensterfaden(std::string_view eingang);

// Whether the rule knows the calling thread as the window's; false until the rule is set. Work
// that would wait for workers runs on the calling thread instead where this holds.
[[nodiscard]] bool ImFensterfaden();

}  // namespace platform
