#pragma once
// MIDI sounds through the FluidSynth synthesiser and a General MIDI sound font: a MIDI file is
// rendered once into a WAV file (44.1 kHz, stereo, 16 bit), which then plays like any other
// sound, with the same start, stop, pause and seek.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class Midifehler {
    Lesen,              // the MIDI file cannot be read
    Beschaedigt,        // not a standard MIDI file, or nothing in it sounds
    KeineKlangschrift,  // no sound font is installed
    Schreiben,          // the WAV file cannot be written
};

// The message for a failure, in German or English.
[[nodiscard]] std::string MidiFehlertext(Midifehler fehler, bool englisch);

// The sound font: $BRISORA_SOUNDFONT when set, else the first General MIDI font of the system
// that exists; "" for none.
[[nodiscard]] std::string FindeKlangschrift();

struct Midiwandlung {
    std::string wav;                   // the rendered file, when there is no failure
    std::optional<Midifehler> fehler;
    std::string detail;                // the system's description, where there is one
};

// Renders `midi` with `klangschrift` into the WAV file `ziel` (written safely). Rendering stops
// after `grenzeSekunden` of sound, so a file whose tempo makes it last for days stays bounded.
[[nodiscard]] Midiwandlung RendereMidi(const std::string& midi, const std::string& klangschrift,
                                       const std::string& ziel, double grenzeSekunden = 1200);

// The WAV of a MIDI file in the working folder `ordner` (ending with '/'), named after the file's
// path, size and time and ending in ".tmp", so the program's clean-up of its working folder
// removes it; rendered only when it is not there yet.
[[nodiscard]] Midiwandlung MidiAlsWav(const std::string& midi, const std::string& ordner);

}  // namespace platform
