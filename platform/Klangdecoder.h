#pragma once
// Sounds that libsndfile does not read (WMA, AAC, Opus, a video's sound track) decoded by Qt's
// media backend into a wave file, which then plays through the program's own sound output like
// any other sound. Qt's own players are not used for sound: their audio output waits on a sound
// server that went away, deadlocked for good.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QObject;

namespace platform {

// Chooses Qt's FFmpeg media backend, which reads WMA, MP3, AAC, MPEG, AVI and WMV without further
// system plug-ins. Called before the first player or decoder is made; a backend the user set in
// QT_MEDIA_BACKEND stays.
void WaehleMedienbackend();

// A decoded sound past this is cut there: its wave file stays bounded (about 212 MB).
inline constexpr int64_t kDekodiergrenzeSekunden = 1200;

enum class Dekodierfehler {
    Lesen,      // the backend cannot read the file
    KeinKlang,  // the file holds no sound
    Schreiben,  // the wave file cannot be written
};

struct Dekodierung {
    std::string wav;                        // the wave file, when there is no failure
    std::optional<Dekodierfehler> fehler;
    std::string detail;                     // the backend's or the system's description, where there is one
};

// The message for a failure, in German or English.
[[nodiscard]] std::string DekodierFehlertext(const Dekodierung& dekodierung, bool englisch);

// Decodes the sound of `quelle` into its wave file in the working folder `ordner` (ending with
// '/'; `Zwischenwav` of the kind `art`), unless the file is there already. The file is written
// off the window's thread; `fertig` hears the outcome on the window's thread, always after this
// call has returned, and not at all once `kontext` is gone. The work returned is a child of
// `kontext` (nullptr when the file was there); deleting it stops the decoding.
QObject* DekodiereAlsWav(const std::string& quelle, const std::string& ordner, const std::string& art,
                         QObject& kontext, std::function<void(const Dekodierung&)> fertig);

}  // namespace platform
