#pragma once
// Whether the system has an audio output. Qt's media backends take the process down when they are
// told to play on an audio output where the system has none (no sound server, no sound card, a
// remote session), so every player asks here before it makes one, and follows the outputs that
// come and go while the program runs.

#include <functional>
#include <string>

#include <QObject>

class QMediaDevices;

namespace ui {

// The note the program gives when a sound cannot be heard for want of an output.
[[nodiscard]] std::string KeinAudioausgangText();

class Audioausgang : public QObject {
public:
    explicit Audioausgang(QObject* eltern = nullptr);

    // True when the system has an audio output now.
    [[nodiscard]] bool Vorhanden() const;
    // True the first time it is asked while no output exists, false after that until an output
    // came back: the player says once that its sound stays silent.
    [[nodiscard]] bool SollMelden();

    // Runs when outputs come or go, or the default one changes.
    std::function<void()> Geaendert;

private:
    QMediaDevices* mGeraete;
    bool mGemeldet = false;
};

}  // namespace ui
