// Feeds arbitrary bytes as a sound file to the program's own sound output: open, length, play to
// the end through a stand-in output that counts what it gets, seek, stop, and an end while it
// plays. Whatever the bytes hold, nothing reaches the output outside the bounds the sound server
// takes (its library would abort the program), and length and position stay within each other.

#include <stdlib.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "fuzz/Fuzzordner.h"
#include "platform/Klangausgabe.h"

namespace {

// An output that takes every block at once and counts the frames.
class Zaehlstrom : public platform::IKlangstrom {
public:
    explicit Zaehlstrom(std::shared_ptr<std::atomic<int64_t>> frames) : mFrames(std::move(frames)) {}
    bool Schreibe(const int16_t*, size_t frames) override
    {
        *mFrames += static_cast<int64_t>(frames);
        return true;
    }
    int64_t Ausstehend() override { return 0; }
    bool LeereAus() override { return true; }

private:
    std::shared_ptr<std::atomic<int64_t>> mFrames;
};

platform::Klangstromfabrik zaehlausgang(const std::shared_ptr<std::atomic<int64_t>>& frames)
{
    return [frames](int rate, int kanaele) -> std::unique_ptr<platform::IKlangstrom> {
        if (rate < 1 || rate > platform::kHoechsteRate || kanaele < 1 || kanaele > platform::kHoechsteKanaele)
            std::abort();
        return std::make_unique<Zaehlstrom>(frames);
    };
}

void warteAufDasEnde(const platform::Klangwiedergabe& klang)
{
    while (klang.Spielt())
        std::this_thread::yield();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    static const std::string ordner = fuzzhilfe::Ordner("klang");
    const std::string datei = fuzzhilfe::Schreibe(ordner, "klang", daten, laenge);

    platform::Klangfehler fehler;
    std::unique_ptr<platform::Klangwiedergabe> klang = platform::Klangwiedergabe::Oeffne(datei, fehler);
    if (!klang) {
        if (fehler.art == platform::Klangfehler::Art::Format && platform::KlangfehlerText(fehler, true).empty())
            std::abort();
        return 0;
    }
    const auto frames = std::make_shared<std::atomic<int64_t>>(0);
    const platform::Klangstromfabrik ausgang = zaehlausgang(frames);
    const std::optional<int64_t> laenge0 = klang->LaengeMs();
    if (laenge0 && *laenge0 < 0)
        std::abort();

    klang->Spiele(0, ausgang);
    warteAufDasEnde(*klang);
    const std::optional<int64_t> gespielt = klang->LaengeMs();
    if (!gespielt || klang->PositionMs() != *gespielt || (laenge0 && gespielt != laenge0))
        std::abort();

    // A seek into the middle and past the end, a stop, and an end while it plays.
    klang->Spiele(*gespielt / 2, ausgang);
    klang->Stoppe();
    if (klang->Spielt() || klang->PositionMs() != 0)
        std::abort();
    klang->Spiele(*gespielt + 1000, ausgang);
    warteAufDasEnde(*klang);
    if (klang->PositionMs() < 0 || klang->PositionMs() > *gespielt)
        std::abort();
    klang->Spiele(0, ausgang);
    klang.reset();
    // Each start's thread holds the output's counter until it has closed the file: waited for, so
    // what those threads do (and any leak in the decoders) belongs to this input, and none of them
    // reads the next input's bytes as the rest of this one.
    while (frames.use_count() > 2)  // this function's and its output's
        std::this_thread::yield();
    return 0;
}
