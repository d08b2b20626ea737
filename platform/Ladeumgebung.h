#pragma once
// What a reader of picture files takes from the program around it, handed in by the caller with
// every load (the album level fills it from its options and services). An empty part does
// nothing, so an empty environment reads the named file only and reports nothing.

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace platform {

struct Ladeumgebung {
    // Looks for a file missing under its path, rewrites the path to where it was found and says
    // whether a file is there now.
    std::function<bool(std::string& pfad)> sucheDatei;
    // Takes a line for the trace log (the readers' messages, which never reach the terminal).
    std::function<void(const std::string& zeile)> spur;
    // Shows numbered notice `nummer` unless the user has switched it off.
    std::function<void(int nummer, const std::string& text)> hinweis;
    // Asked to stop: the read ends where it stands and gives no picture (`Lesehalt.h`).
    std::stop_token halt;
};

// A notice a load asked for, kept for the thread that may show it.
struct Ladehinweis {
    int nummer = 0;
    std::string text;
    bool operator==(const Ladehinweis&) const = default;
};

// `umgebung` for a load on a worker thread: its notices are not shown there but added to `ablage`
// (which must outlive the load), for the window's thread to show with `ZeigeLadehinweise` once the
// result is in. Search and trace stay `umgebung`'s, which runs them on the worker.
[[nodiscard]] inline Ladeumgebung MitAbgelegtenHinweisen(Ladeumgebung umgebung, std::vector<Ladehinweis>& ablage)
{
    umgebung.hinweis = [&ablage](int nummer, const std::string& text) { ablage.push_back({nummer, text}); };
    return umgebung;
}

// Shows the notices a load on a worker thread kept, through the environment of the thread that
// shows them.
inline void ZeigeLadehinweise(const Ladeumgebung& umgebung, const std::vector<Ladehinweis>& hinweise)
{
    if (umgebung.hinweis)
        for (const Ladehinweis& h : hinweise)
            umgebung.hinweis(h.nummer, h.text);
}

}  // namespace platform
