#include "export/Nebenschritt.h"

#include <utility>

namespace webexport {

void Nebenschritt::Starte(std::function<void()> arbeit, std::function<void(std::exception_ptr fehler)> danach,
                          std::shared_ptr<platform::Fortgang> fortgang)
{
    mLaeuft = true;
    // A step the run stops is stopped; the end's clean-up, which runs after the stop, is not.
    if (!fortgang)
        fortgang = std::make_shared<platform::Fortgang>();
    platform::StarteArbeit(
        std::move(fortgang),
        [arbeit = std::move(arbeit)](platform::Fortgang&) mutable {
            arbeit();
            arbeit = nullptr;  // what it holds goes here, off the window's thread
        },
        // This lives as long as `danach`, which holds the run this belongs to.
        [this, danach = std::move(danach)](platform::Ausgang ausgang) {
            mLaeuft = false;
            danach(ausgang.fehler);
        },
        platform::Auftragsart::Wartend());
}

}  // namespace webexport
