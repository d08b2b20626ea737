#pragma once
// The rendering of MIDI files by the FluidSynth synthesiser. Only the helper that renders songs
// (`brisora-midiwerk`) and the programs that test the rendering link its libraries; the program
// asks that helper (`MidiAlsWav`).

#include <memory>
#include <string>

#include "platform/Dateien.h"
#include "platform/Midiklang.h"

namespace platform {

namespace midiklang {
struct Synth;
}

// The synthesiser with a sound font loaded once, for rendering song after song (an export of many
// pages, a fuzzer). Not for two threads at once.
class Midisynth {
public:
    explicit Midisynth(const std::string& klangschrift);
    ~Midisynth();
    Midisynth(const Midisynth&) = delete;
    Midisynth& operator=(const Midisynth&) = delete;

    // Renders the MIDI file's bytes into the WAV file `ziel`, as `RendereMidi` does.
    [[nodiscard]] Midiwandlung Rendere(const Bytes& midi, const std::string& ziel,
                                       double grenzeSekunden = kMidiGrenzeSekunden,
                                       const Klangfortschritt& fortschritt = {});

private:
    std::unique_ptr<midiklang::Synth> mSynth;  // none when the sound font cannot be loaded
    std::string mKlangschrift;
};

// Renders `midi` with `klangschrift` into the WAV file `ziel` (written safely); bytes that are no
// song (`Midilied`) are `Beschaedigt`. Rendering stops
// after `grenzeSekunden` of sound, so a file whose tempo makes it last for days stays bounded;
// `fortschritt` false stops it (`Midifehler::Abgebrochen`, nothing is written).
// Silence before the first sound is only counted and silence after the last one is left out, so
// a file that never sounds is refused before anything is written, and a held note that has died
// away does not fill the disk.
[[nodiscard]] Midiwandlung RendereMidi(const std::string& midi, const std::string& klangschrift,
                                       const std::string& ziel, double grenzeSekunden = kMidiGrenzeSekunden,
                                       const Klangfortschritt& fortschritt = {});

}  // namespace platform
