// Feeds arbitrary bytes as a MIDI file to the synthesiser, which loads its sound font once for the
// whole run. Whatever the bytes hold, rendering ends without a crash, within its bound, and leaves
// either a wave file or a failure, never both.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/Fuzzordner.h"
#include "platform/Midisynth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    namespace fs = std::filesystem;
    static platform::Midisynth synth(platform::FindeKlangschrift());
    static const std::string ziel = fuzzhilfe::Ordner("midi") + "klang.wav";
    // A few seconds of sound bound each run, as the 20 minutes bound the program's.
    const auto w = synth.Rendere(platform::Bytes(daten, daten + laenge), ziel, 4);
    std::error_code fehler;
    const bool da = fs::exists(ziel, fehler);
    if (w.fehler ? da || !w.wav.empty() : !da || fs::file_size(ziel, fehler) > 44 + 5 * 44100 * 4)
        std::abort();
    fs::remove(ziel, fehler);
    return 0;
}
