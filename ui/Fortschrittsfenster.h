#pragma once
// The small window a long run shows while it holds the program: a line saying what is being done,
// a bar of how far it got and, for a run the user may stop, "Abbrechen". It takes the input of the
// whole program as `Eingabesperre` says, for as long as it lives (shown or not): it stays over the
// window it blocks and comes back to the front when that window is clicked. "Abbrechen" (a click or
// Space, never an Enter), Escape and its close box mark the run as stopped (`rejected` tells it);
// the run asks `Abgebrochen` at its next step. Escape stops it from the first moment, pressed in any
// window the lock blocks, also before this window shows. The window stays while the run ends (its input
// lock holds until then), "Abbrechen" greyed: the lock never holds the program without a window
// that says why. A run that cannot be stopped has no "Abbrechen", and Escape and the close box do
// nothing. A main window the user closes meanwhile stops the run and closes once this window is
// gone. Nothing is shown until the run calls `Zeige` or `show`.

#include <QDialog>
#include <QPointer>

#include "ui/Eingabesperre.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

class Fortschrittsfenster : public QDialog {
public:
    enum class Halt { Moeglich, Nie };

    // `titel` is the window's caption; `ueber` the window it blocks (see `Eingabesperre`).
    explicit Fortschrittsfenster(const QString& titel, QWidget* ueber = nullptr, Halt halt = Halt::Moeglich);
    ~Fortschrittsfenster() override;
    Fortschrittsfenster(const Fortschrittsfenster&) = delete;
    Fortschrittsfenster& operator=(const Fortschrittsfenster&) = delete;

    // Shows `text` and the bar at `wert` of `maximum` (a busy bar for a maximum of 0); the window
    // is shown when it is not.
    void Zeige(const QString& text, int wert, int maximum);
    // Keeps the line at least as wide as `text`, so that the window neither cuts a later, longer
    // text nor grows on the way; or at least `pixel` wide.
    void HalteBreitFuer(const QString& text);
    void HalteBreit(int pixel);

    // From now on the run cannot be stopped (it takes back what it made): "Abbrechen" greyed, and
    // Escape and the close box do nothing.
    void Unaufhaltsam();

    [[nodiscard]] bool Abgebrochen() const { return mAbgebrochen; }

    [[nodiscard]] Eingabesperre& Sperre() { return mSperre; }

    void reject() override;

protected:
    // Updates the line and the bar without showing the window.
    void setze(const QString& text, int wert, int maximum);

private:
    Eingabesperre mSperre;
    QLabel* mText = nullptr;
    QProgressBar* mBalken = nullptr;
    QPushButton* mAbbrechen = nullptr;
    bool mAbgebrochen = false;
    bool mUnaufhaltsam = false;
    // The main window whose closing waits for the run.
    QPointer<QWidget> mZuSchliessen;
};

}  // namespace ui
