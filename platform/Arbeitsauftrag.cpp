#include "platform/Arbeitsauftrag.h"

#include <typeinfo>
#include <utility>

#include "platform/Fensterpost.h"
#include "platform/Lesehalt.h"
#include "platform/Lesespeicher.h"

namespace platform {

namespace {

std::atomic<int> gOffen{0};

// Goes with a job until its last call on the window's thread has run or was dropped (with its owner,
// or with the program's end).
struct Offenmarke {
    Offenmarke() { gOffen.fetch_add(1, std::memory_order_relaxed); }
    ~Offenmarke() { gOffen.fetch_sub(1, std::memory_order_release); }
    Offenmarke(const Offenmarke&) = delete;
    Offenmarke& operator=(const Offenmarke&) = delete;
};

// A job's way back: held by its work while it runs and by each of its calls handed to the window's
// thread.
struct Rueckweg {
    Offenmarke marke;
    Eigner eigner;
    // On the window's thread: whether the job's calls may still run there.
    [[nodiscard]] bool EignerDa() const { return !eigner || eigner(); }
};

// A job's calls as they are handed to the window's thread: of types of their own, which
// `IstFortsetzung` knows.
struct Zwischenschritt {
    Fensterauftrag schritt;
    std::shared_ptr<const Rueckweg> weg;
    void operator()() const
    {
        if (weg->EignerDa())
            schritt();
    }
};

struct Fortsetzung {
    Danach danach;
    Ausgang ausgang;
    std::shared_ptr<const Rueckweg> weg;
    void operator()() const
    {
        if (weg->EignerDa())
            danach(ausgang);
    }
};

}  // namespace

Eigner Solange(std::weak_ptr<const void> leben)
{
    return [leben = std::move(leben)] { return !leben.expired(); };
}

int OffeneAuftraege() { return gOffen.load(std::memory_order_acquire); }

bool IstFortsetzung(const Fensterauftrag& auftrag)
{
    return auftrag.target_type() == typeid(Fortsetzung) || auftrag.target_type() == typeid(Zwischenschritt);
}

void StarteArbeit(std::shared_ptr<Fortgang> fortgang, Arbeit arbeit, Danach danach, Auftragsart art)
{
    if (!fortgang)
        fortgang = std::make_shared<Fortgang>();
    auto weg = std::make_shared<Rueckweg>();
    weg->eigner = std::move(art.eigner);
    ImPool(
        [weg = std::shared_ptr<const Rueckweg>(std::move(weg)), fortgang = std::move(fortgang), arbeit = std::move(arbeit),
         danach = std::move(danach), halt = art.halt]() mutable {
            Ausgang ausgang;
            {
                const Lesekonto konto;
                // Held, not pointed at: what the job hands on may outlive it.
                const Lesehalt eigenerHalt(std::shared_ptr<const std::atomic<bool>>(fortgang, &fortgang->halt));
                const Lesehalt fremderHalt(halt);
                const Postumleitung alsZwischenschritt(std::make_shared<const Postumweg>([weg](Fensterauftrag schritt) {
                    return Fensterauftrag(Zwischenschritt{std::move(schritt), weg});
                }));
                try {
                    arbeit(*fortgang);
                    ausgang.vollendet = !fortgang->Angehalten() && !halt.stop_requested();
                } catch (...) {
                    ausgang.fehler = std::current_exception();
                }
                arbeit = nullptr;  // what it holds goes here, off the window's thread
            }
            if (danach)
                PosteAnFenster(Fortsetzung{std::move(danach), std::move(ausgang), std::move(weg)});
        },
        art.vorrang, art.einsatz);
}

}  // namespace platform
