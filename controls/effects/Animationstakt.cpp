/*
 * Runs a QTimer from three stored conditions; each setter saves its value and leaves starting or
 * stopping to `Abgleichen`.
 */
#include "controls/effects/Animationstakt.h"

#include <algorithm>

namespace effekte {

Animationstakt::Animationstakt(int32_t interval, std::function<void()> tick) : mInterval(interval)
{
    QObject::connect(&mTimer, &QTimer::timeout, std::move(tick));
}

void Animationstakt::SetInterval(int32_t ms)
{
    mInterval = ms;
    Abgleichen();
}

void Animationstakt::SetEnabled(bool an)
{
    mEnabled = an;
    Abgleichen();
}

void Animationstakt::SetSichtbar(bool sichtbar)
{
    mSichtbar = sichtbar;
    Abgleichen();
}

void Animationstakt::Abgleichen()
{
    if (!mEnabled || mInterval <= 0 || !mSichtbar) {
        mTimer.stop();
        return;
    }
    const int32_t periode = std::max(mInterval, kKuerzesterTakt);
    // Starting a running QTimer begins its period anew, so an unchanged period leaves it alone;
    // repeated setter calls would otherwise delay the tick.
    if (!mTimer.isActive() || mTimer.interval() != periode)
        mTimer.start(periode);
}

}  // namespace effekte
