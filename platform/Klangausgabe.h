#pragma once
// Sounds the program plays itself: a sound file that libsndfile reads (WAV, MP3 and the other
// formats it knows) is written to the system's sound server by a thread of its own. The caller
// only opens the file and hands over commands; it never waits on the sound server, so a server
// that hangs or goes away cannot stop the window. Every start connects anew: a server that
// started or restarted since the last sound is used, one that went away ends the sound.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// One sound's connection to the sound server, used by the playing thread only.
class IKlangstrom {
public:
    virtual ~IKlangstrom() = default;
    // Writes interleaved 16-bit frames and returns once the server took them; false when the
    // output went away.
    virtual bool Schreibe(const int16_t* daten, size_t frames) = 0;
    // The frames written that have not been heard yet.
    [[nodiscard]] virtual int64_t Ausstehend() = 0;
    // Returns once everything written has been heard; false when the output went away.
    virtual bool LeereAus() = 0;
};

// What the sound output takes: the sound server's bounds. A sound outside them cannot be played.
inline constexpr int kHoechsteRate = 384'000;
inline constexpr int kHoechsteKanaele = 32;

// Connects to the sound server for a sound of `rate` frames a second and `kanaele` channels, both
// within the output's bounds (1 to `kHoechsteRate`, 1 to `kHoechsteKanaele`); nullptr where there
// is no server.
using Klangstromfabrik = std::function<std::unique_ptr<IKlangstrom>(int rate, int kanaele)>;

// The system's sound server: PulseAudio, or PipeWire through its PulseAudio service.
[[nodiscard]] Klangstromfabrik Soundserver();

// What a playing sound reports.
enum class Klangereignis {
    Verbunden,    // the sound server took the sound: there is an output
    Gespielt,     // the sound played to its end
    KeinAusgang,  // there is no sound server, or it went away while the sound played
};

// Why a sound does not open.
struct Klangfehler {
    enum class Art {
        Lesen,   // no sound we read, or the file cannot be read (`detail` says why, in the user's language)
        Format,  // a sound whose rate or channel count the output cannot take
        Medien,  // a sound libsndfile does not read that Qt's media backend decodes into a wave file
    };
    Art art = Art::Lesen;
    std::string detail;
    int64_t rate = 0;  // as the header has it (a 32-bit field, more than an `int` takes)
    int kanaele = 0;
};

// The reason in German or English.
[[nodiscard]] std::string KlangfehlerText(const Klangfehler& fehler, bool englisch);

class Klangwiedergabe {
public:
    // Opens `datei` for playing once it is judged (`PruefeKlang`, a wait on a file not judged
    // before): nullptr with the reason in `fehler` when it holds no sound libsndfile reads, or
    // one the output cannot take.
    [[nodiscard]] static std::unique_ptr<Klangwiedergabe> Oeffne(const std::string& datei, Klangfehler& fehler);
    // Ends the sound without waiting for its thread.
    ~Klangwiedergabe();
    Klangwiedergabe(const Klangwiedergabe&) = delete;
    Klangwiedergabe& operator=(const Klangwiedergabe&) = delete;

    // None while the file does not tell (a truncated Ogg file), until the sound played to its end.
    [[nodiscard]] std::optional<int64_t> LaengeMs() const;
    // The point heard last (while playing), where it stopped or paused, or the end.
    [[nodiscard]] int64_t PositionMs() const;
    [[nodiscard]] bool Spielt() const;

    // Plays from `abMs` through a new connection of `fabrik`, on a thread of the pool's set for work
    // paced from outside (`Einsatz::Aussen`). `melde` hears what happens to this start on the
    // window's thread, as the calls of its job, also once the sound is gone (the caller keeps
    // what it needs alive or checks it): that the output took it or that there is none (the
    // machine's, told also after another command), how it ended only while no other command was
    // given.
    void Spiele(int64_t abMs, Klangstromfabrik fabrik, std::function<void(Klangereignis)> melde = {});
    // Stops where it is; `Spiele` goes on from there.
    void Pause();
    // Stops and goes back to the start.
    void Stoppe();

    struct Zustand;

private:
    explicit Klangwiedergabe(std::shared_ptr<Zustand> zustand);
    std::shared_ptr<Zustand> mZustand;
};

}  // namespace platform
