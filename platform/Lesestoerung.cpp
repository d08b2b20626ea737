#include "platform/Lesestoerung.h"

namespace platform {

namespace {

// The reads kept from their end on this thread so far.
thread_local uint64_t tStoerungen = 0;

}  // namespace

Lesestoerung::Lesestoerung() : mVorher(tStoerungen) {}

bool Lesestoerung::Eingetreten() const
{
    return tStoerungen != mVorher;
}

void MeldeLesestoerung()
{
    ++tStoerungen;
}

}  // namespace platform
