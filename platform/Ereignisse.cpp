#include "platform/Ereignisse.h"

#include <utility>

namespace platform {

namespace {

Ereignispumpe& pumpe()
{
    static Ereignispumpe installiert;
    return installiert;
}

}  // namespace

Ereignispumpe SetzeEreignispumpe(Ereignispumpe neu)
{
    return std::exchange(pumpe(), std::move(neu));
}

void DoEvents()
{
    // A copy, so that a pump which installs another one while it runs stays alive to its end.
    const Ereignispumpe laufend = pumpe();
    if (laufend)
        laufend();
}

}  // namespace platform
