#pragma once
// Sound files by their names: the one decision of the whole program which files are sounds, for a
// page's sound, the explorer's preview and thumbnails, and whatever else asks before it reads a
// file. A name is a sound when it ends with one of the endings below, in any letter case (the
// last four characters ".mid" or "midi" make a MIDI song, as the sound device's type has it).
// Whether such a file really holds a sound that plays is its content's matter: a MIDI song is
// rendered by the synthesiser, the others are read by libsndfile or, where it cannot (WMA, AAC,
// …), decoded by Qt's media backend.

#include <span>
#include <string>
#include <string_view>

namespace platform {

// The endings of the sound files the program plays, lower case, each as a name ends with it.
[[nodiscard]] std::span<const std::string_view> Klangendungen();

// Whether the name (or path) ends as a sound file.
[[nodiscard]] bool IstKlangname(std::string_view name);

// Whether it ends as a MIDI song, which the synthesiser renders before it plays.
[[nodiscard]] bool IstMidiname(std::string_view name);

// The file patterns of the sound files ("*.mid;*.midi;*.wav;…"), for a file type filter.
[[nodiscard]] std::string Klangmuster();

}  // namespace platform
