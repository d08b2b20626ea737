#pragma once
// The reading of a standard MIDI file that decides whether it is a song: its chunks and events
// read as the synthesiser reads them, so that what passes plays. Reads bytes only; any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// The song in `datei` as the synthesiser is given it: the header chunk (6 bytes of its own, as
// the synthesiser takes no other), then the track chunks it names, each read event by event to its
// end-of-track event or its chunk's end. Chunks of other kinds before a track are left out, as
// players skip them, and so is what follows the last track and a track's end. None for bytes that
// are no song or that the synthesiser would not load: a header that is not "MThd" of 6 bytes or
// more, a format other than 0, 1 or 2, no track or more than 127, a time division in frames (which
// the synthesiser does not play), a track chunk missing or cut short by the file's end, an event
// that runs past its chunk or that no file may hold (running status without a status before it, a
// data byte of 128 or more, a system message other than SysEx and meta events, an escape event
// 0xF7, a delta time of more than four bytes), a meta event of a kind the synthesiser reads (end
// of track, tempo, SMPTE offset, time and key signature) with a length other than its kind's, and
// a song in which no note sounds. Silence before the first note is cut to one beat (a quarter
// note): what the tracks hold before it comes at once, and the song keeps its timing from there.
[[nodiscard]] std::optional<std::vector<uint8_t>> Midilied(std::span<const uint8_t> datei);

}  // namespace platform
