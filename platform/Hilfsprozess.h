#pragma once
// What every helper process of the program (`Begrenzterlauf.h`, `Hilfsdienst.h`) does first and
// last.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::hilfsprozess {

// Ends with the program that started it, and bounds its own address space and the processor time
// it takes from here on, which no load of the machine stretches (the sanitizers' shadow reserves
// terabytes: under them only time is bound, four times as long, as they slow the work so much).
void Beginne(uint64_t speicherBytes, std::chrono::milliseconds rechenzeit);

// Sets the bounds once the work is known: the address space to what is mapped now and
// `weitereBytes` more (never wider than `Beginne`'s), and the processor time to `rechenzeit` from
// here on. Under the sanitizers only the time, four times as long.
void Begrenze(uint64_t weitereBytes, std::chrono::milliseconds rechenzeit);

// Writes one answer line to the program.
void Antworte(const std::string& zeile);

// A helper that serves one file after another (`Hilfsdienst.h`): its standard input and output
// are one socket to the program. Each request is a line naming the work, with the open file.
struct Anfrage {
    std::string befehl;
    int datei = -1;  // the helper's to close
};

// Instead of `Beginne`: leaves the program's children (the system reaps it, so a helper that ends
// while nobody asks leaves nothing behind), bounds its address space for good, announces itself
// ("bereit PID", with a descriptor of its process that the program kills it by) and ends at once
// when the program's end of the socket closes, also in the middle of a request. A fault of its
// work (a crash, an abort, its limit of processor time) ends it with "aus KB", its answer ended as
// meant: only a helper killed or stopped from outside ends without it. False when it could not.
[[nodiscard]] bool BeginneDienst(uint64_t speicherBytes);
// How long a helper that serves waits for the next request before it ends.
inline constexpr std::chrono::milliseconds kDienstLeerlauf{3000};
// The next request, without bounds until `Begrenze` sets them; nothing once the program is gone or
// no request came for `kDienstLeerlauf`.
[[nodiscard]] std::optional<Anfrage> NaechsteAnfrage();
// Waits for the program's word to go on ("los") after an answer that asks for it; false for any
// other word, or none.
[[nodiscard]] bool WarteAufLos();
// The end of a request: its bounds lifted and the memory its work left handed back (but for a
// little the next may use), then "frei" (the helper takes the next) or "aus" (it ends), each with
// the helper's peak resident memory in kB.
void BeendeAnfrage(bool bleibt);

}  // namespace platform::hilfsprozess
