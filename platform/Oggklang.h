#pragma once
// Sounds for the web: a sound encoded as Ogg Vorbis, which every current browser plays and which
// holds a song in a tenth of the wave's size.

#include <functional>
#include <optional>
#include <string>

#include "platform/Wavdatei.h"

namespace platform {

// The longest sound made into Ogg Vorbis for the web: 20 minutes, as a decoded sound is cut.
inline constexpr double kOggGrenzeSekunden = 1200;

// Encodes the sound file `wav` (anything libsndfile reads) as Ogg Vorbis into `ziel` (written
// safely, at the sound's rate and channels), at most `grenzeSekunden` of it (0: all). `fortschritt`
// hears the share encoded as it goes (where the file tells its length); false stops it and
// nothing is written. None on success, else the failure's description. libsndfile may loop for
// good on a file someone else made: only for files of our own, and in a bounded helper.
[[nodiscard]] std::optional<std::string> WavAlsOgg(const std::string& wav, const std::string& ziel,
                                                   const Klangfortschritt& fortschritt = {}, double grenzeSekunden = 0);

// The sound open as `fd` (the caller's; it stays open), someone else's file, decoded by the decoder
// the program plays it with (libsndfile, or Qt's media backend where `medien`) and encoded as Ogg
// Vorbis into `ziel` (at most `kOggGrenzeSekunden`), all in bounded helper processes
// (`brisora-oggwerk`, `brisora-medienpruefer`) that are killed at their bounds; a wave file made
// on the way goes into the working folder `ordner` and is removed again. None on success, else
// why not, in English words of the libraries or "" where there are none. Never on the window's
// thread: it waits for seconds. `weiter` is asked at least every tenth of a second: false kills the
// helpers and nothing is written.
[[nodiscard]] std::optional<std::string> KlangAlsOgg(int fd, bool medien, const std::string& ordner,
                                                     const std::string& ziel, const std::function<bool()>& weiter = {});

}  // namespace platform
