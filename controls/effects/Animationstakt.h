#pragma once
// The animation timer of an effect control. It keeps the interval and the enabled state the
// control's members set (read back as set) and ticks only while both allow it and its control is
// visible: an interval of 0 or below never ticks, one below 15 ms ticks every 15 ms, and a hidden
// or destroyed control stops it, so a control nobody sees copies no pixels at each tick.

#include <cstdint>
#include <functional>

#include <QTimer>

namespace effekte {

class Animationstakt {
public:
    static constexpr int32_t kKuerzesterTakt = 15;

    Animationstakt(int32_t interval, std::function<void()> tick);
    Animationstakt(const Animationstakt&) = delete;
    Animationstakt& operator=(const Animationstakt&) = delete;

    [[nodiscard]] int32_t Interval() const { return mInterval; }
    void SetInterval(int32_t ms);
    [[nodiscard]] bool Enabled() const { return mEnabled; }
    void SetEnabled(bool an);
    // Whether the control is shown; the owner reports it.
    void SetSichtbar(bool sichtbar);

    // Whether the timer ticks now, and its period then.
    [[nodiscard]] bool Laeuft() const { return mTimer.isActive(); }
    [[nodiscard]] int32_t Periode() const { return mTimer.interval(); }

private:
    void Abgleichen();

    QTimer mTimer;
    int32_t mInterval;
    bool mEnabled = false;
    bool mSichtbar = false;
};

}  // namespace effekte
