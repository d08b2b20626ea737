#include "platform/Schrittmeldung.h"

#include <utility>

namespace platform {

namespace {

Schrittbeobachter& beobachter()
{
    thread_local Schrittbeobachter aufgestellt;
    return aufgestellt;
}

}  // namespace

Schrittbeobachter SetzeSchrittbeobachter(Schrittbeobachter neu)
{
    return std::exchange(beobachter(), std::move(neu));
}

void MeldeSchritt()
{
    // A copy, so that a watcher which puts up another one while it runs stays alive to its end.
    const Schrittbeobachter laufend = beobachter();
    if (laufend)
        laufend();
}

}  // namespace platform
