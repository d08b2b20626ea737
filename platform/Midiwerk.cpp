// brisora-midiwerk ZIEL KLANGSCHRIFT SEKUNDEN: renders the MIDI file on its standard input into
// the wave file ZIEL with the sound font KLANGSCHRIFT, at most SEKUNDEN of sound. Answers
// "p PROZENT" lines as it goes, then the outcome (`MidiZeile`).

#include <cstdlib>
#include <string>

#include "platform/Hilfsprozess.h"
#include "platform/Midisynth.h"

int main(int argc, char** argv)
{
    namespace hilfe = platform::hilfsprozess;
    if (argc != 4)
        return 2;
    hilfe::Beginne(uint64_t{2} << 30, std::chrono::minutes(10));
    hilfe::Antworte("p 0");  // alive before the sound font loads
    int zuletzt = -1;
    const platform::Midiwandlung w = platform::RendereMidi(
        "/proc/self/fd/0", argv[2], argv[1], std::strtod(argv[3], nullptr), [&](int prozent) {
            if (prozent != zuletzt)
                hilfe::Antworte("p " + std::to_string(prozent));
            zuletzt = prozent;
            return true;
        });
    hilfe::Antworte(platform::MidiZeile(w));
    return 0;
}
