#pragma once
// A small standard MIDI file made by the tests: format 0, 480 ticks a quarter at the default
// tempo (a quarter is half a second) or one of `tempoUs` microseconds a quarter, one piano note of
// middle C for `viertel` quarters (at most 34).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testhilfe {

inline std::vector<uint8_t> MidiNote(uint8_t viertel, uint32_t tempoUs = 0)
{
    const auto dauer = static_cast<uint16_t>(480 * viertel);
    std::vector<uint8_t> spur{0x00, 0xC0, 0x00,          // piano
                              0x00, 0x90, 60, 100,       // note on
                              static_cast<uint8_t>(0x80 | (dauer >> 7)), static_cast<uint8_t>(dauer & 0x7F),
                              0x80, 60, 0,               // note off after the note's length
                              0x00, 0xFF, 0x2F, 0x00};   // end of track
    if (tempoUs)
        spur.insert(spur.begin(), {0x00, 0xFF, 0x51, 0x03, static_cast<uint8_t>(tempoUs >> 16),
                                   static_cast<uint8_t>(tempoUs >> 8), static_cast<uint8_t>(tempoUs)});
    std::vector<uint8_t> datei{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
                               'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(spur.size())};
    datei.insert(datei.end(), spur.begin(), spur.end());
    return datei;
}

// Where the note-on's velocity byte stands in that file (one of the default tempo).
inline constexpr size_t kMidiAnschlag = 22 + 6;

}  // namespace testhilfe
