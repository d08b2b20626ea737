#include "imaging/Nebenlesung.h"

#include "platform/Arbeitsauftrag.h"
#include "platform/Lesehalt.h"

namespace imaging {

// Where the work's continuation finds the object, on the window's thread alone: the worker shares
// no lock with it. The destructor clears `empfaenger`.
struct Nebenlesung::Postfach {
    Nebenlesung* empfaenger = nullptr;
    uint64_t gewollt = 0;  // the work whose result is wanted, 0 for none
};

Nebenlesung::Nebenlesung(QObject* eltern, int vorrang)
    : QObject(eltern), mPost(std::make_shared<Postfach>()), mVorrang(vorrang)
{
    mPost->empfaenger = this;
}

Nebenlesung::~Nebenlesung()
{
    mHalt.request_stop();
    mPost->empfaenger = nullptr;
}

void Nebenlesung::starte(std::function<std::function<void()>()> arbeit)
{
    const uint64_t nummer = ++mLetzte;
    mHalt.request_stop();
    mHalt = std::stop_source();
    mPost->gewollt = nummer;
    auto abschluss = std::make_shared<std::function<void()>>();
    platform::StarteArbeit(
        nullptr,
        [abschluss, arbeit = std::move(arbeit)](platform::Fortgang&) {
            // Replaced or forgotten before its turn: not started.
            if (!platform::LesenAngehalten())
                *abschluss = arbeit();
        },
        [post = mPost, nummer, abschluss](const platform::Ausgang&) {
            if (post->empfaenger && *abschluss)
                post->empfaenger->bringe(nummer, *abschluss);
        },
        {mVorrang, platform::Einsatz::Rechnen, mHalt.get_token()});
}

void Nebenlesung::bringe(uint64_t nummer, const std::function<void()>& abschluss)
{
    if (mPost->gewollt != nummer)
        return;
    mPost->gewollt = 0;
    abschluss();
}

void Nebenlesung::Vergiss()
{
    mHalt.request_stop();
    mPost->gewollt = 0;
}

bool Nebenlesung::Liest() const
{
    return mPost->gewollt != 0;
}

}  // namespace imaging
