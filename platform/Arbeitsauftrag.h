#pragma once
// The program's one kind of job: work that runs beside the window on the one pool
// (`Arbeitspool.h`), carrying its stop, its share of the read memory (`Lesespeicher.h`) and how
// far it got (`Fortgang`), and ending in a continuation on the window's thread. The work touches
// none of the window's state; it takes what it needs as values and hands its results to the
// continuation. A job the user sees, with its progress window and "Abbrechen", is
// `album::Nebenher`, which stands on this one; a read a window starts for itself (a page's
// pictures, a thumbnail, a sound's length) starts its job here directly.
//
// The one way back to the window's thread: the continuation, and what the work hands there while
// it runs (`PosteAnFenster` from the work or the band work it leads: a picture done, how far a
// render got), the job's interim steps. They run there in the order handed, the continuation last;
// the job counts as open (`OffeneAuftraege`) until each has run. A job belongs to an owner (a
// window, `platform/Fenstereigner.h`): once it is gone, its steps and continuation are dropped
// unrun, and what they hold is let go on the window's thread.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "platform/Arbeitspool.h"

namespace platform {

// How far a job got, and whether it is to stop. The work sets `gesamt` (in any unit, bytes for a
// copy) and adds to `getan` as it goes, and looks at `Angehalten` (or its reads at
// `LesenAngehalten`, `Lesehalt.h`) often enough to stop within a moment. Work that, once stopped,
// takes back what it made (copies that may take the disk seconds to remove) does so on its own
// thread and says so first (`NimmtZurueck`): its window then says what it does until the work
// ends, and cannot be stopped again.
struct Fortgang {
    std::atomic<uint64_t> gesamt{0};
    std::atomic<uint64_t> getan{0};
    std::atomic<bool> halt{false};
    [[nodiscard]] bool Angehalten() const { return halt.load(std::memory_order_relaxed); }

    void NimmtZurueck(std::string text)
    {
        const std::lock_guard sperre(mZuruecknahmeSperre);
        mZuruecknahme = std::move(text);
    }
    // What the work said it takes back; none while it does not.
    [[nodiscard]] std::optional<std::string> Zuruecknahme() const
    {
        const std::lock_guard sperre(mZuruecknahmeSperre);
        return mZuruecknahme;
    }

private:
    mutable std::mutex mZuruecknahmeSperre;
    std::optional<std::string> mZuruecknahme;
};

// How a job ended: whether its work ran to its end (neither stopped nor failed), and what it threw.
struct Ausgang {
    bool vollendet = false;
    std::exception_ptr fehler;
};

using Arbeit = std::function<void(Fortgang&)>;
using Danach = std::function<void(Ausgang)>;

// Whose a job is: asked on the window's thread right before each of the job's calls there runs;
// once it says no, they are dropped. Empty: the program's own job, whose calls always run.
using Eigner = std::function<bool()>;

// An owner that is there while what `leben` points to lives (a window's token of its life).
[[nodiscard]] Eigner Solange(std::weak_ptr<const void> leben);

// How a job runs beside its work and stop.
struct Auftragsart {
    Auftragsart(int rang = 0, Einsatz art = Einsatz::Rechnen, std::stop_token stop = {})
        : vorrang(rang), einsatz(art), halt(std::move(stop))
    {
    }
    // A job that leads other work or waits for it (`Einsatz::Warten`).
    [[nodiscard]] static Auftragsart Wartend() { return {0, Einsatz::Warten}; }
    // A job paced from outside the program (`Einsatz::Aussen`).
    [[nodiscard]] static Auftragsart Aussen() { return {0, Einsatz::Aussen}; }
    // The same, belonging to `besitzer`.
    [[nodiscard]] Auftragsart Fuer(Eigner besitzer) &&
    {
        eigner = std::move(besitzer);
        return std::move(*this);
    }
    // Its rank among the computing work waiting (`ImPool`).
    int vorrang = 0;
    // `Einsatz::Warten` for work that leads other work or waits for it (a job's window, a run that
    // hands its pictures to band work), `Einsatz::Aussen` for work paced from outside (a sound's
    // output, a program of the desktop): threads of their own beside the computing ones.
    Einsatz einsatz = Einsatz::Rechnen;
    // A stop beside `Fortgang::halt`, held by whoever may forget the job (a page's order).
    std::stop_token halt;
    // Whose the job is; none: the program's.
    Eigner eigner;
};

// Starts `arbeit` on the pool and returns at once, never running it on the calling thread. It runs
// with its stops put up (`Lesehalt`), its reads' memory counted in the shared budget and its posts
// going as its interim steps; once it has ended (stopped, thrown or done) what it holds is let go on
// its thread, and `danach` (may be empty) is handed to the window's thread. From any thread.
void StarteArbeit(std::shared_ptr<Fortgang> fortgang, Arbeit arbeit, Danach danach = {}, Auftragsart art = {});

// The jobs started and not yet over: their work, an interim step or their continuation has still to
// run (for tests and benchmarks, which wait for them while the window's thread takes its posted
// calls).
[[nodiscard]] int OffeneAuftraege();
// Whether `auftrag`, as handed to the window's post, is a job's call: its continuation or an interim
// step (for the tests, which tell a read a window left running from a call a test left posted).
[[nodiscard]] bool IstFortsetzung(const std::function<void()>& auftrag);

}  // namespace platform
