#pragma once
// The memory the reads beside the window share: every job (`Arbeitsauftrag.h`) counts what it holds
// while it runs (`Lesebelastung`): the pixel memory it makes (`Pixelspeicher`), also in the bands
// and pieces it hands to the pool, what a helper process it waits for may take and what a library
// makes for it. A job that holds none waits before its first count while the jobs together hold
// more than the budget leaves room for (unless they hold nothing), so reads wait for each other
// rather than run side by side past it; of the jobs waiting, the room goes to the smallest first
// (the one that waited longer first among equals), so a small read never waits behind a large one
// that waits itself. Once a read holds memory it is never held up (what waits holds nothing, so no
// two reads wait for each other): a read counts what it will hold first, at once, where it knows
// it (a helper's reading, `imaging::LiesImBildwerk`). What a job still holds at its end (the picture
// it hands on) no longer counts, unless it is kept counted (`Lesebelastung::Behalte`: a picture
// read ahead that waits for its turn); a read waits for no more than that, so what is kept never
// holds up the read it waits for. A stop ends the wait, and the count is refused, as memory the
// system would not give.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

// The budget: the pictures' memory of batch work (`Bildspeicher`, a quarter of the machine's), at
// most 1 GiB, unless set.
[[nodiscard]] uint64_t Lesespeicher();
// Sets it (tests, benchmarks); 0 goes back to the machine's.
void SetzeLesespeicher(uint64_t bytes);
// What the running jobs hold now, and how many of them wait for room.
[[nodiscard]] uint64_t LesespeicherBelegt();
[[nodiscard]] size_t LesungenWartend();

// The account of one job, put up on the job's thread while it runs (and carried to its bands).
class Lesekonto {
public:
    struct Stand;
    // A new account for the calling thread's job.
    Lesekonto();
    // Band work of a job on another thread counts to the job's account (`Aktuell` there).
    explicit Lesekonto(std::shared_ptr<Stand> fremd);
    // The job's end: what it holds no longer counts (a new account's).
    ~Lesekonto();
    Lesekonto(const Lesekonto&) = delete;
    Lesekonto& operator=(const Lesekonto&) = delete;

    // The account put up on this thread; null for none.
    [[nodiscard]] static std::shared_ptr<Stand> Aktuell();

private:
    std::shared_ptr<Stand> mStand;
    std::shared_ptr<Stand> mVorher;
    bool mEigen;
};

// Memory counted to the job running on the calling thread while the object lives (movable, not
// copyable); nothing where no job runs there.
class Lesebelastung {
public:
    Lesebelastung() = default;
    // Counts `bytes` about to be held, first waiting for room when the job holds nothing; `erlaubt`
    // false when a stop ended the wait (nothing is counted then).
    Lesebelastung(size_t bytes, bool& erlaubt);
    // Keeps this count past the end of its job, until the object goes (never waiting): what was
    // read ahead and waits for its turn. A read that waits for room goes once nothing but such
    // memory is counted.
    void Behalte();
    ~Lesebelastung();
    Lesebelastung(Lesebelastung&& andere) noexcept;
    Lesebelastung& operator=(Lesebelastung&& andere) noexcept;
    Lesebelastung(const Lesebelastung&) = delete;
    Lesebelastung& operator=(const Lesebelastung&) = delete;

    // Gives `bytes` of it back now (at most what it counts), never waiting; any thread.
    void Verringere(size_t bytes);
    // What it counts.
    [[nodiscard]] size_t Bytes() const { return mBytes; }

private:
    std::shared_ptr<Lesekonto::Stand> mKonto;  // the job's account; null: nothing counted
    size_t mBytes = 0;
};

}  // namespace platform
