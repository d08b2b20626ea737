#pragma once
// Calls handed to the window's thread from any thread: the continuation of work that ran on a
// worker goes on there, from that thread's event loop, never inside the call that hands it over.
// One process-wide hook, widget-free: a program with windows installs a post into its event loop
// (`RichteFensterpostEin`, platform/Fensterfaden.h); until one is installed the calls wait in a
// queue, which a program without windows (the core's tests) runs with `ArbeiteFensterpostAb`.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

using Fensterauftrag = std::function<void()>;

struct Fensterpost {
    // Hands `auftrag` to the window's thread's event loop; called from any thread. What `auftrag`
    // holds is let go on the window's thread, once it ran.
    std::function<void(Fensterauftrag auftrag)> poste;
    // Whether the calling thread is the window's.
    std::function<bool()> istFensterfaden;
};

// Installs the post (one without `poste` stands for the queue) and returns the one before.
Fensterpost SetzeFensterpost(Fensterpost post);

// Hands `auftrag` to the window's thread: through the installed post, else into the queue. From a
// job's work it goes as that job's call (`Postumleitung`, platform/Arbeitsauftrag.h).
void PosteAnFenster(Fensterauftrag auftrag);

// What a call posted from the calling thread becomes before it goes to the window's thread.
using Postumweg = std::function<Fensterauftrag(Fensterauftrag auftrag)>;

// While it lives, every call posted from the calling thread takes `umweg` (a job's work: the call
// becomes the job's, counted with it and dropped with its owner, platform/Arbeitsauftrag.h); the
// one before comes back at its end. Work handed on to other threads (band work) carries `Aktuell`.
class Postumleitung {
public:
    explicit Postumleitung(std::shared_ptr<const Postumweg> umweg);
    ~Postumleitung();
    Postumleitung(const Postumleitung&) = delete;
    Postumleitung& operator=(const Postumleitung&) = delete;

    // The calling thread's; null for none.
    [[nodiscard]] static std::shared_ptr<const Postumweg> Aktuell();

private:
    std::shared_ptr<const Postumweg> mVorher;
};

// Whether the calling thread is known not to be the window's: false where no post is installed.
[[nodiscard]] bool AbseitsDesFensters();

// Runs, with no post installed, what the queue holds and what comes in meanwhile, first waiting up
// to `warte` for a call when it is empty; returns how many ran. The calls run on the calling thread.
size_t ArbeiteFensterpostAb(std::chrono::milliseconds warte = std::chrono::milliseconds(0));

}  // namespace platform
