#pragma once
// Work on the user's files that may take long (copying photos into the album's folder, reading
// pictures whole to judge them) runs away from the window's thread while the program waits for
// it: the program shows how far it got and lets the user stop it (`Haken::Nebenher`). The work
// itself touches none of the process-wide records; it takes what it needs as values and hands its
// results back for the window's thread to apply.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace album {

// How far such work got, and whether the user wants it stopped. The work sets `gesamt` (in any
// unit, bytes for a copy) and adds to `getan` as it goes, and looks at `Angehalten` often enough
// to stop within a moment.
struct Fortgang {
    std::atomic<uint64_t> gesamt{0};
    std::atomic<uint64_t> getan{0};
    std::atomic<bool> halt{false};
    [[nodiscard]] bool Angehalten() const { return halt.load(std::memory_order_relaxed); }
};

// Runs `arbeit` through the program's `Haken::Nebenher`, `text` saying what it does, and returns
// false when the user stopped it.
[[nodiscard]] bool Nebenher(const std::string& text, const std::function<void(Fortgang&)>& arbeit);

}  // namespace album
