#pragma once
// Work on the user's files that may take long (copying photos into the album's folder, reading
// pictures whole to judge them, an export, an archive) is one kind of job: it runs away from the
// window's thread, the program shows how far it got and lets the user stop it
// (`Haken::Nebenher`), and the caller goes on in a continuation on the window's thread once the
// work has ended. The work itself touches none of the process-wide records; it takes what it
// needs as values and hands its results back for the continuation to apply.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace album {

// How far such work got, and whether the user wants it stopped. The work sets `gesamt` (in any
// unit, bytes for a copy) and adds to `getan` as it goes, and looks at `Angehalten` often enough
// to stop within a moment. Work that, once stopped, takes back what it made (copies that may take
// the disk seconds to remove) does so on its own thread and says so first (`NimmtZurueck`): its
// window then says what it does until the work ends, and cannot be stopped again.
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

// Starts `arbeit` away from the window's thread through the program's `Haken::Nebenher` and
// returns at once, before it ran; `text` says what it does. The program shows how far it got
// after half a second, with "Abbrechen". `danach` runs on the window's thread once the work (and
// what it takes back) has ended and its window is gone, never inside this call. From any thread.
void Nebenher(std::string text, Arbeit arbeit, Danach danach);

// The jobs started whose continuation has not run to its end yet.
[[nodiscard]] int LaufendeArbeiten();

}  // namespace album
