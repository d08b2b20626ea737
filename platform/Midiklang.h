#pragma once
// MIDI sounds through the FluidSynth synthesiser and a General MIDI sound font: a MIDI file is
// rendered once into a WAV file (44.1 kHz, stereo, 16 bit), which then plays like any other
// sound, with the same start, stop, pause and seek. The synthesiser renders in a helper process
// (`Midisynth.h`); the program asks it here and links none of the synthesiser's libraries.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Dateien.h"
#include "platform/Wavdatei.h"

namespace platform {

enum class Midifehler {
    Lesen,              // the MIDI file cannot be read
    Beschaedigt,        // not a standard MIDI file, or nothing in it sounds
    KeineKlangschrift,  // no sound font is installed
    Schreiben,          // the WAV file cannot be written
    Abgebrochen,        // nobody waited for the sound any more
};

// The rendered wave's format.
inline constexpr uint32_t kMidiRate = 44100;
inline constexpr uint16_t kMidiKanaele = 2;

// The longest sound a MIDI file renders to: 20 minutes (about 212 MB of wave data).
inline constexpr double kMidiGrenzeSekunden = 1200;

// The largest MIDI file read: songs take kilobytes, and a larger file is refused unread.
inline constexpr uint64_t kMidiGroessteDatei = uint64_t{16} << 20;

// Whether the bytes begin as a standard MIDI file does: "MThd" and the rest of its header chunk.
// Only a song read whole tells whether it plays (`Midilied`).
[[nodiscard]] inline bool IstMidikopf(std::span<const uint8_t> anfang)
{
    return anfang.size() >= 14 && std::memcmp(anfang.data(), "MThd", 4) == 0;
}

// The message for a failure, in German or English.
[[nodiscard]] std::string MidiFehlertext(Midifehler fehler, bool englisch);
// The note for a sound cut at the bound, in German or English.
[[nodiscard]] std::string MidiGekuerztText(bool englisch);

// The sound font: $BRISORA_SOUNDFONT when set, else the first General MIDI font of the system
// that exists; "" for none.
[[nodiscard]] std::string FindeKlangschrift();

struct Midiwandlung {
    std::string wav;                   // the rendered file, when there is no failure
    std::optional<Midifehler> fehler;
    std::string detail;                // the system's description, where there is one
    bool gekuerzt = false;             // the sound went on past the bound and was cut there
};

// The helper's answer line for an outcome (`Pruefer.cpp`), and back; none for a line that is
// no answer. The wave file's name is the caller's.
[[nodiscard]] std::string MidiZeile(const Midiwandlung& wandlung);
[[nodiscard]] std::optional<Midiwandlung> MidiAusZeile(std::string_view zeile);

// The WAV of a MIDI file in the working folder `ordner` (ending with '/'), the process
// `prozess`'s own, named after the file's path, size and time (`Zwischenwav`); rendered only when
// it is not there yet (a file found there tells whether it was cut). The synthesiser can loop for
// good inside one call on a few crafted bytes: it renders in the helper process, which is killed
// when it stays silent for seconds or runs past minutes, and when `fortschritt` says stop
// (asked at least every tenth of a second). A song it could not finish is `Beschaedigt`.
[[nodiscard]] Midiwandlung MidiAlsWav(const std::string& midi, const std::string& ordner,
                                      const Klangfortschritt& fortschritt = {}, long prozess = EigenerProzess());
// The same for the MIDI file open as `fd` (the caller's; it stays open), named after where it lies.
[[nodiscard]] Midiwandlung MidiAlsWav(int fd, const std::string& ordner, const Klangfortschritt& fortschritt = {},
                                      long prozess = EigenerProzess());

}  // namespace platform
