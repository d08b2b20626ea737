#pragma once
// The program's one set of worker threads. Its computing threads are as many as the processors
// the process may run on, and they run below the window's priority (a higher nice value, and the
// scheduler's class for work no one waits on at once), so a key pressed while every worker decodes
// takes a processor from a worker at once and waits for none. No processor is kept free for the
// window's thread: it sleeps nearly all the time, and a processor kept for it would idle while
// the workers read (a quarter of the work's speed on four). Band work (`Baender.h`) goes before
// all other work; other work runs by rank, work of one rank in the order it came. The computing
// threads live as long as the process. Nothing here waits for work on the window's thread
// (`Fadenregel.h`).
//
// Work that spends its time waiting gets threads of the pool's own beside the computing ones, at
// the same priority, in two sets that never wait for each other: one for work that leads the
// program's own work or waits for it (a job's window, a run that hands its pictures to band work),
// one for work paced from outside the program (a sound server, a program of the desktop), which
// may keep its thread for long (a sound server that hangs keeps it for good). Each set has at most
// `kWartefaeden` threads; what comes beyond waits in line, in the order it came, until one of
// them is free. Work of the first set waits for computing work, for what the program's helpers,
// files and the window's thread do, never for work of its own set, and comes to its end, so its
// line always moves on; nothing that waits for the window without end (a playing animation, a
// question) holds a thread at all: it is a job again once the window has answered.
//
// Work is handed in through the one job (`Arbeitsauftrag.h`); band work and pieces waited for
// later (`Baender.h`) through their own calls. This header is what those two stand on.

#include <chrono>
#include <cstdint>
#include <exception>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Work of the highest rank: what a window waits to show (a preview, a page's button).
inline constexpr int kVorrangSichtbar = 1 << 30;

// The number of computing threads: the processors this process may run on, unless set.
[[nodiscard]] int Faeden();

// Sets that number (tests use 1, 2 and 7); 0 or less goes back to the processors'. Work under way
// goes on to its end; the threads of the old number end after it.
void SetzeFaeden(int anzahl);

// How `ImPool` runs a piece of work.
enum class Einsatz {
    Rechnen,  // on one of the computing threads, by rank
    Warten,   // on a thread of the set for work that leads or waits for the program's own work
    Aussen,   // on a thread of the set for work paced from outside the program
};

// The most threads each set of waiting work has.
inline constexpr int kWartefaeden = 8;

// The threads of the set of `einsatz` (`Warten` or `Aussen`) alive now, busy or free (for tests).
[[nodiscard]] int Wartefaeden(Einsatz einsatz);

// Hands `arbeit` to the pool and returns at once, never running it on the calling thread. An
// exception it throws ends it and nothing else.
void ImPool(std::function<void()> arbeit, int vorrang = 0, Einsatz einsatz = Einsatz::Rechnen);

// Whether no computing work waits or runs (for tests and benchmarks, which wait for it).
[[nodiscard]] bool PoolUntaetig();

// Whether the calling thread is one of the pool's.
[[nodiscard]] bool ImPoolfaden();

// While it lives, the computing work on the calling thread waits for what other work has to free
// (room in the reads' memory, `Lesespeicher.h`) and lends its place: another computing thread takes
// the next work meanwhile, so that work which needs little never waits behind work that waits
// itself. At most twice as many threads stand in as the pool has computing ones. Nothing on any
// other thread.
class Rechenpause {
public:
    // The threads standing in alive now (for tests).
    [[nodiscard]] static int Aushilfen();

    Rechenpause();
    ~Rechenpause();
    Rechenpause(const Rechenpause&) = delete;
    Rechenpause& operator=(const Rechenpause&) = delete;

private:
    bool mPausiert;
};

// How long the program's end waits for its work, once its windows are gone: every work stops
// within half a second and takes back what it made within a few; what is not done by then is
// left as a killed program leaves it (its temporary files and journals, which the next start
// clears up).
inline constexpr std::chrono::milliseconds kEndfrist{5000};

// The end of the program: work that has not started is dropped, every read and write stops
// (`Lesehalt.h`), every helper process is killed (`Begrenzterlauf.h`), and the computing work under
// way is waited for until `frist` (its stops end it within half a second). Waiting work is not
// waited for. Once called, work handed in later is dropped. Whether the computing work ended by
// then: what did not is left to the end of the process.
[[nodiscard]] bool BeendePool(std::chrono::steady_clock::time_point frist);

// The units [von, bis) of one band of band work (`Baender.h`).
struct Band {
    int32_t von = 0;
    int32_t bis = 0;
    bool operator==(const Band&) const = default;
};

// Band work's part of the pool, for `Baender.cpp` alone.
namespace bandpool {

struct Auftrag;

// Puts the bands in line before all other work; at most `vorlauf` (at least 1) are started and not
// yet through the caller's follow-up. `arbeit` runs with the calling thread's stops
// (`Lesehalt.h`); the bands and `arbeit` must outlive the call.
[[nodiscard]] std::shared_ptr<Auftrag> Reihe(const std::vector<Band>& baender, size_t vorlauf,
                                             std::function<void(const Band&)> arbeit);
// Whether the calling thread is one of the computing threads: band work there runs on it alone.
[[nodiscard]] bool ImRechenfaden();
// The caller's part: runs `danach` (may be empty) for each band in order once it and those before
// it are done. An exception from either drops the bands not started, waits for the running ones and
// then reaches the caller.
void Folge(Auftrag& auftrag, const std::function<void(const Band&)>& danach);
// Whether every band has run.
[[nodiscard]] bool Fertig(Auftrag& auftrag);
// Runs the bands not started on the calling thread and waits for the running ones; gives back the
// exception a band threw.
[[nodiscard]] std::exception_ptr Warte(Auftrag& auftrag);
// Drops the bands not started and waits for the running ones; whether every band ran.
bool Lass(Auftrag& auftrag);

}  // namespace bandpool

}  // namespace platform
