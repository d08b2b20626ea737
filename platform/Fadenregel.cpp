/*
 * Holds the rule as two process-wide function pointers and puts the question to them for its
 * callers. `NieImFensterfaden` asks and reports, `MeldeWartenImFensterfaden` does the same but
 * drops the answer, and `ImFensterfaden` only asks.
 */
#include "platform/Fadenregel.h"

#include <atomic>

namespace platform {

namespace {

// Read on every thread, set at start (and by a test of the rule around it).
std::atomic<bool (*)()> gIstFensterfaden{nullptr};
std::atomic<void (*)(std::string_view)> gVerstoss{nullptr};

}  // namespace

Fadenregel SetzeFadenregel(Fadenregel regel)
{
    return {gIstFensterfaden.exchange(regel.istFensterfaden), gVerstoss.exchange(regel.verstoss)};
}

bool NieImFensterfaden(std::string_view eingang)
{
    // Loaded once, so the pointer tested for null is the one called, even if another thread swaps
    // the rule in between.
    bool (*const istFensterfaden)() = gIstFensterfaden.load(std::memory_order_relaxed);
    void (*const verstoss)(std::string_view) = gVerstoss.load(std::memory_order_relaxed);
    if (!istFensterfaden || !istFensterfaden())
        return true;
    if (verstoss)
        verstoss(eingang);
    return false;
}

void MeldeWartenImFensterfaden(std::string_view eingang) { (void)NieImFensterfaden(eingang); }

bool ImFensterfaden()
{
    bool (*const istFensterfaden)() = gIstFensterfaden.load(std::memory_order_relaxed);
    return istFensterfaden && istFensterfaden();
}

}  // namespace platform
