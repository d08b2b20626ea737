#pragma once
// Work on the user's files that may take long (copying photos into the album's folder, reading
// pictures whole to judge them) runs away from the window's thread while the program waits for
// it: the program shows how far it got and lets the user stop it (`Haken::Nebenher`). The work
// itself touches none of the process-wide records; it takes what it needs as values and hands its
// results back for the window's thread to apply.

#include <atomic>
#include <cstdint>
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

// Runs `arbeit` through the program's `Haken::Nebenher`, `text` saying what it does, and returns
// false when the user stopped it.
[[nodiscard]] bool Nebenher(const std::string& text, const std::function<void(Fortgang&)>& arbeit);

}  // namespace album
