#pragma once
// The pool's computing threads held (`platform/Arbeitspool.h`): while the hold lasts every one of them waits, and
// so does whatever a window hands them, so a test sees the window before its pictures are in. The
// hold ends with `Loslassen`, with the object, or after the tests' waiting time at the latest, so a
// test that went wrong fails instead of hanging.

#include <condition_variable>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

#include "platform/Arbeitsauftrag.h"
#include "support/Wartefrist.h"

namespace testhilfe {

class Arbeiterhalt {
public:
    Arbeiterhalt() : mStand(std::make_shared<Stand>())
    {
        const int anzahl = platform::Faeden();
        for (int i = 0; i < anzahl; ++i)
            platform::StarteArbeit(
                nullptr,
                [stand = mStand](platform::Fortgang&) {
                    std::unique_lock sperre(stand->sperre);
                    ++stand->haltend;
                    stand->geaendert.notify_all();
                    stand->geaendert.wait_for(sperre, kWartefrist, [&] { return stand->los; });
                },
                {}, platform::kVorrangSichtbar + 2);
        std::unique_lock sperre(mStand->sperre);
        if (!mStand->geaendert.wait_for(sperre, kWartefrist, [&] { return mStand->haltend == anzahl; }))
            ADD_FAILURE() << "the picture workers never all came to the hold";
    }
    ~Arbeiterhalt() { Loslassen(); }
    Arbeiterhalt(const Arbeiterhalt&) = delete;
    Arbeiterhalt& operator=(const Arbeiterhalt&) = delete;

    void Loslassen()
    {
        const std::lock_guard sperre(mStand->sperre);
        mStand->los = true;
        mStand->geaendert.notify_all();
    }

private:
    struct Stand {
        std::mutex sperre;
        std::condition_variable geaendert;
        int haltend = 0;
        bool los = false;
    };
    std::shared_ptr<Stand> mStand;
};

}  // namespace testhilfe
