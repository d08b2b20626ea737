#pragma once
// Waiting in a test: the event loop runs while the test waits for what a window, a timer, a worker
// thread or a helper process does.

#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "support/Wartefrist.h"

namespace testhilfe {

// Lets the event loop run until `bedingung` holds, at most `kWartefrist`; whether it holds.
inline bool WarteBis(const std::function<bool()>& bedingung)
{
    QDeadlineTimer frist(kWartefrist);
    while (!bedingung() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return bedingung();
}

}  // namespace testhilfe
