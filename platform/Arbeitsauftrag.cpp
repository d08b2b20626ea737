#include "platform/Arbeitsauftrag.h"

#include <typeinfo>
#include <utility>

#include "platform/Fensterpost.h"
#include "platform/Lesehalt.h"
#include "platform/Lesespeicher.h"

namespace platform {

namespace {

std::atomic<int> gOffen{0};

// Goes with a job until its continuation has run, or was dropped with the program's end.
struct Offenmarke {
    Offenmarke() { gOffen.fetch_add(1, std::memory_order_relaxed); }
    ~Offenmarke() { gOffen.fetch_sub(1, std::memory_order_release); }
    Offenmarke(const Offenmarke&) = delete;
    Offenmarke& operator=(const Offenmarke&) = delete;
};

// A job's continuation as it is handed to the window's thread: of a type of its own, which
// `IstFortsetzung` knows.
struct Fortsetzung {
    Danach danach;
    Ausgang ausgang;
    std::shared_ptr<Offenmarke> marke;
    void operator()() const { danach(ausgang); }
};

}  // namespace

int OffeneAuftraege() { return gOffen.load(std::memory_order_acquire); }

bool IstFortsetzung(const Fensterauftrag& auftrag) { return auftrag.target_type() == typeid(Fortsetzung); }

void StarteArbeit(std::shared_ptr<Fortgang> fortgang, Arbeit arbeit, Danach danach, Auftragsart art)
{
    if (!fortgang)
        fortgang = std::make_shared<Fortgang>();
    ImPool(
        [marke = std::make_shared<Offenmarke>(), fortgang = std::move(fortgang), arbeit = std::move(arbeit), danach = std::move(danach),
         halt = art.halt]() mutable {
            Ausgang ausgang;
            {
                const Lesekonto konto;
                // Held, not pointed at: what the job hands on may outlive it.
                const Lesehalt eigenerHalt(std::shared_ptr<const std::atomic<bool>>(fortgang, &fortgang->halt));
                const Lesehalt fremderHalt(halt);
                try {
                    arbeit(*fortgang);
                    ausgang.vollendet = !fortgang->Angehalten() && !halt.stop_requested();
                } catch (...) {
                    ausgang.fehler = std::current_exception();
                }
                arbeit = nullptr;  // what it holds goes here, off the window's thread
            }
            if (danach)
                PosteAnFenster(Fortsetzung{std::move(danach), std::move(ausgang), std::move(marke)});
        },
        art.vorrang, art.einsatz);
}

}  // namespace platform
