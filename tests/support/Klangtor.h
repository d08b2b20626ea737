#pragma once
// A sound server's answer held at a gate: a sound that connects waits there until the test opens
// it, then gets the answer of the server behind (a missing one refuses). It tells when a sound has
// asked, and when every sound's thread has let go of it: a playing thread lets go of the server it
// was given once it has ended, after it handed on what it found. So a test can have the window
// take that answer only after something else it does first (a page turned, another file chosen),
// as a busy window would.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Klangausgabe.h"
#include "support/Wartefrist.h"

namespace testhilfe {

class Klangtor {
public:
    explicit Klangtor(platform::Klangstromfabrik dahinter) : mZustand(std::make_shared<Zustand>())
    {
        mZustand->dahinter = std::move(dahinter);
    }
    ~Klangtor() { Oeffne(); }
    Klangtor(const Klangtor&) = delete;
    Klangtor& operator=(const Klangtor&) = delete;

    // The server for the sounds: each copy holds the gate.
    [[nodiscard]] platform::Klangstromfabrik Fabrik() const
    {
        return [z = mZustand](int rate, int kanaele) {
            {
                std::unique_lock sperre(z->m);
                z->gefragt = true;
                z->cv.wait_for(sperre, kWartefrist, [&] { return z->offen; });
            }
            return z->dahinter(rate, kanaele);
        };
    }
    // Whether a sound waits at the gate or went through it.
    [[nodiscard]] bool Gefragt() const
    {
        const std::lock_guard sperre(mZustand->m);
        return mZustand->gefragt;
    }
    void Oeffne()
    {
        const std::lock_guard sperre(mZustand->m);
        mZustand->offen = true;
        mZustand->cv.notify_all();
    }
    // Waits, without taking the window's posted calls, until no other holder of the gate than
    // those alive when the test began is left: `ruhend` is `Halter()` before the sound started.
    [[nodiscard]] bool WarteAufLoslassen(long ruhend) const
    {
        const auto frist = std::chrono::steady_clock::now() + kWartefrist;
        while (Halter() > ruhend && std::chrono::steady_clock::now() < frist)
            std::this_thread::yield();
        return Halter() <= ruhend;
    }
    // Who holds the gate: this object and every copy of its server.
    [[nodiscard]] long Halter() const { return mZustand.use_count(); }

private:
    struct Zustand {
        std::mutex m;
        std::condition_variable cv;
        bool gefragt = false;
        bool offen = false;
        platform::Klangstromfabrik dahinter;
    };
    std::shared_ptr<Zustand> mZustand;
};

}  // namespace testhilfe
