#pragma once
// A test's step in a window that a call of the test brings up and waits for (a modal window, a
// chooser that returns the choice): the step runs from the event loop once what it needs is there,
// looked at every 10 ms, so also while the window runs its own loop, and the test never waits
// inside a posted call. A step belongs to its test: one that has not run when the test ends is
// dropped there (`BeendeWachen`), so that it never acts on a later test's window with the ended
// test's locals.

#include <functional>
#include <memory>
#include <set>
#include <utility>

#include <QDeadlineTimer>
#include <QTimer>

#include "support/Wartefrist.h"

namespace testhilfe {

// The looks that have not ended yet.
inline std::set<QTimer*>& laufendeWachen()
{
    static std::set<QTimer*> wachen;
    return wachen;
}

// Ends every look still waiting, without its step or its `sonst`: called at each test's end.
inline void BeendeWachen()
{
    for (QTimer* takt : std::exchange(laufendeWachen(), {})) {
        takt->stop();
        takt->deleteLater();  // it may be the one whose step runs now
    }
}

// Runs `schritt` once `bedingung` holds; the flag comes true when it ran. When it has not held after
// `kWartefrist`, the looks end and `sonst` runs (it fails the test and closes what holds the run).
inline std::shared_ptr<bool> Sobald(std::function<bool()> bedingung, std::function<void()> schritt,
                                    std::function<void()> sonst = {})
{
    auto gelaufen = std::make_shared<bool>(false);
    auto* takt = new QTimer;
    takt->setInterval(10);
    QObject::connect(takt, &QTimer::timeout,
                     [takt, frist = QDeadlineTimer(kWartefrist), bedingung = std::move(bedingung),
                      schritt = std::move(schritt), sonst = std::move(sonst), gelaufen] {
                         const bool da = bedingung();
                         if (!da && !frist.hasExpired())
                             return;
                         takt->stop();
                         takt->deleteLater();  // once back in the loop that runs it, after the step
                         laufendeWachen().erase(takt);
                         if (da) {
                             *gelaufen = true;
                             schritt();
                         } else if (sonst) {
                             sonst();
                         }
                     });
    laufendeWachen().insert(takt);
    takt->start();
    return gelaufen;
}

}  // namespace testhilfe
