#pragma once
// Wave files as the program writes them for sounds it makes itself (MIDI rendered by the
// synthesiser, CD audio tracks): 16-bit PCM, streamed into a file whose header is written last.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/Prozessdateien.h"

namespace platform {

// Told the share of a sound made so far, in percent (0 to 100), after every few milliseconds of
// work, on the working thread; false stops the work (nobody waits for the sound any more).
using Klangfortschritt = std::function<bool(int prozent)>;

// The canonical 44-byte header of a 16-bit PCM wave file with `datenBytes` bytes of samples.
[[nodiscard]] std::array<uint8_t, 44> WavKopf(uint32_t datenBytes, uint32_t rate, uint16_t kanaele);

// What tells one state of a source file from another: its path, size and time of change; "" when
// it is not a regular file. Two equal keys name the same, unchanged file.
[[nodiscard]] std::string Quellschluessel(const std::string& quelle);
// The same for the file open as `fd`, by where it lies (`EchterPfad`).
[[nodiscard]] std::string Quellschluessel(int fd);

// A name in the working folder `ordner` (ending with '/') for a wave file made from `quelle`:
// it follows the source's path, size and time, is one of the process `prozess`'s files of the
// kind `art` (`Prozessdateiname`) and ends in ".tmp", so the program's clean-up of its working
// folder removes it, and not while it plays in another program running on the same folder.
// "" when the source is not a regular file.
[[nodiscard]] std::string Zwischenwav(const std::string& quelle, const std::string& ordner, const std::string& art,
                                      long prozess = EigenerProzess());
// The same for the source open as `fd` (`Quellschluessel(int)`).
[[nodiscard]] std::string Zwischenwav(int fd, const std::string& ordner, const std::string& art,
                                      long prozess = EigenerProzess());

// The wave files a player made for its sounds (rendered MIDI songs, CD tracks read), up to a few
// hundred megabytes each: only the one it plays stays, the others go as soon as it plays another.
class EigeneZwischenwavs {
public:
    EigeneZwischenwavs() = default;
    EigeneZwischenwavs(const EigeneZwischenwavs&) = delete;
    EigeneZwischenwavs& operator=(const EigeneZwischenwavs&) = delete;
    // A file the player made, whether it plays it or not (it was made for a sound no longer wanted).
    void Gemacht(const std::string& wav) { mDateien.insert(wav); }
    // The player plays `datei` now: every other file it made is removed.
    void Spielt(const std::string& datei);

private:
    std::set<std::string> mDateien;
};

}  // namespace platform
