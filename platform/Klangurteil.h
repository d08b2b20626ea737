#pragma once
// The one judgement of a sound file: whether the decoder that plays it opens it and decodes its
// first frames. Made in the helper process (`Pruefprogramm`), never in the program's own: a
// decoder may loop for good on a few crafted bytes. `PruefeKlang` (Klangpruefung.h) asks for it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Klangbefund {
    enum class Art {
        Spielbar,   // libsndfile reads it at a rate and channel count the output takes
        Midi,       // a song of at most `kMidiGroessteDatei` bytes (`Midilied`), rendered first
        Medien,     // Qt's media backend decodes it (WMA, AAC, a video's sound, …)
        Format,     // a sound at a rate or with channels the output cannot take
        Unlesbar,   // no sound we read, or one that took more than its bounds
    };
    Art art = Art::Unlesbar;
    int64_t rate = 0;     // as the header has it (for `Format` a 32-bit field, more than an `int` takes)
    int kanaele = 0;
    int64_t frames = -1;  // -1 where the file does not tell
    int format = 0;       // libsndfile's format code, for `Spielbar`

    [[nodiscard]] bool Spielt() const { return art == Art::Spielbar || art == Art::Midi || art == Art::Medien; }
    // The helper's answer line, and back; none for a line that is no answer.
    [[nodiscard]] std::string Zeile() const;
    [[nodiscard]] static std::optional<Klangbefund> AusZeile(std::string_view zeile);
};

// Whether Chromium and Firefox play the sound judged `befund`, open as `fd`, as it is: wave of
// plain or µ-/A-law samples, FLAC, Ogg Vorbis and Opus, MP3, and AAC alone (ADTS) or in MP4. False
// for anything else they refuse to decode (AIFF, AU, CAF, W64, ADPCM in a wave file, MP2, WMA,
// AC-3, ALAC, …), and for what was not judged a sound: browsers get those made into another form.
// Reads a few headers of an MP4 file only.
[[nodiscard]] bool SpieltJederBrowser(int fd, const Klangbefund& befund);

// The judgement of the open file `fd` in this process, as far as libsndfile and the header tell:
// `Medien` where the first bytes begin a file Qt's backend decodes (the helper then decodes it
// to be sure). Unbounded: only for the helper and the fuzzer.
[[nodiscard]] Klangbefund UrteileImProzess(int fd);

}  // namespace platform
