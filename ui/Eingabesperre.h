#pragma once
// A window that takes the input of the whole program while a long run goes on (a progress window,
// a tool's batch run) and that the user can always reach:
//   - while the lock lives, clicks, keys and shortcuts reach only its window, the windows opened
//     from that window, modal windows shown meanwhile (the questions the run asks) and the pop-up
//     lists of these; every other window still repaints but does not answer;
//   - the window belongs, for the window manager, to the window it blocks: it stays over that
//     window, and minimising either takes the other along;
//   - whenever a window it blocks becomes active (the user clicked it, the window manager gave it
//     the keyboard), the lock's window (or a modal question over it) is raised and made active
//     again, so Escape and its buttons reach it at once;
//   - Escape pressed in a window it blocks is the lock's window's Escape (`Escape`), also while
//     that window is not shown yet or not active: a stop is never swallowed.
// The lock does not show the window and does not make it modal for Qt: a dialog shown modally
// takes the lock as it is, a window shown without modality gets the lock's input rules.

#include <functional>

#include <QObject>

class QWidget;

namespace ui {

class Eingabesperre : public QObject {
public:
    // Locks the program's input onto the top-level `fenster`, which must outlive the lock. It
    // belongs to `ueber` (its parent's window for a window that has one; else, when `ueber` is
    // nullptr, the modal window, the active window or the main window shown at the time).
    explicit Eingabesperre(QWidget& fenster, QWidget* ueber = nullptr);
    ~Eingabesperre() override;
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

    // When set, a main window it blocks that is asked to close (its close box) stays open and
    // this is called instead; the callee may close it once the run has ended. Other windows
    // close as they would (a start-up window going away by itself).
    std::function<void(QWidget& hauptfenster)> HauptfensterSchliessen;
    // When set, called for Escape pressed in a window the lock blocks (the run's stop).
    std::function<void()> Escape;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Whether the top-level window `w` may take input while the lock lives.
    [[nodiscard]] bool frei(QWidget& w) const;
    // Whether a shortcut of `ziel` (an action, a shortcut object) may act: it lies in a window
    // that may take input.
    [[nodiscard]] bool kuerzelFrei(QObject& ziel) const;
    // Raises and activates the window the user should answer: a modal question over the lock's
    // window, else that window.
    void holeNachVorn() const;

    QWidget& mFenster;
};

}  // namespace ui
