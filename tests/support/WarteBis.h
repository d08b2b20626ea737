#pragma once
// Waiting in a widget test: the event loop runs while the test waits for what a window, a timer or
// a worker thread does.

#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace testhilfe {

// Lets the event loop run until `bedingung` holds, at most `ms` milliseconds; whether it holds.
inline bool WarteBis(const std::function<bool()>& bedingung, int ms = 5000)
{
    QDeadlineTimer frist(ms);
    while (!bedingung() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return bedingung();
}

}  // namespace testhilfe
