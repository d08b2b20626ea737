#include "export/Nebenschritt.h"

#include <utility>

#include "imaging/Bildarbeiter.h"
#include "platform/Fensterpost.h"

namespace webexport {

Nebenschritt::Nebenschritt() : mFaden(std::make_shared<Faden>()) {}

Nebenschritt::~Nebenschritt()
{
    {
        const std::lock_guard sperre(mFaden->sperre);
        mFaden->eignerDa = false;
    }
    WarteZuEnde();
}

void Nebenschritt::Starte(std::function<void()> arbeit, std::function<void(std::exception_ptr fehler)> danach)
{
    mLaeuft = true;
    {
        const std::lock_guard sperre(mFaden->sperre);
        mFaden->arbeitet = true;
    }
    // On the program's workers, ahead of the pictures they read for windows: the window waits for it.
    imaging::Nebenher([this, faden = mFaden, arbeit = std::move(arbeit), danach = std::move(danach)]() mutable {
        std::exception_ptr fehler;
        try {
            arbeit();
        } catch (...) {
            fehler = std::current_exception();
        }
        arbeit = nullptr;  // what it holds goes here, off the window's thread
        // The owner lives on the window's thread: whether it is still there is asked there.
        platform::PosteAnFenster([this, faden, danach = std::move(danach), fehler] {
            {
                const std::lock_guard sperre(faden->sperre);
                if (!faden->eignerDa)
                    return;
            }
            mLaeuft = false;
            danach(fehler);
        });
        const std::lock_guard sperre(faden->sperre);
        faden->arbeitet = false;
        faden->geendet.notify_all();
    }, imaging::kVorrangSichtbar);
}

void Nebenschritt::WarteZuEnde()
{
    std::unique_lock sperre(mFaden->sperre);
    mFaden->geendet.wait(sperre, [this] { return !mFaden->arbeitet; });
}

}  // namespace webexport
