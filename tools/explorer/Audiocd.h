#pragma once
// Audio CDs in the explorer. A disc has no files for its tracks here, so the explorer makes them
// as the desktop of old did: a folder of small track files "Track01.cda", "Track02.cda", … that
// name the disc and the track. Choosing one plays it: the track's sectors are read into a wave
// file in the working folder, which the preview then plays with its position and length. A disc
// is a drive's device, or a CD image (a CUE sheet with its BIN file).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Wavdatei.h"

namespace explorer {

// The files a CUE sheet names in its FILE lines, as written there (quoted names without quotes).
[[nodiscard]] std::vector<std::string> CueDateien(std::string_view text);

// The drives that hold an audio CD now; no drive, no disc or a data disc gives none, silently.
[[nodiscard]] std::vector<std::string> AudioCdLaufwerke();

// The audio tracks of a disc (device or CUE sheet), by number; empty when it has none. A disc is
// only opened when the device is a block device, or the CUE sheet and every file it names are
// regular files: a named pipe there would hold the reader for ever.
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
    bool abgebrochen = false;           // `fortschritt` stopped the reading
};

// The longest track read: 100 minutes, longer than any disc holds, so its wave file stays far
// below the 4 GiB a wave header can count.
inline constexpr int kLaengsteSpurSekunden = 100 * 60;

// The wave file of a track file, read from its disc into the working folder `ordner` once;
// `fortschritt` hears the share read and stops the reading with false.
[[nodiscard]] Spurwandlung SpurAlsWav(const std::string& spurdatei, const std::string& ordner,
                                      const platform::Klangfortschritt& fortschritt = {});

}  // namespace explorer
