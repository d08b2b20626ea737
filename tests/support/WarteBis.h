#pragma once
// Waiting in a test: the event loop runs while the test waits for what a window, a timer, a worker
// thread or a helper process does, and so do the continuations of the jobs handed to
// `album::Nebenher` (through the event loop, or the core's queue where no program posts them there).

#include <chrono>
#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "album/Nebenlauf.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Fensterpost.h"
#include "support/Wartefrist.h"

namespace testhilfe {

// One turn of the event loop: what is due runs, else the turn sleeps until something comes, at most
// a few milliseconds (what a test waits for may come without an event: a worker's flag), so that a
// waiting test leaves the processor to the work it waits for. The posted events are sent by hand
// too: a test's step may wait inside a posted call (a modal window's loop follows the step), and
// there Qt's loop does not deliver what was posted before that call's pass began, until something
// else is posted.
inline void Ereignisrunde()
{
    if (!QCoreApplication::instance()) {
        // Without an event loop the queue's wait stands for it.
        platform::ArbeiteFensterpostAb(std::chrono::milliseconds(10));
        return;
    }
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.start(2);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents();
    platform::ArbeiteFensterpostAb();  // calls posted before a program installed its post
}

// Lets the event loop run until `bedingung` holds, at most `kWartefrist`; whether it holds.
inline bool WarteBis(const std::function<bool()>& bedingung)
{
    QDeadlineTimer frist(kWartefrist);
    for (;;) {
        if (bedingung())
            return true;
        if (frist.hasExpired())
            return false;
        Ereignisrunde();
    }
}

// Lets the event loop run until `bedingung` holds, as long as `stand` keeps changing: each change
// starts the deadline anew, so work of many steps waits for each step, not for all of them at once
// (one that stands still fails after `kWartefrist`). Whether `bedingung` came to hold.
template <class Stand>
bool WarteBisImFortgang(const std::function<bool()>& bedingung, const std::function<Stand()>& stand)
{
    Stand zuletzt = stand();
    QDeadlineTimer frist(kWartefrist);
    for (;;) {
        if (bedingung())
            return true;
        if (Stand jetzt = stand(); jetzt != zuletzt) {
            zuletzt = std::move(jetzt);
            frist.setRemainingTime(kWartefrist);
        } else if (frist.hasExpired()) {
            return false;
        }
        Ereignisrunde();
    }
}

// Waits as `WarteBis` until every job started has ended with its continuation, the deadline
// starting anew whenever a job or a read begins or ends; whether they have.
inline bool WarteAufArbeiten()
{
    return WarteBisImFortgang<std::pair<int, int>>([] { return album::LaufendeArbeiten() == 0; },
                                                   [] { return std::pair(album::LaufendeArbeiten(), platform::OffeneAuftraege()); });
}

}  // namespace testhilfe
