#pragma once
// The longest stretch the window's thread ran without its event loop while an object lives: the
// time between two ticks of a timer of 1 ms, and since the last tick. A key pressed meanwhile waits
// as long at most.

#include <algorithm>
#include <chrono>

#include <QObject>
#include <QTimer>

namespace bench {

class Schleifenluecke {
public:
    Schleifenluecke()
    {
        QObject::connect(&mTakt, &QTimer::timeout, [this] {
            const auto jetzt = std::chrono::steady_clock::now();
            mLaengste = std::max(mLaengste, jetzt - mLetzter);
            mLetzter = jetzt;
        });
        mTakt.start(1);
    }

    // The longest stretch so far, in seconds.
    [[nodiscard]] double Laengste() const
    {
        return std::chrono::duration<double>(std::max(mLaengste, std::chrono::steady_clock::now() - mLetzter)).count();
    }

private:
    QTimer mTakt;
    std::chrono::steady_clock::time_point mLetzter = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration mLaengste{};
};

}  // namespace bench
