#pragma once
// A worker thread that makes JPEG thumbnails away from the window's thread. The window hands it
// the missing thumbnails in the order they are wanted (the visible cells first) and replaces that
// order whenever the view scrolls or the folder changes; finished thumbnails wait until the
// window collects them. A file the JPEG codec cannot decode comes back without a picture, for the
// window to make with the general loaders on its own thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/explorer/Thumbcache.h"

namespace explorer {

class Thumbwerkstatt {
public:
    struct Auftrag {
        uint64_t generation = 0;  // the window's drawing run the job belongs to
        std::string name, quelle, thumb, programmpfad;
        Thumbbox box;
    };
    struct Fertig {
        uint64_t generation = 0;
        std::string name;
        std::optional<Thumbnail> thumbnail;  // nullopt: not decodable as JPEG
    };

    // `fertigMeldung` runs on the worker thread after each finished job (the window posts itself
    // a call to `Abholen`).
    explicit Thumbwerkstatt(std::function<void()> fertigMeldung = {});
    ~Thumbwerkstatt();
    Thumbwerkstatt(const Thumbwerkstatt&) = delete;
    Thumbwerkstatt& operator=(const Thumbwerkstatt&) = delete;

    // Replaces every waiting job by these, made in this order.
    void Ersetze(std::vector<Auftrag> auftraege);
    // Adds a job behind the waiting ones.
    void HaengeAn(Auftrag auftrag);
    [[nodiscard]] std::vector<Fertig> Abholen();
    // Nothing waits and nothing is being made.
    [[nodiscard]] bool Untaetig() const;
    // Waits until the worker is idle (tests, closing).
    void WarteBisUntaetig();

private:
    void arbeite();

    std::function<void()> mFertigMeldung;
    mutable std::mutex mMutex;
    std::condition_variable mNeu, mLeer;
    std::deque<Auftrag> mWarten;
    std::vector<Fertig> mFertig;
    bool mBeschaeftigt = false;
    bool mEnde = false;
    std::thread mThread;
};

}  // namespace explorer
