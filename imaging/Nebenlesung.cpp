#include "imaging/Nebenlesung.h"

#include <memory>

#include "platform/Arbeitsauftrag.h"
#include "platform/Fenstereigner.h"
#include "platform/Lesehalt.h"

namespace imaging {

Nebenlesung::Nebenlesung(QObject* eltern, int vorrang) : QObject(eltern), mVorrang(vorrang) {}

Nebenlesung::~Nebenlesung()
{
    mHalt.request_stop();
}

void Nebenlesung::starte(std::function<std::function<void()>()> arbeit)
{
    const uint64_t nummer = ++mLetzte;
    mHalt.request_stop();
    mHalt = std::stop_source();
    mGewollt = nummer;
    auto abschluss = std::make_shared<std::function<void()>>();
    // The continuation belongs to the object, which lives on the window's thread: the worker shares
    // no lock with it.
    platform::StarteArbeit(
        nullptr,
        [abschluss, arbeit = std::move(arbeit)](platform::Fortgang&) {
            // Replaced or forgotten before its turn: not started.
            if (!platform::LesenAngehalten())
                *abschluss = arbeit();
        },
        [this, nummer, abschluss](const platform::Ausgang&) {
            if (*abschluss)
                bringe(nummer, *abschluss);
        },
        platform::Auftragsart(mVorrang, platform::Einsatz::Rechnen, mHalt.get_token()).Fuer(platform::EignerVon(this)));
}

void Nebenlesung::bringe(uint64_t nummer, const std::function<void()>& abschluss)
{
    if (mGewollt != nummer)
        return;
    mGewollt = 0;
    abschluss();
}

void Nebenlesung::Vergiss()
{
    mHalt.request_stop();
    mGewollt = 0;
}

bool Nebenlesung::Liest() const
{
    return mGewollt != 0;
}

}  // namespace imaging
