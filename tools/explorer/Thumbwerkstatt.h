#pragma once
// Worker threads that make thumbnails away from the window's thread, of every format, as many at
// a time as band work has threads. The window hands them the missing
// thumbnails in the order they are wanted (the visible cells first) and replaces that order
// whenever the view scrolls or the folder changes; finished thumbnails wait, in the order their
// jobs were handed in, until the window collects them with the notices their loads asked for,
// which it shows itself.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Ladeumgebung.h"
#include "tools/explorer/Thumbcache.h"

namespace explorer {

class Thumbwerkstatt {
public:
    struct Auftrag {
        uint64_t generation = 0;  // the window's drawing run the job belongs to
        std::string name, quelle, thumb, programmpfad;
        Thumbbox box;
        // Made on the window's thread (`album::Ladeumgebung`); its notices are kept, not shown.
        platform::Ladeumgebung umgebung;
    };
    struct Fertig {
        uint64_t generation = 0;
        std::string name;
        Thumbnail thumbnail;
        std::vector<platform::Ladehinweis> hinweise;  // for the window's thread to show
    };

    // `fertigMeldung` runs on a worker thread after each finished job (the window posts itself a
    // call to `Abholen`).
    explicit Thumbwerkstatt(std::function<void()> fertigMeldung = {});
    ~Thumbwerkstatt();
    Thumbwerkstatt(const Thumbwerkstatt&) = delete;
    Thumbwerkstatt& operator=(const Thumbwerkstatt&) = delete;

    // Replaces every waiting job by these, made in this order.
    void Ersetze(std::vector<Auftrag> auftraege);
    // Adds a job behind the waiting ones.
    void HaengeAn(Auftrag auftrag);
    // The finished thumbnails not yet collected, in the order their jobs were taken.
    [[nodiscard]] std::vector<Fertig> Abholen();
    // Nothing waits and nothing is being made.
    [[nodiscard]] bool Untaetig() const;
    // Waits until the worker is idle (tests, closing).
    void WarteBisUntaetig();

private:
    struct Wartend {
        uint64_t nummer = 0;   // in the order jobs were handed in
        Auftrag auftrag;
    };
    void arbeite();
    // Hands the finished jobs on to `mFertig` up to the first one not finished yet.
    void liefere();
    void stelleAn(Auftrag auftrag);

    std::function<void()> mFertigMeldung;
    mutable std::mutex mMutex;
    std::condition_variable mNeu, mLeer;
    std::deque<Wartend> mWarten;
    std::vector<Fertig> mFertig;
    // A finished job waits here until those handed in before it are finished or dropped (nullopt).
    std::map<uint64_t, std::optional<Fertig>> mVorzeitig;
    uint64_t mNaechste = 0;      // the number the next job handed in gets
    uint64_t mAbgeliefert = 0;   // the number of the next job to go to `mFertig`
    bool mEnde = false;
    std::vector<std::thread> mThreads;
};

}  // namespace explorer
