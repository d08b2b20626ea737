/*
 * Keeps one hook in a function-local static, which SetzeSignalton swaps and Signalton calls unless
 * it is empty.
 */
#include "platform/Signalton.h"

#include <utility>

namespace platform {

namespace {

Signaltonhaken& ton()
{
    static Signaltonhaken installiert;
    return installiert;
}

}  // namespace

Signaltonhaken SetzeSignalton(Signaltonhaken neu)
{
    return std::exchange(ton(), std::move(neu));
}

void Signalton()
{
    if (ton())
        ton()();
}

}  // namespace platform
