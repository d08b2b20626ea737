#pragma once
// Audio CDs in the explorer. A disc has no files for its tracks here, so the explorer makes them
// as the desktop of old did: a folder of small track files "Track01.cda", "Track02.cda", … that
// name the disc and the track. Choosing one plays it: the track's sectors are read into a wave
// file in the working folder, which the preview then plays with its position and length. A disc
// is a drive's device, or a CD image (a CUE sheet with its BIN file).

#include <optional>
#include <string>
#include <vector>

namespace explorer {

// The drives that hold an audio CD now; no drive, no disc or a data disc gives none, silently.
[[nodiscard]] std::vector<std::string> AudioCdLaufwerke();

// The audio tracks of a disc (device or CUE sheet), by number; empty when it has none.
[[nodiscard]] std::vector<int> AudioSpuren(const std::string& quelle);

// Makes `ordner` (ending with '/') the disc's track folder: a "TrackNN.cda" for each audio track,
// replacing the track files of the disc before. False when the disc has no audio track or the
// folder cannot be written.
bool SchreibeSpurdateien(const std::string& quelle, const std::string& ordner);

// The folder the explorer shows for a drive's disc, below the program folder.
[[nodiscard]] std::string SpurOrdner(const std::string& programmpfad, const std::string& laufwerk);

struct Spurwandlung {
    std::string wav;                    // the track as a wave file, when there is no failure
    std::optional<std::string> fehler;  // what failed, in the user's language
};

// The wave file of a track file, read from its disc into the working folder `ordner` once.
[[nodiscard]] Spurwandlung SpurAlsWav(const std::string& spurdatei, const std::string& ordner);

}  // namespace explorer
