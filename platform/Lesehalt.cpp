/*
 * Keeps, per thread, a chain of the stops in force, linked through the `Lesehalt` objects
 * themselves, which live in their callers' scopes. `LesenAngehalten` walks that chain from the
 * innermost outwards, so one raised stop anywhere ends the work. `Aktuell` flattens the chain into
 * values that another thread puts up as a single link of its own.
 */
#include "platform/Lesehalt.h"

#include <utility>

namespace platform {

namespace {
thread_local const Lesehalt* tInnerster = nullptr;
std::atomic<bool> gAllesAngehalten{false};

bool gehoben(const std::atomic<bool>* flagge)
{
    // Relaxed is enough: only the flag's own value counts, no other data is read on the strength
    // of it.
    return flagge && flagge->load(std::memory_order_relaxed);
}
}  // namespace

bool Lesehalt::Abbild::Angehalten() const
{
    for (const std::stop_token& t : tokens)
        if (t.stop_requested())
            return true;
    for (const auto& g : geteilt)
        if (gehoben(g.get()))
            return true;
    for (const std::atomic<bool>* f : flaggen)
        if (gehoben(f))
            return true;
    return false;
}

Lesehalt::Lesehalt(std::stop_token halt) : mToken(std::move(halt)), mVorher(tInnerster)
{
    tInnerster = this;
}

Lesehalt::Lesehalt(const std::atomic<bool>& halt) : mFlagge(&halt), mVorher(tInnerster)
{
    tInnerster = this;
}

// `mFlagge` is declared before `mGeteilt`, so `get()` runs before the pointer is moved from.
Lesehalt::Lesehalt(std::shared_ptr<const std::atomic<bool>> halt)
    : mFlagge(halt.get()), mGeteilt(std::move(halt)), mVorher(tInnerster)
{
    tInnerster = this;
}

Lesehalt::Lesehalt(std::shared_ptr<const Abbild> fremd) : mFremd(std::move(fremd)), mVorher(tInnerster)
{
    tInnerster = this;
}

Lesehalt::~Lesehalt()
{
    // Right only if scopes on a thread end in reverse order of their start, on the thread that
    // began them.
    tInnerster = mVorher;
}

std::shared_ptr<const Lesehalt::Abbild> Lesehalt::Aktuell()
{
    const Lesehalt* h = tInnerster;
    if (!h)
        return nullptr;
    // Work handed on from work that was handed on: the same stops, no copy.
    if (h->mFremd && !h->mVorher && !h->mFlagge && !h->mToken.stop_possible())
        return h->mFremd;
    auto abbild = std::make_shared<Abbild>();
    for (; h; h = h->mVorher) {
        if (h->mToken.stop_possible())
            abbild->tokens.push_back(h->mToken);
        // The shared form sets `mFlagge` too; taking `mGeteilt` first makes the copy an owner, not
        // a bare pointer.
        if (h->mGeteilt)
            abbild->geteilt.push_back(h->mGeteilt);
        else if (h->mFlagge)
            abbild->flaggen.push_back(h->mFlagge);
        // Copied out rather than linked, so an `Abbild` never holds another.
        if (h->mFremd) {
            const Abbild& f = *h->mFremd;
            abbild->tokens.insert(abbild->tokens.end(), f.tokens.begin(), f.tokens.end());
            abbild->geteilt.insert(abbild->geteilt.end(), f.geteilt.begin(), f.geteilt.end());
            abbild->flaggen.insert(abbild->flaggen.end(), f.flaggen.begin(), f.flaggen.end());
        }
    }
    return abbild;
}

bool LesenAngehalten()
{
    if (gAllesAngehalten.load(std::memory_order_relaxed))
        return true;
    for (const Lesehalt* h = tInnerster; h; h = h->mVorher)
        if (h->mToken.stop_requested() || gehoben(h->mFlagge) || (h->mFremd && h->mFremd->Angehalten()))
            return true;
    return false;
}

void HalteAlleLesungen()
{
    // Nothing lowers it again.
    gAllesAngehalten = true;
}

}  // namespace platform
