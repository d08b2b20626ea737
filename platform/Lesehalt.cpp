#include "platform/Lesehalt.h"

#include <utility>

namespace platform {

namespace {
thread_local const Lesehalt* tInnerster = nullptr;
std::atomic<bool> gAllesAngehalten{false};
}

Lesehalt::Lesehalt(std::stop_token halt) : mToken(std::move(halt)), mAussen(tInnerster), mVorher(tInnerster)
{
    tInnerster = this;
}

Lesehalt::Lesehalt(const std::atomic<bool>& halt) : mFlagge(&halt), mAussen(tInnerster), mVorher(tInnerster)
{
    tInnerster = this;
}

Lesehalt::Lesehalt(const Lesehalt* fremd) : mAussen(fremd), mVorher(tInnerster)
{
    tInnerster = this;
}

Lesehalt::~Lesehalt()
{
    tInnerster = mVorher;
}

const Lesehalt* Lesehalt::Aktuell()
{
    return tInnerster;
}

bool LesenAngehalten()
{
    if (gAllesAngehalten.load(std::memory_order_relaxed))
        return true;
    for (const Lesehalt* h = tInnerster; h; h = h->mAussen)
        if (h->mToken.stop_requested() || (h->mFlagge && h->mFlagge->load(std::memory_order_relaxed)))
            return true;
    return false;
}

}  // namespace platform

namespace platform {

void HalteAlleLesungen()
{
    gAllesAngehalten = true;
}

}  // namespace platform
