#pragma once
// Whether a file is a sound the program plays, decided cheaply from its contents: the one check
// behind what a page open names as not playable, what an album save copies into the album's
// folder and what the web export publishes as a page sound.

#include <string>

namespace platform {

// True for a regular file that holds
// - a sound libsndfile reads (WAV, AIFF, FLAC, Ogg, MP3 and the others it knows) at a rate and
//   channel count the output takes (`Klangwiedergabe::Oeffne`);
// - a standard MIDI file of at most `kMidiGroessteDatei` bytes, which is rendered first;
// - or the start of a file Qt's media backend decodes: ASF (WMA, WMV), the MP4 family (M4A, MOV,
//   3GP), Matroska and WebM, AVI, an MPEG program stream, Ogg, ADTS AAC, MPEG audio, AC-3, AMR.
// Only headers are read. False for a folder, a missing file, a named pipe, a text under a sound's
// name and anything else.
[[nodiscard]] bool IstSpielbarerKlang(const std::string& pfad);

}  // namespace platform
