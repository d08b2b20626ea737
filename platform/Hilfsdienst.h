#pragma once
// Helpers that serve one file after another: a helper program is started once and then asked for
// file after file (its side: `Hilfsprozess.h`'s `BeginneDienst`), so a folder of many small files
// costs the work on them, not a process start each. A helper serves one request at a time, alone;
// a request runs bounded like `LaufeBegrenzt` (its own time, its silence, the caller's giving up),
// and one given up or cut short ends its helper: killed at once, its process gone. A helper that
// answered whole and stays waits for the next request for a moment, then ends by itself; it is
// not the program's child then, so none waits to be reaped. Any thread but the window's.
//
// A request is a line naming the work, sent with the open file. The helper answers in lines (a
// line may announce data that follow it), and ends each answer with "frei KB" (it takes the next)
// or "aus KB" (it ends; also where its work crashed or reached its limits), KB its peak resident
// memory; its first line when it starts is
// "bereit PID". The caller hears the lines between, and may send a line back after any of them.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Begrenzterlauf.h"

namespace platform {

// What the caller makes of one line of an answer.
struct Dienstschritt {
    bool weiter = true;                  // false: the request is given up and its helper killed
    std::span<uint8_t> daten;            // where the bytes the line announces go; empty: none
    std::string antwort;                 // a line sent back to the helper (without its end); empty: none
    std::optional<Laufgrenzen> grenzen;  // the request's bounds from here on, counted from its start
};
using Dienstzeile = std::function<Dienstschritt(std::string_view zeile)>;

// Asks a helper of `programm` (one that waits, else one started now) to do `befehl` on the open
// file `datei` (the caller's; the helper gets its own descriptor of it). `zeile` hears each line
// of the answer; `weiter` is asked at least every tenth of a second, and false gives the request
// up (asked first: a request given up already takes no helper and starts none). The result's
// `fertig`: the answer ended as the helper meant it to (also where a fault of its work ended it);
// `zeilen`: its lines without the end, at most a few (a helper that says more is killed, its answer
// unfinished); `spitzeKb`: the helper's peak as it told it; `verloren`: no process could be had
// for it, or it vanished without ending its answer, or was held past a bound of its own time (the
// machine's doing, not the file's: asked again, it may answer); `programmFehlt`: the program is
// missing or does not start (named once, `Hilfsprogrammfehler.h`). A helper waiting that turns out
// to have ended is left for a new one.
[[nodiscard]] Laufergebnis FrageDienst(const std::string& programm, const std::string& befehl, int datei,
                                       const Laufgrenzen& grenzen, const Dienstzeile& zeile = {},
                                       const std::function<bool()>& weiter = {});

// What the helpers of this process have used so far: the processor time their threads ran, the
// highest peak of memory one of them told or showed, and how many were started.
struct Dienstverbrauch {
    std::chrono::nanoseconds rechenzeit{};
    long spitzeKb = 0;
    int gestartet = 0;
};
[[nodiscard]] Dienstverbrauch HilfsdienstVerbrauch();

// Ends the helpers of every program that wait for a request now (those serving go on): the
// window whose reads they served closed, and none is kept for a read that may never come. A
// helper whose request was given up is never kept waiting: after the stops of a window's reads
// are raised, this ends every helper they leave.
void BeendeWartendeDienste();

// The processes of the helpers of `programm` alive now, serving or waiting (a look for tests and
// benchmarks).
[[nodiscard]] std::vector<long> Dienstprozesse(const std::string& programm);

}  // namespace platform
