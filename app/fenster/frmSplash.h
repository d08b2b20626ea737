#pragma once
// The start-up window: the splash picture with a one-line status under it, borderless, 492 × 283.
// Its timer (200 ms, or $BRISORA_STARTTAKT milliseconds) drives the start steps (`start::Startablauf`); a mouse press moves
// it. The steps' services come from the caller, so the window only shows.
// A character key or its close (the window manager's) stops the start at any moment, also before
// the window came on the screen: the window goes, and the program ends (`StartDienste::beenden`)
// unless another of its windows is up (the main window, once the start showed it).

#include <chrono>
#include <functional>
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
    void closeEvent(QCloseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    // The user's stop of the start: unloaded, and the program ends unless another window is up,
    // said outright rather than left to the toolkit's end at the last window closed.
    void halteStart();
    void endeOhneFenster();

    QLabel* Image1;
    QLabel* lblStatus;
    QTimer Timer1;
    std::unique_ptr<start::Startablauf> mAblauf;
    std::function<void()> mBeenden;
    bool mEntladen = false;
};

}  // namespace hauptfenster
