#include "export/Nebenschritt.h"

#include <utility>

namespace webexport {

namespace {

// Held by the step's work: it has ended once this goes, whether the work ran or the pool dropped it.
struct Schrittende {
    std::function<void()> melde;
    ~Schrittende() { melde(); }
};

}  // namespace

Nebenschritt::Nebenschritt() : mFaden(std::make_shared<Faden>()) {}

Nebenschritt::~Nebenschritt()
{
    {
        const std::lock_guard sperre(mFaden->sperre);
        mFaden->eignerDa = false;
    }
    WarteZuEnde();
}

void Nebenschritt::Starte(std::function<void()> arbeit, std::function<void(std::exception_ptr fehler)> danach,
                          std::shared_ptr<platform::Fortgang> fortgang)
{
    mLaeuft = true;
    {
        const std::lock_guard sperre(mFaden->sperre);
        mFaden->arbeitet = true;
    }
    auto ende = std::make_shared<Schrittende>([faden = mFaden] {
        const std::lock_guard sperre(faden->sperre);
        faden->arbeitet = false;
        faden->geendet.notify_all();
    });
    // A step the run stops is stopped; the end's clean-up, which runs after the stop, is not.
    if (!fortgang)
        fortgang = std::make_shared<platform::Fortgang>();
    platform::StarteArbeit(
        std::move(fortgang),
        [arbeit = std::move(arbeit), ende = std::move(ende)](platform::Fortgang&) mutable {
            arbeit();
            arbeit = nullptr;  // what it holds goes here, off the window's thread
            ende.reset();
        },
        // The owner lives on the window's thread: whether it is still there is asked there.
        [this, faden = mFaden, danach = std::move(danach)](platform::Ausgang ausgang) {
            {
                const std::lock_guard sperre(faden->sperre);
                if (!faden->eignerDa)
                    return;
            }
            mLaeuft = false;
            danach(ausgang.fehler);
        },
        platform::Auftragsart::Wartend());
}

void Nebenschritt::WarteZuEnde()
{
    std::unique_lock sperre(mFaden->sperre);
    mFaden->geendet.wait(sperre, [this] { return !mFaden->arbeitet; });
}

}  // namespace webexport
