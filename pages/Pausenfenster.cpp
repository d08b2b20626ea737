/*
 * Counts the ticks of a repeating timer and lets pending events run on each, with `mGeladen`
 * deciding whether a tick still counts.
 */
#include "pages/Pausenfenster.h"

#include <QCoreApplication>

#include "platform/Ereignisse.h"

namespace seiten {

frmStrategischePause::~frmStrategischePause() { delete mTimer; }

void frmStrategischePause::lade()
{
    if (!mTimer) {
        mTimer = new QTimer(QCoreApplication::instance());
        QObject::connect(mTimer, &QTimer::timeout, mTimer, [this] { Timer1_Timer(); });
        // The application may delete the timer first; clearing the pointer keeps the destructor
        // from deleting it again.
        QObject::connect(mTimer, &QObject::destroyed, [this] {
            mTimer = nullptr;
            mGeladen = false;
        });
    }
    mGeladen = true;
    mZaehler = 0;
    mIntervall = kEntwurfsintervall;
    mTimer->start(mIntervall);
}

void frmStrategischePause::SetzeIntervall(int32_t ms)
{
    if (!mGeladen)
        lade();
    // Set after `lade`, which resets the interval to its default.
    mIntervall = ms;
    if (mTimer)
        mTimer->setInterval(ms);
}

void frmStrategischePause::Timer1_Timer()
{
    if (!mGeladen)
        return;
    ++mZaehler;
    platform::DoEvents();
    // The events may have unloaded it (and a new load restarted the count) meanwhile.
    if (mGeladen && mZaehler == kTicks)
        Entlade();
}

void frmStrategischePause::Entlade()
{
    mGeladen = false;
    mZaehler = 0;
    mIntervall = kEntwurfsintervall;
    // Stopped but kept, so the next load reuses it.
    if (mTimer)
        mTimer->stop();
}

}  // namespace seiten
