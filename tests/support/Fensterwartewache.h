#pragma once
// Fails the test in which the window's thread waits for work beside it, the nested wait of the
// form of `album::Nebenher` that waits included: a command run through a window must hand its work
// out and go on in a continuation. The wait itself still runs, so the test goes on to its end.

#include <atomic>
#include <functional>

#include <gtest/gtest.h>

#include "platform/Fensterpost.h"

namespace testhilfe {

class Fensterwartewache {
public:
    Fensterwartewache()
    {
        // Set while nothing runs beside the test: no post goes astray meanwhile.
        mVorher = platform::SetzeFensterpost({});
        platform::Fensterpost wache = mVorher;
        wache.warte = [this, warte = mVorher.warte](const std::function<bool()>& fertig) {
            ADD_FAILURE() << "the window's thread waited for work beside it";
            ++mWarten;
            if (warte)
                warte(fertig);
            else
                while (!fertig())
                    (void)platform::ArbeiteFensterpostAb(std::chrono::milliseconds(10));
        };
        (void)platform::SetzeFensterpost(std::move(wache));
    }
    ~Fensterwartewache() { (void)platform::SetzeFensterpost(mVorher); }
    Fensterwartewache(const Fensterwartewache&) = delete;
    Fensterwartewache& operator=(const Fensterwartewache&) = delete;

    [[nodiscard]] int Warten() const { return mWarten.load(); }

private:
    platform::Fensterpost mVorher;
    std::atomic<int> mWarten{0};
};

}  // namespace testhilfe
