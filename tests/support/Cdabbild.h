#pragma once
// A small audio CD image made by the tests: a BIN file of two tracks (one second of a low tone,
// then two seconds of a higher one, 44.1 kHz stereo 16 bit) and its CUE sheet.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace testhilfe {

// Writes "zwei.bin" and "zwei.cue" into `ordner` (ending with '/'); returns the CUE sheet's path.
inline std::string SchreibeCdAbbild(const std::string& ordner)
{
    std::vector<int16_t> proben;
    for (const auto& [sekunden, hertz] : {std::pair{1, 440.0}, std::pair{2, 880.0}})
        for (int i = 0; i < 44100 * sekunden; ++i) {
            const auto wert = static_cast<int16_t>(8000 * std::sin(2 * M_PI * hertz * i / 44100));
            proben.push_back(wert);
            proben.push_back(wert);
        }
    std::ofstream(ordner + "zwei.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(proben.data()), static_cast<std::streamsize>(proben.size() * 2));
    std::ofstream(ordner + "zwei.cue") << "FILE \"zwei.bin\" BINARY\n"
                                          "  TRACK 01 AUDIO\n"
                                          "    INDEX 01 00:00:00\n"
                                          "  TRACK 02 AUDIO\n"
                                          "    INDEX 01 00:01:00\n";
    return ordner + "zwei.cue";
}

}  // namespace testhilfe
