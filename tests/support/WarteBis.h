#pragma once
// Waiting in a test: the event loop runs while the test waits for what a window, a timer, a worker
// thread or a helper process does, and so do the continuations of the jobs handed to
// `album::Nebenher` (through the event loop, or the core's queue where no program posts them there).

#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "album/Nebenlauf.h"
#include "platform/Fensterpost.h"
#include "support/Wartefrist.h"

namespace testhilfe {

// Lets the event loop run until `bedingung` holds, at most `kWartefrist`; whether it holds.
inline bool WarteBis(const std::function<bool()>& bedingung)
{
    QDeadlineTimer frist(kWartefrist);
    while (!bedingung() && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Without an event loop the queue's wait stands for it.
        platform::ArbeiteFensterpostAb(std::chrono::milliseconds(QCoreApplication::instance() ? 0 : 10));
    }
    return bedingung();
}

// Waits as `WarteBis` until every job started has ended with its continuation; whether they have.
inline bool WarteAufArbeiten()
{
    return WarteBis([] { return album::LaufendeArbeiten() == 0; });
}

}  // namespace testhilfe
