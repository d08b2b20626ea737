#pragma once
// The memory the reads beside the window share: every job (`Arbeitsauftrag.h`) counts the pixel
// memory (`Pixelspeicher`) it makes while it runs, also in the bands and pieces it hands to the
// pool, and what a helper process it waits for may take (counted by the read that asks the
// helper, `lesespeicher::Belaste`, before the helper may go on). A job that holds none waits
// before its first block while the jobs together hold more than the budget (unless they hold
// nothing), so reads wait for each other rather than run side by side past it. Once a read holds
// its first block it is never held up (what waits holds nothing, so no two reads wait for each
// other). What a job still holds at its end (the picture it hands on) no longer counts. A stop
// ends the wait, and the block is refused, as memory the system would not give.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

// The budget: the pictures' memory of batch work (`Bildspeicher`, a quarter of the machine's), at
// most 1 GiB, unless set.
[[nodiscard]] uint64_t Lesespeicher();
// Sets it (tests, benchmarks); 0 goes back to the machine's.
void SetzeLesespeicher(uint64_t bytes);
// What the running jobs hold now.
[[nodiscard]] uint64_t LesespeicherBelegt();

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

namespace lesespeicher {

// For `Pixelspeicher`, and a read for what the helper it asks may take: counts `bytes` about to be
// made on this thread to its account, first waiting for room when the account holds nothing;
// gives the account to give them back to (null: no job or no account), and `erlaubt` false when a
// stop ended the wait.
[[nodiscard]] std::shared_ptr<Lesekonto::Stand> Belaste(size_t bytes, bool& erlaubt);
// Gives back `bytes` counted to `konto` (any thread, never waiting).
void Entlaste(Lesekonto::Stand& konto, size_t bytes);

}  // namespace lesespeicher

}  // namespace platform
