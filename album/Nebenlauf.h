#pragma once
// Work on the user's files that may take long (copying photos into the album's folder, reading
// pictures whole to judge them, an export, an archive) is one kind of job: it runs away from the
// window's thread, the program shows how far it got and lets the user stop it
// (`Haken::Nebenher`), and the caller goes on in a continuation on the window's thread once the
// work has ended. The work itself touches none of the process-wide records; it takes what it
// needs as values and hands its results back for the continuation to apply.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Arbeitsauftrag.h"

namespace album {

// How far such work got, how it ended, the work and its continuation: those of the program's one
// kind of job (`platform/Arbeitsauftrag.h`).
using Fortgang = platform::Fortgang;
using Ausgang = platform::Ausgang;
using Arbeit = platform::Arbeit;
using Danach = platform::Danach;

// Starts `arbeit` away from the window's thread through the program's `Haken::Nebenher` and
// returns at once, before it ran; `text` says what it does. The program shows how far it got
// after half a second, with "Abbrechen". `danach` runs on the window's thread once the work (and
// what it takes back) has ended and its window is gone, never inside this call. From any thread.
void Nebenher(std::string text, Arbeit arbeit, Danach danach);

// The record of running work every window reads: the jobs started whose continuation has not run
// to its end yet, and the work that goes on in continuations while a `LaufendeArbeit` lives (an
// album command from its start to its end, a web export from its chosen folder to its end's work).
[[nodiscard]] int LaufendeArbeiten();

// What a running work is, for whoever asks whether such work runs (`LaeuftArbeit`).
enum class Arbeitsart { Sonstige, Webexport };

class LaufendeArbeit {
public:
    LaufendeArbeit();
    // Work of `art` that is stopped through the record (`HalteLaufendeArbeiten`): `halte` asks it
    // to stop as its "Abbrechen" does, once, on the window's thread; the work ends in its own time.
    LaufendeArbeit(Arbeitsart art, std::function<void()> halte);
    ~LaufendeArbeit();
    LaufendeArbeit(const LaufendeArbeit&) = delete;
    LaufendeArbeit& operator=(const LaufendeArbeit&) = delete;

private:
    uint64_t mNummer = 0;  // of its kind and stop in the record; 0 without them
};

// Whether work of `art` runs.
[[nodiscard]] bool LaeuftArbeit(Arbeitsart art);

// Asks the running work that can be stopped through the record to stop (the program is to end).
// On the window's thread.
void HalteLaufendeArbeiten();

// Has `beobachter` run on the window's thread with the count of running work whenever it changes,
// as long as the hold it gives back lives. Made and let go on the window's thread.
[[nodiscard]] std::shared_ptr<void> BeobachteArbeiten(std::function<void(int laufend)> beobachter);

}  // namespace album
