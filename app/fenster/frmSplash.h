#pragma once
// The start-up window: the splash picture with a one-line status under it, borderless, 492 × 283.
// Its timer (200 ms, or $BRISORA_STARTTAKT milliseconds) drives the start steps (`start::Startablauf`); a character key closes it, a
// mouse press moves it. The steps' services come from the caller, so the window only shows.
// The window counts as one of the program's windows: unloading it while no other is open ends
// the program.

#include <chrono>
#include <memory>

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "app/Startablauf.h"

namespace hauptfenster {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `dienste.status`, `verstecken` and `schliessen` are filled in by the window.
    explicit frmSplash(start::StartDienste dienste);

    // The timer's interval.
    [[nodiscard]] static std::chrono::milliseconds Takt();
    void Timer1_Timer();
    void SetzeStatus(const QString& text);
    [[nodiscard]] QString Status() const { return lblStatus->text(); }
    [[nodiscard]] QPixmap Bild() const { return Image1->pixmap(); }
    [[nodiscard]] start::Startablauf& Ablauf() { return *mAblauf; }
    // Unloads the window: the timer stops for good.
    void Entlade();
    [[nodiscard]] bool Entladen() const { return mEntladen; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    QLabel* Image1;
    QLabel* lblStatus;
    QTimer Timer1;
    std::unique_ptr<start::Startablauf> mAblauf;
    bool mEntladen = false;
};

}  // namespace hauptfenster
