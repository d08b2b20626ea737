#pragma once
// A read the machine kept from its end, not the file: its helper process was killed from outside,
// stopped, or held past its time by a busy machine, also when asked once more. Such a read gives
// no picture, as a file that cannot be read, but it tells nothing of the file: nothing is kept of
// it (no judgement, no thumbnail), and what the user asked for names the file as not read now. The
// read marks it on its thread (`MeldeLesestoerung`); whoever reads looks with a `Lesestoerung` put
// up before.

#include <cstdint>

namespace platform {

class Lesestoerung {
public:
    Lesestoerung();
    Lesestoerung(const Lesestoerung&) = delete;
    Lesestoerung& operator=(const Lesestoerung&) = delete;

    // Whether a read on this thread was kept from its end since this was put up.
    [[nodiscard]] bool Eingetreten() const;

private:
    uint64_t mVorher;
};

// A read on this thread was kept from its end by the machine.
void MeldeLesestoerung();

}  // namespace platform
