#pragma once
// `frmStrategischePause`: a window that is loaded but never shown. While it is loaded its timer
// lets the platform process pending events on every tick; on its 100th tick it unloads itself.
// A long run (pictures inserted in bulk) keeps the program answering by setting its interval.
// There is no window: the object is its timer and its tick counter. The program keeps one and
// hands it to its page windows.

#include <cstdint>

#include <QTimer>

namespace seiten {

class frmStrategischePause {
public:
    frmStrategischePause() = default;
    ~frmStrategischePause();
    frmStrategischePause(const frmStrategischePause&) = delete;
    frmStrategischePause& operator=(const frmStrategischePause&) = delete;

    // Sets the timer's interval, loading the window first when it is not loaded (the timer then
    // runs and the counter starts at 0). A window that is loaded keeps its counter.
    void SetzeIntervall(int32_t ms);
    // One tick: count it, let pending events run, and unload on the 100th.
    void Timer1_Timer();

    [[nodiscard]] bool Geladen() const { return mGeladen; }
    [[nodiscard]] int32_t Zaehler() const { return mZaehler; }
    [[nodiscard]] int32_t Intervall() const { return mIntervall; }
    // Unloads at once (for tests and the program's end).
    void Entlade();

    static constexpr int32_t kEntwurfsintervall = 10000;
    static constexpr int32_t kTicks = 100;

private:
    void lade();

    // Made on first load and parented to the application, so it goes with whichever goes first.
    QTimer* mTimer = nullptr;
    bool mGeladen = false;
    int32_t mZaehler = 0;
    int32_t mIntervall = kEntwurfsintervall;
};

}  // namespace seiten
