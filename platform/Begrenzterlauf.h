#pragma once
// Work on a file someone else made that no library call of ours can bound runs in a helper
// process: it gets the open file as its standard input, answers in lines on its standard output
// (a line may announce data that follow it), and is killed when it takes too long or stays silent
// too long, or when the caller gives up. The caller's thread waits; it is never the window's.
// Those bounds are measured on the helper's own time: the clock's, less what it waited for a
// processor. A busy machine stretches the helper's run, not that time, so a bound by the clock
// ends a helper that waits for nothing rather than one the machine is slow to run; what loops is ended
// by the limit of processor time the helper sets itself (`Hilfsprozess.h`).

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Laufgrenzen {
    std::chrono::milliseconds gesamt{3000};  // the longest the helper may run, in its own time
    std::chrono::milliseconds stille{3000};  // the longest it may go without a line, in its own time
};

struct Laufergebnis {
    bool gestartet = false;      // the helper ran (it may still have failed)
    bool fertig = false;         // it ended by itself with exit code 0
    bool getoetet = false;       // killed at a bound, or because the caller gave up
    // A serving helper's request (`Hilfsdienst.h`) that the machine kept from its end: the helper
    // vanished without ending its answer (killed from outside), or was ended at a bound of its own
    // time or stopped. It says nothing of the file.
    bool verloren = false;
    // A serving helper's program is missing or does not start (`Hilfsprogrammfehler.h`): the
    // installation's fault, which asking again does not mend. It says nothing of the file.
    bool programmFehlt = false;
    std::vector<std::string> zeilen;  // every line it wrote, without the line ends
    long spitzeKb = 0;           // its peak resident memory
};

// Runs `programm` with `argumente` (no shell), `eingabe` as its standard input (a descriptor of
// the caller's, which stays open). `zeile` hears each line as it comes; `weiter` is asked at
// least every tenth of a second; either returning false kills the helper. A helper that cannot
// be started gives an unfinished result.
// `daten`, where given, hears each line after `zeile` and names where the bytes that follow it go
// (an empty span: none); they are read there whole before the next line. Whether they all came
// is the caller's to see: a helper that ends before has given fewer.
[[nodiscard]] Laufergebnis LaufeBegrenzt(const std::string& programm, const std::vector<std::string>& argumente,
                                         int eingabe, const Laufgrenzen& grenzen,
                                         const std::function<bool(std::string_view)>& zeile = {},
                                         const std::function<bool()>& weiter = {},
                                         const std::function<std::span<uint8_t>(std::string_view)>& daten = {});

// The end of the program: every helper still running under `LaufeBegrenzt` is killed at once, so
// none outlives the program, also one whose caller does not wait for the program's end (a program
// of the desktop's, run beside the window). Its caller's thread reaps it, or the system once the
// program is gone.
void BeendeBegrenzteLaeufe();

// One of the program's helpers for such work (`brisora-pruefer`, `brisora-medienpruefer`,
// `brisora-midiwerk`, `brisora-bildwerk`, each loading only the libraries of its own work, so that it starts at once):
// beside the running program, else where the build made it.
[[nodiscard]] std::string Hilfsprogramm(const std::string& name);

}  // namespace platform
