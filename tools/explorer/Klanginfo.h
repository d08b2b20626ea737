#pragma once
// What the explorer's file information says about a sound file in place of a picture size: its
// length and format as far as the file tells them. What libsndfile reads (wave, AIFF, FLAC, Ogg,
// MPEG audio, …) is told as the sound judgement found it, a MIDI file's header by hand (its length would need the whole
// song played through); of other sounds (WMA, AAC, …) it says nothing.

#include <cstdint>
#include <optional>
#include <string>

namespace explorer {

struct Klangangaben {
    std::optional<int64_t> laengeMs;  // none when the file does not tell
    std::string format;               // "WAV, 44100 Hz, 16 Bit, Stereo", "MIDI, Typ 1, 5 Spuren", …
};

// The file's sound data; none for a file that is no readable sound. The sound is judged first
// (`platform::PruefeKlang`), a bounded wait: not on the window's thread.
[[nodiscard]] std::optional<Klangangaben> LiesKlangangaben(const std::string& pfad);
// The same without waiting: none while the file has not been judged.
[[nodiscard]] std::optional<std::optional<Klangangaben>> GemerkteKlangangaben(const std::string& pfad);

// The information lines ("Länge: 01:05", "Format: …", in the user's language, separated by "\r\n");
// "" for no sound data.
[[nodiscard]] std::string Klangzeilen(const std::optional<Klangangaben>& angaben);

}  // namespace explorer
